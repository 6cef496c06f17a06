/*
 * Drives the whole game without a window, the way a player would: nodes are found in the display
 * tree by dotted path, turned into a point in view coordinates and clicked through the platform's
 * pointer. Construction has an order: packages, random seed and host come first, then the game,
 * whose constructor may need them. Frames run in `frames`, which `click` calls once after its
 * release, so after a bare `press`, `release` or `type` the caller decides when the game moves on.
 */
#include "hosts/headless/Driver.h"

#include <png.h>

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "hosts/common/Files.h"
#include "hosts/headless/Offscreen.h"

namespace {

bool isShown(const Node& node) { return node.visible && node.alpha > 0; }

// Searches depth first from the last child, so what lies on top wins, and a hidden node rules out
// all below it. For "a.b", a node matching "a" is first searched for "b"; if that fails, the full
// "a.b" is tried below the same node, since another "a" may be nested there.
Node* findBelow(const Node& top, std::string_view path) {
    const size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    for (auto each = top.children().rbegin(); each != top.children().rend(); ++each) {
        Node& node = **each;
        if (!isShown(node)) continue;
        if (node.name == name || node.className() == name) {
            if (dot == path.npos) return &node;
            if (Node* found = findBelow(node, path.substr(dot + 1))) return found;
        }
        if (Node* found = findBelow(node, path)) return found;
    }
    return nullptr;
}

// Hidden nodes count here, unlike in the two searches beside it, and a class that is present twice
// is listed twice.
void gatherClasses(const Node& node, std::vector<std::string>& names) {
    if (!node.className().empty()) names.emplace_back(node.className());
    for (const auto& child : node.children()) gatherClasses(*child, names);
}

void gatherTexts(const Node& top, const std::string& prefix,
                 std::map<std::string, std::string>& texts) {
    for (const auto& node : top.children()) {
        if (!isShown(*node)) continue;
        const std::string name = node->name.empty() ? std::string(node->className()) : node->name;
        if (const auto* field = dynamic_cast<const Text*>(node.get())) {
            const std::string path = prefix + (name.empty() ? "text" : name);
            std::string unique = path;
            // Keeps fields with the same path apart: a second "tf.t" becomes "tf.t#2", a third
            // "tf.t#3".
            for (int twin = 2; texts.contains(unique); ++twin) unique = cat(path, "#", twin);
            texts[unique] = field->text;
        }
        gatherTexts(*node, name.empty() ? prefix : cat(prefix, name, "."), texts);
    }
}

}  // namespace

Driver::Driver(const Options& options) {
    if (Game::ROOT) platform::fail("one game to a process: run the tests through ctest");
    mountPackage(options.packageFolder / "mistide.pak");
    if (options.debugControls) mountPackage(options.packageFolder / "debug.pak");
    platform::seedRandom(options.seed);
    platform::attach({.version = options.phone ? "AND headless" : "headless",
                      .storage = options.storage ? options.storage : &memory_,
                      .sound = options.sound});
    // Set before the game is made, so that sounds asked for during its construction are recorded
    // too.
    Sounds::observer = [this](std::string_view key) { sounds_.emplace_back(key); };
    platform::display().add(make<Game>());
}

// The platform and the observer hold bare pointers into this object, so the game is shut down
// here, while `memory_` and `sounds_` still exist.
Driver::~Driver() {
    Game::shutDown();
    Sounds::observer = nullptr;
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) platform::runFrame();
}

void Driver::move(Point to) { platform::movePointer(to); }

void Driver::press(Point at) {
    move(at);
    platform::pressPointer();
}

// Moves first, so pressing at one point and releasing at another makes a drag.
void Driver::release(Point at) {
    move(at);
    platform::releasePointer();
}

void Driver::click(Point at) {
    press(at);
    release(at);
    frames();
}

bool Driver::tap(std::string_view path) {
    const Node* node = find(path);
    if (node) click(centreOf(*node));
    return node != nullptr;
}

bool Driver::cell(Cell cell) {
    if (Game::zt != SceneBattle || !Main::MC || !Main::mapArr.has(cell)) return false;
    Main::duiqi(Main::corner(cell));
    // The view point is worked out only now, because the camera has just moved and the cell with
    // it.
    click(Main::MC->toView()(Main::centre(cell)));
    return true;
}

bool Driver::type(std::string_view path, std::string_view text) {
    Node* node = find(path);
    // A holder stands for its field.
    if (node && !dynamic_cast<Text*>(node)) node = findBelow(*node, "t");
    auto* field = dynamic_cast<Text*>(node);
    if (!field || !field->editable) return false;
    field->text = text;
    platform::focusOn(*field);
    // Comes last, so that whatever reacts to the key finds the new text and the focus in place.
    platform::releaseKey();
    return true;
}

Offscreen* Driver::offscreen() {
    // A failed attempt leaves the pointer null, so the next call tries again.
    if (!offscreen_) offscreen_ = Offscreen::open();
    return offscreen_.get();
}

bool Driver::shot(const std::filesystem::path& file) {
    if (!offscreen()) return false;
    offscreen_->draw();
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = Offscreen::kWidth,
                    .height = Offscreen::kHeight,
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The second 0 is the row stride, which tells libpng that rows are tightly packed. The
    // temporary bitmap lives until the call returns.
    return png_image_write_to_file(&image, file.c_str(), 0, offscreen_->pixels().bytes.data(), 0,
                                   nullptr);
}

Node* Driver::find(std::string_view path) {
    // An empty path would otherwise match the first shown node without a name.
    return path.empty() ? nullptr : findBelow(platform::display(), path);
}

Point Driver::centreOf(const Node& node) { return node.toView()(node.bounds().centre()); }

std::vector<std::string> Driver::open() {
    std::vector<std::string> names;
    gatherClasses(platform::display(), names);
    return names;
}

std::map<std::string, std::string> Driver::texts() {
    std::map<std::string, std::string> texts;
    gatherTexts(*Game::ROOT, "", texts);
    return texts;
}

std::string Driver::talk() {
    const Node* box = find("tf");
    return box ? box->field("t").text : "";
}
