/*
 * Turns the command left in Menu::zt into action for the selected unit, and holds the steps that
 * open a forecast, a support or an area strike. A step sets zt to the next battle state and makes
 * the window or clip that goes on from there. Most of them read `player`, so it has to be set
 * first. The area strike also reads the marks in md, which the drawing code must have filled
 * before.
 */
#include "game/BeatMC.h"
#include "game/Game.h"
#include "game/Gd.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/battle/Tactics.h"
#include "game/effect/Arrow.h"
#include "game/effect/Effects.h"
#include "game/fight/MapBeatMC.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/DzWindow.h"
#include "game/table/JS_List.h"
#include "game/table/Menu.h"
#include "game/table/Tips.h"
#include "game/table/Window.h"

void Main::carryOutCommand() {
    // Menu::zt is emptied before the command runs, so one choice is carried out once.
    switch (std::exchange(Menu::zt, CmdNone)) {
        case CmdNone: break;
        case CmdMove: drawMove(); break;
        case CmdFight:
            if (Game::mota) return enterSmallBattle();
            make<Window>(*player, Window::Weapons);
            break;
        case CmdHeal:
        // Healing and supplying use weapon row 0 and go straight to targeting, as if that row had
        // been picked in the weapon window.
        case CmdSupply: player->now_w = 0; [[fallthrough]];
        case CmdWeaponPicked: beginTargeting(); break;
        case CmdStandby:
            finishAction(*player);
            zt = BattleIdle;
            break;
        case CmdStatus: make<Window>(*player, Window::Status); break;
        case CmdStrategy: make<JS_List>(*player); break;
        case CmdLand: setFlight(false); break;
        case CmdTakeOff: setFlight(true); break;
        case CmdCancel: zt = BattleIdle; break;
        case CmdWithdraw: withdraw(); break;
        case CmdPersuade: persuade(); break;
    }
}

void Main::beginTargeting() {
    zt = BattleTargeting;
    if (Arrow::zt == TutorialWeapon && player->now_w == Arrow::weaponRow()) {
        Arrow::zt = TutorialTarget;
    }
    drawAttack(facingPointer());
}

void Main::setFlight(bool flying) {
    zt = BattleIdle;
    player->fly = flying;
    showManZt(*player);
    make<Die>(*player, map.get());
    if (flying) Sounds::f_sound("升降");
}

void Main::withdraw() {
    if (!Game::mota) {
        make<Tips>(Tips::Withdraw);
        return;
    }
    Plot::leave = true;
    zt = BattleHeld;
    Sounds::f_sound("确定");
}

/// Talking costs no action, and leaves the unit free to move again.
void Main::persuade() {
    ShuodeRow& talk = Plot::shuode.at(Menu::shuode_arr_num);
    talk.used = true;
    Plot::nowShuode = talk.target;
    moveZt = 0;
    zt = BattleIdle;
}

/// The curtain will start a new battle scene on this same clip.
void Main::enterSmallBattle() {
    SaveSlot& dungeon = Game::ss_mota;
    // The slot is filled first and the positions are written over it. They must be read here,
    // while `player` and endMC still point at the two who met.
    Game::sl->f_save(dungeon);
    dungeon.pl_px = player->px;
    dungeon.pl_py = player->py;
    dungeon.rw_index = endMC->index;
    dungeon.rw_px = endMC->px;
    dungeon.rw_py = endMC->py;

    Game::mota = false;
    Game::xzc = true;
    player = nullptr;
    make<Gd>(Gd::SmallBattle);
    // p_arr is left out, because the party goes on into the small battle.
    for (Units* units : {&mc_arr, &pp_arr, &mmc_arr}) units->clear();
    plotMC->dismiss();
    halt();
}

void Main::undoMove() {
    moveZt = 0;
    if (!player) return;
    // The cell is freed before the unit goes back, since cell() follows the unit. After a walk
    // from column 2 to column 5, column 5 is freed first and column 2 is then marked again with
    // s_dx3.
    setOccupant(player->cell(), SideNone);
    putWalkerOn({s_py, s_px});
    setOccupant(player->cell(), s_dx3);
    duiqi(player->position());
    make<Menu>(*player);
    setIndex();
}

void Main::openForecast(Rw& defender) {
    zt = BattleForecast;
    // The counter is settled before the window is made, so the forecast can already read it.
    defender.fanji = canBeat(defender, *player) ? Response::Counter : Response::None;
    make<DzWindow>(*player, defender);
}

void Main::support(Rw& target) {
    zt = BattleStrike;
    target.fanji = Response::None;
    player->sub_ammo_mp();
    make<BeatMC>(*player, target);
}

/// Fires at the marked cells. Only a whole-range weapon spares friends.
void Main::strikeArea(std::optional<Cell> burstCentre) {
    const bool sparesFriends = player->weapon().wpMap.kind == WeaponShape::WholeRange;
    Units victims = sparesFriends ? hostilesOf(turn) : everyone();
    // md must still hold the drawn area here: a unit stays a victim only if it is alive, on the
    // shown page and on a cell marked Target.
    std::erase_if(victims, [](const Ref<Rw>& unit) {
        return !isOnField(*unit) || md[unit->cell()] != RangeMark::Target;
    });
    zt = BattleStrike;
    player->sub_ammo_mp();
    make<MapBeatMC>(*player, std::move(victims), burstCentre);
}
