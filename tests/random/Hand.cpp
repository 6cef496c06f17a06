/*
 * Turns the test players' wishes into input for the driver and keeps a short diary of it. Presses,
 * releases and clicks are noted before they are passed on, while plain moves go straight to the
 * driver. Time passes only in `wait`, which lets the watcher look after each frame.
 */
#include "random/Hand.h"

#include <cmath>
#include <iostream>

#include "game/Main.h"

Point Dice::within(const Rect& box) {
    // Shares run from 0 to 999, so the far edge is not reached: a box at 10 with width 40 gives 10
    // to 49.
    constexpr int kShares = 1000;
    return {std::floor(box.x + box.width * below(kShares) / kShares),
            std::floor(box.y + box.height * below(kShares) / kShares)};
}

void Hand::press(Point at) {
    // Noted first, so that the step is on record, with the state before it, if the press itself
    // throws.
    note("press", at);
    game_.press(at);
}

void Hand::release(Point at) {
    note("release", at);
    game_.release(at);
}

void Hand::click(Point at) {
    note("click", at);
    game_.press(at);
    game_.release(at);
}

void Hand::wait(int frames) {
    for (; frames > 0; --frames) {
        game_.frames();
        ++framesPlayed_;
        watcher_.afterFrame();
    }
    game_.takeSounds();  // They would pile up for hours.
}

Point Hand::reach(Cell cell) {
    constexpr Rect kClearOfBarAndMinimap{10, 60, 630, 430};
    const auto inView = [cell] { return Main::MC->toView()(Main::centre(cell)); };
    // Scrolling changes the view's transform, so the return below works the position out again.
    if (!kClearOfBarAndMinimap.contains(inView())) Main::duiqi(Main::corner(cell));
    return inView();
}

void Hand::note(std::string_view step, Point at) {
    constexpr size_t kRemembered = 12;
    std::string target;
    // Climbs from the node under the pointer to the root and puts each name in front, so the path
    // reads from the outside in.
    for (const Node* node = platform::display().pick(at); node; node = node->parent()) {
        const std::string_view name = node->name.empty() ? node->className() : node->name;
        if (!name.empty()) target = cat("/", name, target);
    }
    steps_.push_back(cat("frame ", framesPlayed_, ": ", step, " ", static_cast<int>(at.x), " ",
                         static_cast<int>(at.y), " on ", target, " (", describeGame(), ")\n"));
    if (traces_) std::cerr << steps_.back();
    if (steps_.size() > kRemembered) steps_.pop_front();
}

std::string Hand::lastSteps() const {
    std::string text;
    for (const std::string& step : steps_) text += step;
    return text;
}
