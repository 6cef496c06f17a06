#include "game/table/QianYan.h"

#include "game/Game.h"
#include "game/Sounds.h"
#include "game/rws/Cast.h"

namespace {

constexpr double kScrollStep = 0.5;
constexpr double kMusicLine = 490;
constexpr double kScrollEnd = -650;

}  // namespace

QianYan::QianYan() : Clip("QianYan") {
    Sounds::f_bgm("clear");
    clip("mc.rw2").show(cast::Shuanghua + 1);
    field("mc.t").text = platform::package().get("story/prologue.txt");
    Game::STAGE->add(this);
    onFrame([this] { f(); });
    // The click that started the prologue is still on its way up to the scene clip, and must not
    // count as one of the two that skip it.
    onRelease(*this, [this] {
        if (++releases_ == 2 && state_ != PlayingOut) state_ = SkipAsked;
    });
}

void QianYan::f() {
    Node& words = child("mc.t");
    const bool scrolledOut = words.y <= kScrollEnd;
    if (!scrolledOut) words.y -= kScrollStep;
    if (state_ == Silent && words.y < kMusicLine) {
        state_ = Scrolling;
        Sounds::f_bgm("m_前言音乐");
    }
    if (state_ == SkipAsked || (scrolledOut && state_ != PlayingOut)) {
        state_ = PlayingOut;
        play();
    }
    if (label() == "清除音乐") Sounds::f_bgm("clear");
    if (atLastFrame()) {
        Game::switchTo(SceneBattle);
        stopListening();
    }
}
