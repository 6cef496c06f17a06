/*
 * Turns a real clock into due frames and surface positions into view positions. Hosts pass each
 * move on before the press it belongs to, since a press relies on where the last move ended.
 */
#include "platform/Screen.h"

#include "platform/Runtime.h"

namespace platform {

int FramePacer::framesDue(double nowMilliseconds) {
    constexpr double kFrame = 1000.0 / Timer::kFramesPerSecond;
    constexpr int kMostAtOnce = 4;
    constexpr double kPause = 500;
    // Displays that refresh in step with the game would otherwise hover around each deadline.
    constexpr double kSlack = 2;
    if (!nextFrame_ || nowMilliseconds - *nextFrame_ >= kPause) nextFrame_ = nowMilliseconds;
    // Drops the backlog beyond three frames before now; with the one due now, that makes four.
    nextFrame_ = std::max(*nextFrame_, nowMilliseconds - (kMostAtOnce - 1) * kFrame);
    int due = 0;
    for (; *nextFrame_ <= nowMilliseconds + kSlack; *nextFrame_ += kFrame) ++due;
    return due;
}

void SurfacePointer::move(Point at, Point surfaceSize) {
    if (surfaceSize.x <= 0 || surfaceSize.y <= 0) return;
    const Point p = letterbox(surfaceSize.x, surfaceSize.y).inverse(at);
    inView_ = kView.contains(p);
    // The position stays half a pixel short of the right and bottom edges.
    movePointer(
        {std::clamp(p.x, 0.0, kView.width - 0.5), std::clamp(p.y, 0.0, kView.height - 0.5)});
}

void SurfacePointer::press() {
    if (!inView_) return;
    pressed_ = true;
    pressPointer();
}

void SurfacePointer::release() {
    // Clearing the flag passes on one release for each accepted press, even if the pointer has
    // since left the view.
    if (std::exchange(pressed_, false)) releasePointer();
}

}  // namespace platform
