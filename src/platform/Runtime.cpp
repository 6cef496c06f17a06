/*
 * Holds the state behind the platform's free functions: the host, the package, the display tree,
 * pointer, drag, keyboard focus and the latest streamed sound. The host attaches itself, then
 * feeds in pointer and key events and calls `runFrame` for each step of game time. Events go to
 * the node under the pointer, or to the focused field, and climb through its parents. Objects are
 * collected after each event and twice in a frame.
 */
#include "platform/Runtime.h"

#include "platform/Clip.h"
#include "platform/Font.h"
#include "platform/Ogg.h"
#include "platform/Strings.h"
#include "platform/Text.h"

namespace platform {

namespace {

struct Runtime {
    Host host;
    Package package;
    Ref<Node> display = make<Node>();
    Point pointer{-1, -1};
    bool held = false;
    Ref<Node> dragged;
    Point grip;  ///< From the pointer to the dragged node, in its parent's coordinates.
    Ref<Text> focus;
    int lastChannel = 0;
    std::int64_t frame = 0;
    struct Stream {
        int channel = 0;
        Streamed sound;
        std::int64_t endFrame = 0;  ///< The first frame by which it is over.
    };
    std::optional<Stream> stream;  ///< The latest streamed sound, which replaced any before it.
};

// Built on first use and never deleted, so it is not torn down among other statics at exit.
Runtime& runtime() {
    static auto* instance = new Runtime;
    return *instance;
}

/// The path is fixed first, so a window that closes itself still passes the event up.
void bubble(Event event, Node* from) {
    {
        // The references keep each node on the path alive while handlers run. The inner block
        // drops them before the collection.
        std::vector<Ref<Node>> path;
        for (Node* node = from; node; node = node->parent()) path.push_back(node);
        for (const auto& node : path) node->dispatch(event);
    }
    Object::collect();
}

}  // namespace

Node& display() { return *runtime().display; }
Point pointer() { return runtime().pointer; }
bool pointerHeld() { return runtime().held; }
Package& package() { return runtime().package; }
Storage& storage() { return *runtime().host.storage; }
const std::string& version() { return runtime().host.version; }
void attach(Host host) { runtime().host = std::move(host); }

const Font& font() {
    static const auto* instance =
        package().read("font", [](std::string_view file) { return new Font(file); });
    return *instance;
}

std::tm localTime() {
    const std::time_t now = std::time(nullptr);
    // Copied at once, because `std::localtime` returns a shared buffer that a later call may
    // overwrite.
    return *std::localtime(&now);
}

// The node must have a parent. With the node at (30, 40) and the pointer at (35, 50) there, the
// grip is (−5, −10), and the node keeps that distance as the pointer moves.
void startDrag(Node& node) {
    runtime().dragged = &node;
    runtime().grip = node.position() - node.parent()->pointer();
}

void stopDrag() { runtime().dragged = nullptr; }

int playSound(std::string_view name, const Playback& playback) {
    Runtime& r = runtime();
    const std::string_view ogg = r.package.get(cat("sound/", name));
    ++r.lastChannel;
    if (playback.streamed) {
        // Widened before multiplying. A sound of 1500 ms played 3 times from 500 ms on lasts 4000
        // ms.
        const std::int64_t milliseconds =
            std::int64_t{oggMilliseconds(ogg)} * playback.times - playback.startMilliseconds;
        r.stream = {r.lastChannel,
                    {std::string(name), playback.volume},
                    r.frame + Timer::framesIn(milliseconds)};
    }
    // Without a sound output the channel is still numbered and the stream still recorded, so the
    // game runs the same.
    if (r.host.sound) r.host.sound->play(r.lastChannel, ogg, playback);
    return r.lastChannel;
}

void stopSound(int channel) {
    Runtime& r = runtime();
    // The channel is compared because an older sound may be stopped after a newer stream has taken
    // the record.
    if (r.stream && r.stream->channel == channel) r.stream.reset();
    if (r.host.sound) r.host.sound->stop(channel);
}

void setSoundVolume(int channel, double volume) {
    Runtime& r = runtime();
    if (r.stream && r.stream->channel == channel) r.stream->sound.volume = volume;
    if (r.host.sound) r.host.sound->setVolume(channel, volume);
}

int soundMilliseconds(std::string_view name) {
    return oggMilliseconds(package().get(cat("sound/", name)));
}

std::optional<Streamed> streamedSound() {
    const Runtime& r = runtime();
    // The end frame itself already counts as over: started at frame 100 and lasting 50 frames, a
    // sound is reported up to frame 149.
    if (!r.stream || r.frame >= r.stream->endFrame) return std::nullopt;
    return r.stream->sound;
}

void runFrame() {
    Runtime& r = runtime();
    ++r.frame;
    // Drag and focus let go of nodes that have left the display before the collection below, so
    // that these references do not keep them.
    if (r.dragged && !r.dragged->onDisplay()) r.dragged = nullptr;
    if (r.focus && !r.focus->onDisplay()) r.focus = nullptr;
    Object::collect();
    Timer::advanceClock();
    Clip::stepAll();
    Object::dispatchFrame();
    Object::collect();
}

void movePointer(Point to) {
    Runtime& r = runtime();
    r.pointer = to;
    if (r.dragged && r.dragged->parent())
        r.dragged->moveTo(r.dragged->parent()->pointer() + r.grip);
}

void pressPointer() {
    runtime().held = true;
    Node* target = display().pick(pointer());
    auto* text = dynamic_cast<Text*>(target);
    // A press anywhere but on an editable text takes the keyboard away. This comes before the
    // handlers, so one of them can still call `focusOn` and have the last word.
    runtime().focus = text && text->editable ? text : nullptr;
    bubble(Event::Press, target);
}

void releasePointer() {
    runtime().held = false;
    bubble(Event::Release, display().pick(pointer()));
}

void focusOn(Text& field) { runtime().focus = &field; }

void typeText(std::string_view text) {
    if (!runtime().focus) return;
    std::string& edited = runtime().focus->text;
    for (const char byte : text) {
        if (byte != '\b') {
            edited += byte;
            continue;
        }
        while (!edited.empty() && (edited.back() & 0xC0) == 0x80) edited.pop_back();
        if (!edited.empty()) edited.pop_back();
    }
}

// Without a focused field the path is empty and only the collection runs.
void releaseKey() { bubble(Event::KeyRelease, runtime().focus.get()); }

}  // namespace platform
