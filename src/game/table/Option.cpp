/*
 * Shows the battle's settings and applies clicks on them. Each release first goes to `leadOn`,
 * whose buttons close the panel; otherwise the switches are tried and `showSettings` rewrites the
 * labels from the live state, so no copy of a setting is kept here. The battle is busy from the
 * constructor on, and of the buttons here only `back` sets it idle again.
 */
#include "game/table/Option.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/maps/BigMap.h"
#include "game/maps/S_map.h"
#include "game/table/SL_MC.h"
#include "game/table/Tips.h"

namespace {

void playSwitch(bool on) { Sounds::f_sound(on ? "打开" : "关闭"); }

void toggleTestMode() {
    Main::test = !Main::test;
    playSwitch(Main::test);
    // Runs only on entering test mode; leaving it does not undo the call.
    if (Main::test) Main::f_haveAction(Main::p_arr);
}

void toggleEffects() {
    if (Sounds::getBgsVol() == 0) {
        // The volume comes back before the sound is played, so that the switch itself can be
        // heard.
        Sounds::setBgsVol();
        playSwitch(true);
    } else {
        Sounds::setBgsVol(0);
        Sounds::f_sound("clear");
    }
}

void toggleMusic() {
    if (Sounds::getBgmVol() == 0) {
        Sounds::setBgmVol();
        Sounds::getStageBGM();
    } else {
        Sounds::setBgmVol(0);
        Sounds::f_bgm("clear");
    }
}

void toggleGrid() {
    Main::showWG = !Main::showWG;
    Main::wg->alpha = Main::showWG ? 1 : 0;
    playSwitch(Main::showWG);
}

void toggleMinimap() {
    Main::s_map->toggle();
    playSwitch(Main::s_map->shown());
    // The map is drawn anew each time it is shown, and not when it is hidden.
    if (Main::s_map->shown()) Main::s_map->createMap();
}

}  // namespace

Option::Option() : Clip("Option") {
    moveTo({300, 50});
    Main::zt = BattleBusy;
    showSettings();
    Game::MC->add(this);
    onRelease(*Game::MC, [this] { mouseUp(); });
}

void Option::showSettings() {
    child("b_save").alpha = Game::xzc ? 0.5 : 1;
    if (find("b_test")) field("b_test").text = Main::test ? "返回普通模式" : "进入测试模式";
    field("bgs").text = Sounds::getBgsVol() == 0 ? "打开音效" : "关闭音效";
    field("bgm").text = Sounds::getBgmVol() == 0 ? "打开音乐" : "关闭音乐";
    field("minMap").text = Main::s_map->shown() ? "关闭小地图" : "显示小地图";
    field("wg").text = Main::showWG ? "隐藏网格" : "显示网格";
}

void Option::mouseUp() {
    if (leadOn()) return dismiss();
    if (on("b_test")) toggleTestMode();
    if (on("bgs")) toggleEffects();
    if (on("bgm")) toggleMusic();
    if (on("wg")) toggleGrid();
    if (on("minMap")) toggleMinimap();
    showSettings();
}

bool Option::leadOn() {
    if (on("back")) {
        Main::zt = BattleIdle;
    } else if (on("gljl")) {
        make<Tips>(Tips::Guide);
    } else if (on("bigMap")) {
        Sounds::f_sound("打开");
        make<BigMap>();
    } else if (on("b_save") && !Game::xzc) {
        // With `Game::xzc` set the faded save button matches nothing, so the panel stays open.
        make<SL_MC>(SL_MC::Save);
    } else if (on("b_load")) {
        make<SL_MC>(SL_MC::Load);
    } else if (on("end")) {
        make<Tips>(Tips::QuitStage);
    } else {
        return false;
    }
    return true;
}
