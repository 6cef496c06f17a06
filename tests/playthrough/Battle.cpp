// The scripted player in a battle.

#include "game/SL.h"
#include "game/plots/StageKit.h"
#include "playthrough/ScriptedPlayer.h"

namespace {

constexpr int kMostRounds = 80;
// Counted afresh in each untilMove call, not over the whole battle.
constexpr int kMostStepsToAMove = 60000;

/// Tells one battle from the next, and a small battle from its dungeon.
auto battleInPlay() { return std::tuple(Game::zt, Game::mota, Game::xzc); }

int partyAndFoesHp() {
    int sum = 0;
    for (const auto& unit : Main::everyone()) sum += unit->hp;
    return sum;
}

}  // namespace

void ScriptedPlayer::checkOccupants() {
    const auto complain = [](std::string_view what) {
        throw std::runtime_error(
            cat("stage ", Game::gameStage, ", round ", Main::round, ": ", what));
    };
    if (const std::string problem = occupancyFault(); !problem.empty()) complain(problem);
    for (const SideCode side : kSides) {
        for (const auto& unit : Main::side(side)) {
            if (!Main::isOnField(*unit)) continue;
            if (!unit->onDisplay() || unit->position() != Main::corner(unit->cell())) {
                complain(cat(unit->id, " is not shown on its cell"));
            }
        }
    }
}

ScriptedPlayer::Outcome ScriptedPlayer::fight() {
    const auto battle = battleInPlay();
    int hp = 0;
    while (untilMove() && battleInPlay() == battle) {
        if (Main::round > kMostRounds) throw std::runtime_error("the battle does not end");
        // The exchange hands back the sum of the previous pass while storing the new one. As hp
        // starts at 0, the first pass is not quiet; sums of 900, 900 and 850 give 0, 1 and 0.
        quietRounds_ =
            std::exchange(hp, partyAndFoesHp()) == partyAndFoesHp() ? quietRounds_ + 1 : 0;
        // A value of 3 hands over rounds 3, 6 and 9. 0 turns this off, and testing it first keeps
        // the remainder from dividing by zero.
        if (autoBattleEvery > 0 && Main::round % autoBattleEvery == 0) {
            ++deeds["auto battle"];
            autoBattle();
        } else if (orderEveryone()) {
            endTurn();
        }
    }
    // Any end without an open GameOver counts as won, a change to another battle included.
    return isOpen("GameOver") ? Outcome::Lost : Outcome::Won;
}

// Steps until the player can move, or returns false once the scene is no longer a battle. A true
// answer also means that checkOccupants found nothing wrong.
bool ScriptedPlayer::untilMove() {
    // An event is noticed in the frame after the battle comes to rest.
    constexpr int kQuietSteps = 3;
    for (int steps = 0, quiet = 0; quiet < kQuietSteps; ++steps) {
        if (Game::zt != SceneBattle) return false;
        if (steps == kMostStepsToAMove) proceedUntil(playersMove, 0);  // Says where it is stuck.
        step();
        // One unquiet step starts the count again, so the three have to come in a row.
        quiet = playersMove() && !Game::sl->loaded && !isOpen("Gd") ? quiet + 1 : 0;
    }
    checkOccupants();
    return true;
}

void ScriptedPlayer::step() {
    if (PlotMC::zt == ScriptChoice) return tap("tf.s1");
    if (PlotMC::zt == ScriptPlacing) return placeParty();
    const bool asked = Main::zt == BattleForecast && Main::turn != SidePlayer;
    // The topmost child must hold the button itself, so a forecast covered by another window is
    // left to proceed.
    if (asked && Game::MC->children().back()->find("b_hb") && shown("DzWindow.b_hb")) {
        answerAttack();
    }
    proceed();
}

/// Counters with its strongest weapon, unless the blow could be its end or it has none in range.
void ScriptedPlayer::answerAttack() {
    const std::string name = textOf("DzWindow.id2");
    const Rw& unit = **std::find_if(Main::p_arr.begin(), Main::p_arr.end(),
                                    [&](const Ref<Rw>& each) { return each->id == name; });
    const int damage = damageOf(*Main::player, Main::player->weapon(), unit);
    const bool counters = textOf("DzWindow.s2") == "反击";
    // Take a unit with 1000 hp. Damage 400 is countered, as 800 < 1000; damage 600 is not, unless
    // mzl is under 20. Without a counter, 600 is evaded at mzl 50 and guarded at mzl 80, while
    // 2000 is evaded at either, since half of it would still be the end.
    if (counters && (2 * damage < unit.hp || Main::player->mzl < 20)) {
        // With no second weapon to choose from, the counter stands as offered and step goes on to
        // proceed.
        if (Main::fj_arr.size() < 2) return;
        ++deeds["counter weapon"];
        tap("DzWindow.b_wp");
        tap(cat("Window.wp.b", Main::fj_arr.back()));
    } else if (Main::player->mzl < 70 || damage / 2 >= unit.hp) {
        ++deeds["evade"];
        tap("DzWindow.b_hb");
    } else {
        ++deeds["guard"];
        tap("DzWindow.b_fy");
    }
}

/// In a small battle: side by side, in the middle.
void ScriptedPlayer::placeParty() {
    if (isOpen("DingWei")) return tap("DingWei.t1");
    game.cell(*Plot::change_wz(*Main::p_arr.back(), {Main::h / 2, Main::w / 2}));
}

bool ScriptedPlayer::orderEveryone() {
    const auto battle = battleInPlay();
    for (;;) {
        // Searched from the start each time: a turn may change Main::p_arr, and a unit that cast a
        // skill comes up again with its action unspent.
        const auto next = std::find_if(Main::p_arr.begin(), Main::p_arr.end(),
                                       [](const Ref<Rw>& unit) { return !unit->haveAction; });
        if (next == Main::p_arr.end()) return true;
        // The extra Ref keeps the unit alive should it leave Main::p_arr during its own turn.
        takeTurn(*Ref<Rw>(*next));
        if (!untilMove() || battleInPlay() != battle) return false;
    }
}

/// A skill or a persuasion leaves the unit its action, which is then planned afresh.
void ScriptedPlayer::takeTurn(Rw& unit) {
    const Planner plan(unit, quietRounds_);
    game.cell(unit.cell());
    if (const auto skill = plan.skill()) return castSkill(unit, *skill);
    carryOut(unit, plan.order());
}

void ScriptedPlayer::castSkill(const Rw& unit, const Cast& skill) {
    const auto before = std::pair(unit.jsp, unit.bianShen);
    command("策略");
    tap(cat("JS_List.js", skill.slot));
    if (skill.target) game.cell(skill.target->cell());
    // A change in either value shows that the cast went through. Without the throw, the unit would
    // keep its action and orderEveryone could pick it for the same skill without end.
    if (std::pair(unit.jsp, unit.bianShen) == before) {
        throw std::runtime_error(cat(unit.id, " could not cast skill ", skill.slot));
    }
}

void ScriptedPlayer::carryOut(const Rw& unit, const Order& order) {
    if (order.stand != unit.cell()) {
        command("移动");
        game.cell(order.stand);
        // The command that follows is picked from the menu, so the move has to bring it up again
        // first.
        until([] { return isOpen("Menu"); });
    }
    switch (order.kind) {
        case Order::Wait: return command("待命");
        case Order::Persuade: return command("说得");
        case Order::Support:
            command(unit.wp[order.row].wpName == "补给" ? "补给" : "医治");
            game.cell(order.aim);
            break;
        case Order::Attack:
        case Order::Area: return fire(unit, order);
    }
}

void ScriptedPlayer::fire(const Rw& unit, const Order& order) {
    // A copy, as the rows of unit.wp may change places below and a reference would then show
    // another weapon.
    const WeaponRow weapon = unit.wp[order.row];
    command("战斗");
    // The window sorts the rows as it opens, and an upgrade may have changed their order.
    int row = 0;
    while (unit.wp.at(row).wpName != weapon.wpName) ++row;
    tap(cat("Window.wp.b", row));
    if (Main::zt != BattleTargeting) throw std::runtime_error(cat(weapon.wpName, " was refused"));
    if (weapon.wpMap.kind == WeaponShape::Band) {
        // A band turns to the pointer.
        game.move(Main::MC->toView()(Main::centre(order.aim)));
        game.frames();
    }
    game.cell(order.aim);
    if (weapon.wpMap.kind == WeaponShape::Burst) game.cell(order.aim);
    // Weapons other than map weapons still need their attack confirmed in the forecast; for map
    // weapons the clicks on the field are enough.
    if (!weapon.isMap()) return tap("DzWindow.b_ok");
    ++deeds[weapon.isField() ? "field" : "area weapon"];
}
