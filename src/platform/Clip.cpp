/*
 * Plays baked timelines by turning each frame into child nodes. Every change of frame goes through
 * `goTo`, which places the children, starts the new clips among them and then runs the frame's
 * scripts. All clips share one `Player` with the named scripts, the clips now playing and a step
 * counter; `stepAll` walks it to advance them. A script must be defined before a clip reaches a
 * frame that names it.
 */
#include "platform/Clip.h"

#include "platform/Baked.h"
#include "platform/Picture.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/Timeline.h"

namespace platform {

namespace {

struct Player {
    std::map<std::string, Clip::Script, std::less<>> scripts{{"stop", &Clip::stop}};
    std::map<std::uint64_t, Clip*> playing;  ///< By serial: parents step before their children.
    std::uint64_t lastSerial = 0;
    // Counts calls of `stepAll`. A clip whose `movedInStep_` equals it has had its move for this
    // step.
    std::uint64_t step = 0;
};

Player& player() {
    // Never deleted, so a clip destroyed during static destruction can still take itself off the
    // list.
    static auto* instance = new Player;
    return *instance;
}

void apply(const Track& track, int frame, const Placement& placement, Node& node) {
    const double value = track.at(frame);
    switch (track.property) {
        case Property::X: node.x = value; break;
        case Property::Y: node.y = value; break;
        case Property::ScaleX: node.scaleX = value; break;
        case Property::ScaleY: node.scaleY = value; break;
        case Property::Rotation: node.rotation = value; break;
        case Property::Alpha: node.alpha = value; break;
        case Property::Flash: {
            const auto white = static_cast<float>(value);
            // Leans on the order of the kinds: those up to Picture flash from the placement's
            // colour, the others from white. Text and shapes already took their colour when they
            // were built.
            const Channels base = Channels::of(
                placement.kind <= Placement::Kind::Picture ? placement.color : 0xFFFFFF);
            // Blends towards white: at 0.25 a base channel of 1 stays 0.75 + 0.25 = 1, and one of
            // 0 rises to 0.25.
            node.tint = {base * Channels{1 - white, 1 - white, 1 - white}, {white, white, white}};
            break;
        }
    }
}

Ref<Node> buildPicture(const Placement& placement) {
    auto picture = make<Picture>(placement.source);
    if (placement.size) {
        picture->setWidth(placement.size->x);
        picture->setHeight(placement.size->y);
    }
    if (!placement.lit.empty()) picture->setLit(placement.lit);
    picture->tint.times = Channels::of(placement.color);
    return picture;
}

Ref<Node> buildText(const Placement& placement) {
    auto text = make<Text>(*placement.size, placement.style);
    text->text = placement.source;
    text->color = placement.color;
    text->editable = placement.kind == Placement::Kind::Input;
    text->setPlates(placement.plate, placement.lit);
    return text;
}

Ref<Node> buildShape(const Placement& placement) {
    auto shape = make<Shape>();
    // A kind other than Fill gets a fill with alpha 0, which takes up its area unseen.
    const double alpha = placement.kind == Placement::Kind::Fill ? 1 : 0;
    shape->fill({0, 0, placement.size->x, placement.size->y}, placement.color, alpha);
    return shape;
}

}  // namespace

// The reference to the timeline stays good because `baked` keeps its records in a map that is
// never freed. The serial is taken before any child is built, so children get higher ones.
Clip::Clip(std::string_view timeline, int firstFrame)
    : timeline_(baked<Timeline>(timeline)),
      serial_(++player().lastSerial),
      placed_(timeline_.placements.size()) {
    if (firstFrame > 0) playFrom(firstFrame);
}

// The list of playing clips holds bare pointers, so a clip has to leave it before it dies.
Clip::~Clip() { stop(); }

void Clip::defineScript(std::string name, Script script) {
    player().scripts[std::move(name)] = std::move(script);
}

bool Clip::isScript(std::string_view name) { return player().scripts.contains(name); }

std::string_view Clip::className() const {
    return isPart_ ? std::string_view() : std::string_view(timeline_.name);
}

int Clip::frameCount() const { return timeline_.frames; }

std::string_view Clip::label() const {
    for (const auto& label : timeline_.labels) {
        if (label.frame == frame_) return label.name;
    }
    return {};
}

std::optional<int> Clip::frameOf(std::string_view wanted) const {
    for (const auto& label : timeline_.labels) {
        if (label.name == wanted) return label.frame;
    }
    return std::nullopt;
}

int Clip::labelledFrame(std::string_view label) const {
    if (const auto frame = frameOf(label)) return *frame;
    fail(cat("the clip ", timeline_.name, " has no label ", label));
}

void Clip::play() {
    // A clip with one frame never joins the list, and a second call changes nothing.
    if (timeline_.frames == 1 || std::exchange(playing_, true)) return;
    player().playing[serial_] = this;
    // A clip started during a step waits for the next one before it moves.
    movedInStep_ = player().step;
}

void Clip::stop() {
    if (std::exchange(playing_, false)) player().playing.erase(serial_);
}

void Clip::show(int frame) {
    // Stops before going, so that a script on the new frame can call `play` and have the last
    // word. `playFrom` mirrors this: a "stop" script on the target frame holds.
    stop();
    goTo(frame);
}

void Clip::playFrom(int frame) {
    play();
    goTo(frame);
}

void Clip::show(std::string_view label) { show(labelledFrame(label)); }
void Clip::playFrom(std::string_view label) { playFrom(labelledFrame(label)); }

void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, timeline_.frames);
    if (frame == frame_) return;
    frame_ = frame;
    movedInStep_ = player().step;
    // New clips start only when all are in place, since their scripts look at their surroundings.
    for (Clip* part : placeChildren()) {
        // The script of an earlier part may have removed this one or already sent it to a frame.
        if (part->parent() == this && part->frame_ == 0) part->goTo(1);
    }
    // If a part's script has moved this clip elsewhere, that inner call has run the scripts of the
    // new frame, and those of this one are skipped.
    if (frame_ == frame) runScripts();
}

// Placements are listed from bottom to top. `below` is the last one still a child here, and a new
// node goes right above it: with `below` at index 2 it is inserted at 3, and with none at 0.
// Children the game added itself are left alone.
std::vector<Clip*> Clip::placeChildren() {
    std::vector<Clip*> newClips;
    const Node* below = nullptr;
    for (size_t i = 0; i < placed_.size(); ++i) {
        const Placement& placement = timeline_.placements[i];
        Ref<Node>& node = placed_[i];
        if (frame_ < placement.first || frame_ > placement.last) {
            if (node) std::exchange(node, nullptr)->dismiss();
            continue;
        }
        const bool isNew = !node;
        if (isNew) {
            node = build(placement);
            const auto lower = std::find(children().begin(), children().end(), below);
            insert(node, lower == children().end() ? 0 : lower - children().begin() + 1);
            if (placement.kind == Placement::Kind::Clip) {
                newClips.push_back(static_cast<Clip*>(node.get()));
            }
        }
        for (const Track& track : placement.tracks) {
            // A track with a single key is applied only on building, so a value the game sets
            // later survives; one with more keys overwrites it at each frame entered.
            if (isNew || track.keys.size() > 1) apply(track, frame_, placement, *node);
        }
        if (node->parent() == this) below = node.get();  // The game may have taken it away.
    }
    return newClips;
}

Ref<Node> Clip::build(const Placement& placement) {
    using enum Placement::Kind;
    Ref<Node> node;
    if (placement.kind == Clip) {
        auto part = make<platform::Clip>(placement.source, 0);
        part->isPart_ = true;
        part->tint.times = Channels::of(placement.color);
        // Playing starts before frame 1 is shown, so a "stop" script there takes effect.
        if (!placement.stopped) part->play();
        node = part;
    } else if (placement.kind == Picture) {
        node = buildPicture(placement);
    } else if (placement.kind == Text || placement.kind == Input) {
        node = buildText(placement);
    } else {
        node = buildShape(placement);
    }
    node->name = placement.name;
    node->window = placement.window;
    node->additive = placement.additive;
    node->ignoresPointer = placement.ignoresPointer;
    return node;
}

void Clip::runScripts() {
    // A copy, because a script may move the clip; the remaining cues of this frame still run.
    const int frame = frame_;
    for (const auto& cue : timeline_.scripts) {
        if (cue.frame != frame) continue;
        const auto script = player().scripts.find(cue.name);
        if (script == player().scripts.end()) fail(cat("no frame script is named ", cue.name));
        run([&] { script->second(*this); });
    }
}

void Clip::stepAll() {
    Player& all = player();
    ++all.step;
    for (auto next = all.playing.begin(); next != all.playing.end();) {
        const std::uint64_t serial = next->first;
        Clip& clip = *next->second;
        // A clip that another's step has just made or moved shows that frame first.
        if (clip.movedInStep_ != all.step) clip.goTo(clip.frame_ % clip.frameCount() + 1);
        collect();
        // Scripts may start, stop or drop clips, this one included, so the old iterator is not
        // used again; the search by serial finds the next one still playing.
        next = all.playing.upper_bound(serial);
    }
}

}  // namespace platform
