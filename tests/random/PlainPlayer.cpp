/*
 * Finds the one sensible click for whatever the game is showing, and repeats it until nothing is
 * left to answer. `wayOut` looks at the foremost window first, then at the battle or the story,
 * and returns nothing when the game needs time. `settle` clicks and waits in turn until the game
 * stays at rest, and throws when that takes too long. `comeToRest` and `goToTitle` build on it, so
 * their taps begin from a state with nothing open.
 */
#include "random/PlainPlayer.h"

#include <map>
#include <stdexcept>

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/JS_List.h"

namespace {

/// Twice the longest that the game takes by itself: a round in which every unit of the largest
/// stage fights.
constexpr int kPatience = 30 * 60 * Timer::kFramesPerSecond;
constexpr int kFramesBetweenClicks = 2;
/// On no window, button or choice.
constexpr Point kNowhere{4, 250};

// Nothing is returned while the button cannot be found, which makes the caller wait instead of
// clicking blindly.
std::optional<Point> buttonOf(const Node& window, std::string_view path) {
    return Driver::find(cat(window.className(), ".", path))
               ? std::optional(Driver::centreOf(window.child(path)))
               : std::nullopt;
}

/// One unit is enough to go with.
Point wayOutOfDeployment(const Node& list) {
    // The buttons' colours tell the state: a disabled `ok` means that a unit must be picked first,
    // and an unmet first row means that the second is picked instead.
    const bool nobodyChosen = list.field("ok").color == colors::kDisabled;
    if (!nobodyChosen) return Driver::centreOf(list.child("ok"));
    const bool resting = list.field("b0.id").color == colors::kUnmet;
    return Driver::centreOf(list.child(resting ? "b1" : "b0"));
}

std::optional<Point> wayOutOf(const Node& window) {
    static const std::map<std::string_view, std::string_view> buttons{
        {"AimMC", "back"}, {"DingWei", "t1"},  {"DzWindow", "b_ok"}, {"Ending", "back"},
        {"JobMC", "back"}, {"Option", "back"}, {"Produce", "back"},  {"SellZb", "back"},
        {"Tips", "back"},  {"TongJi", "ok"},   {"Window", "back"},   {"ZLP", "ok"}};
    const std::string_view name = window.className();
    if (buttons.contains(name)) return buttonOf(window, buttons.at(name));
    // No click helps here, so it waits; windows unknown to this function get a click on `kNowhere`
    // instead.
    if (name == "Gd") return std::nullopt;
    if (name == "Rw_list") return wayOutOfDeployment(window);
    // An open question in this window covers its back button, so it is declined first.
    if (name == "SL_MC") return buttonOf(window, window.find("tips.no") ? "tips.no" : "back_btn");
    if (name == "FB" && !window.child("shade").visible) return buttonOf(window, "back");
    return kNowhere;
}

std::optional<Cell> freePlace() {
    // Looks for a place for the last unit of the party, starting from the middle of the field.
    return Plot::change_wz(*Main::p_arr.back(), {Main::h / 2, Main::w / 2});
}

bool isAtRest() {
    if (Game::turn || Game::sl->loaded || !openWindows().empty()) return false;
    if (Game::zt == SceneCamp) return !Game::MC->clip("black").playing();
    if (Game::zt != SceneBattle) return Game::zt == SceneTitle;
    return Main::zt == BattleIdle && !Main::AI && PlotMC::zt == ScriptIdle;
}

}  // namespace

std::optional<Point> PlainPlayer::wayOut() {
    // Windows come before `Game::turn`, so an open one is answered even while that is set.
    if (const auto windows = openWindows(); !windows.empty()) return wayOutOf(*windows.front());
    if (Game::turn) return std::nullopt;
    if (Game::zt == SceneBattle) return wayOutOfBattle();
    const bool inStory = Game::zt == SceneStoryBefore || Game::zt == SceneStoryAfter;
    return inStory ? std::optional(kNowhere) : std::nullopt;
}

std::optional<Point> PlainPlayer::wayOutOfBattle() {
    if (PlotMC::zt == ScriptChoice) return Driver::centreOf(Game::tf->child("s1"));
    if (PlotMC::zt == ScriptWaitClick || JS_List::zt != JS_List::Listing) return kNowhere;
    // `value()` throws when no place is free, which ends the run as any other dead end does.
    if (PlotMC::zt == ScriptPlacing) return hand_.reach(freePlace().value());
    const bool choosing =
        Main::zt == BattleMoveRange || Main::zt == BattleTargeting || Main::zt == BattleAreaPreview;
    // The way out of a half-given order is a click on the acting unit's own cell. While `Main::AI`
    // is set it waits.
    if (choosing && !Main::AI) return hand_.reach(Main::player->cell());
    return std::nullopt;
}

void PlainPlayer::settle() {
    // An event needs a frame of rest to be noticed, and may set off another.
    constexpr int kStepsOfRest = 3;
    const int start = hand_.framesPlayed();
    // One restless look sets the count back to 0, so the three looks at rest must follow each
    // other. A click may still be made in between if `wayOut` offers one.
    for (int rested = 0; rested < kStepsOfRest; rested = isAtRest() ? rested + 1 : 0) {
        if (hand_.framesPlayed() - start > kPatience)
            throw std::runtime_error("there is no way out");
        if (const auto point = wayOut()) hand_.click(*point);
        hand_.wait(kFramesBetweenClicks);
    }
}

void PlainPlayer::comeToRest() {
    settle();
    // Each of these buttons should open a window. If none is open after the tap, the game has not
    // answered; if one is, the second `settle` closes it.
    tap(Game::zt == SceneBattle ? "b_menu.option" : Game::zt == SceneCamp ? "t_back" : "loadGame");
    if (openWindows().empty()) throw std::runtime_error("the game is at rest but deaf");
    settle();
}

void PlainPlayer::goToTitle() {
    comeToRest();
    if (Game::zt == SceneBattle) {
        for (const char* button : {"b_menu.option", "Option.end", "Tips.tt"}) tap(button);
        settle();
    }
    // The scene is read afresh here, so a battle that is given up into the camp is followed on to
    // the title from there.
    if (Game::zt == SceneCamp) {
        for (const char* button : {"t_back", "Tips.tt"}) tap(button);
        settle();
    }
    if (Game::zt != SceneTitle) throw std::runtime_error("giving up does not lead to the title");
}

void PlainPlayer::tap(std::string_view path) {
    const Node* button = Driver::find(path);
    if (!button) throw std::runtime_error(cat(path, " is not shown"));
    hand_.click(Driver::centreOf(*button));
    hand_.wait(1);
}
