/*
 * Plays the scripted lines one after another, then scrolls the credits while slides fade in and
 * out. Both phases share one frame handler slot, so starting the second cancels the first.
 * Releasing the pointer on the back button leads to the title in either phase.
 */
#include "game/plots/Ending.h"

#include "game/Game.h"
#include "game/Sounds.h"

namespace {

constexpr std::string_view kNextPicture = "下一帧";
constexpr int kFramesToFirstLine = 25;
constexpr int kFramesPerLine = 85;

constexpr double kCreditsEnd = -1300;
constexpr int kFadeFrames = 40;
constexpr int kLastSlideOfCast = 20;
constexpr int kFirstClosingSlide = 24;
constexpr int kLastSlide = 25;

Script endingScript() {
    return platform::package().read("story/Ending.story", [](std::string_view text) {
        return Story::parse(text).sections.at("ending");
    });
}

}  // namespace

// The counter starts at 85 − 25 = 60, so the first line comes after 25 frames.
Ending::Ending()
    : Clip("Ending"), tt(endingScript()), tf(clip("tf")), t(kFramesPerLine - kFramesToFirstLine) {
    Sounds::f_bgm("clear");
    Sounds::f_bgm("m_片尾音乐");
    tf.hide();
    child("tf.next").alpha = 0;  // Nobody has to click.
    Game::STAGE->add(this);
    onRelease(*this, [this] { mouseUp(); });
    everyFrame_ = onFrame([this] { f(); });
}

void Ending::f() {
    // `t` goes on counting while the picture plays, so a line held back by it appears as soon as
    // the picture reaches its last frame.
    if (++t < kFramesPerLine || !clip("mc").atLastFrame()) return;
    t = 0;
    showLine(tt.at(n++));
    if (n == tt.size()) startCredits();
}

void Ending::showLine(const ScriptLine& line) {
    if (script::isToken(line, kNextPicture)) {
        tf.hide();
        showNext();
    } else if (const auto* speech = std::get_if<script::Speech>(&line)) {
        tf.show(*speech);
    } else if (const auto* narration = std::get_if<script::Narration>(&line)) {
        tf.show(*narration);
    }
}

void Ending::startCredits() {
    child("mc.pic").alpha = 0;
    everyFrame_->cancel();
    everyFrame_ = onFrame([this] { ff(); });
}

void Ending::ff() {
    Node& credits = child("mc.stuff");
    if (credits.y > kCreditsEnd) --credits.y;

    ++slideAge_;
    // Opacity is 0 at age 0, 1 at 40 and 0 again at 80, so the slide changes while it is
    // invisible.
    child("mc.pic").alpha = 1 - 1.0 * std::abs(slideAge_ - kFadeFrames) / kFadeFrames;
    if (slideAge_ == 2 * kFadeFrames) nextSlide();
}

void Ending::nextSlide() {
    if (slide_ == kLastSlide) return everyFrame_->cancel();
    // Slide 20 is followed by 24. After 25 the handler is cancelled, which also stops the scroll.
    slide_ = slide_ == kLastSlideOfCast ? kFirstClosingSlide : slide_ + 1;
    slideAge_ = 0;
    clip("mc.pic").show(slide_);
}

void Ending::mouseUp() {
    if (!pointerOn(*this, "back")) return;
    Sounds::f_bgm("clear");
    Game::switchTo(SceneTitle);
    dismiss();
}
