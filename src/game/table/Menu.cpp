/*
 * Works out which commands a unit may be given, shows them as rows and records the one clicked.
 * The list is built before the constructor's body runs, and row `i` on screen stands for
 * `list[i]`, which is how `mouseUp` turns a click back into a command. Offering a persuasion also
 * stores its row in `shuode_arr_num`, so the choice and its subject reach the battle through
 * static members.
 */
#include "game/table/Menu.h"

#include <algorithm>
#include <map>

#include "game/Game.h"
#include "game/Main.h"
#include "game/effect/Arrow.h"
#include "game/plots/Plot.h"
#include "game/rws/Cast.h"
#include "game/rws/Rw.h"

namespace {

constexpr int kRows = 8;
constexpr double kRowHeight = 40;
constexpr int kOpenFieldStage = 3;  ///< The side stage that can be left from anywhere.

const char* labelOf(MenuCommand command) {
    static const std::map<MenuCommand, const char*> labels{
        {CmdMove, "移动"},    {CmdFight, "战斗"},  {CmdStandby, "待命"},  {CmdStatus, "能力"},
        {CmdHeal, "医治"},    {CmdSupply, "补给"}, {CmdStrategy, "策略"}, {CmdLand, "落地"},
        {CmdTakeOff, "升空"}, {CmdCancel, "取消"}, {CmdWithdraw, "撤离"}, {CmdPersuade, "说得"},
    };
    return labels.at(command);
}

// Looks at the first weapon only. It must be affordable with the unit's `mp`, and a weapon without
// a cost counts as 0.
std::optional<MenuCommand> supportCommand(const Rw& unit) {
    if (unit.wp.empty() || unit.mp < unit.wp[0].wpPp.value_or(0)) return std::nullopt;
    if (unit.wp[0].subtype == WeaponSubtype::Heal) return CmdHeal;
    if (unit.wp[0].subtype == WeaponSubtype::Supply) return CmdSupply;
    return std::nullopt;
}

// The other unit must be exactly one step away and its cell must be held by a side other than the
// player's.
bool standsBeside(const Rw& talker, int character) {
    const Units units = Main::everyone();
    return std::any_of(units.begin(), units.end(), [&](const Ref<Rw>& other) {
        if (other->index != character || distance(other->cell(), talker.cell()) != 1) return false;
        const SideCode side = Main::occupant(other->cell());
        return side != SideNone && side != SidePlayer;
    });
}

}  // namespace

Menu::Menu(Rw& unit, bool swallow) : Clip("Menu"), list(commandsFor(unit)), b(swallow) {
    Main::zt = BattleBusy;
    moveTo({Main::ww / 2 + Main::wh, Main::hh / 2 - Main::wh});
    showRows();
    if (unit.index == cast::kLeader &&
        (Arrow::zt == TutorialLeader || Arrow::zt == TutorialWeapon)) {
        Arrow::b_hide = false;
        Arrow::zt = TutorialFightRow;
    }
    Game::MC->add(this);
    onRelease(*Game::MC, [this] { mouseUp(); });
}

bool Menu::showShuode(const Rw& unit) {
    const auto& rows = Plot::shuode;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ShuodeRow& row) {
        return !row.used && row.talker == unit.index && standsBeside(unit, row.target);
    });
    // The first unused row that fits wins; -1 means that there is none.
    shuode_arr_num = found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    return found != rows.end();
}

std::vector<MenuCommand> Menu::commandsFor(const Rw& unit) {
    // These early returns offer no persuasion and leave `shuode_arr_num` untouched.
    if (Main::occupant(unit.cell()) != SidePlayer || unit.haveAction) return {CmdStatus};
    if (Game::mota) return {showLeave ? CmdWithdraw : CmdFight, CmdCancel};
    auto commands =
        Main::moveZt == 0 ? commandsBeforeMoving(unit) : std::vector{CmdFight, CmdStandby};
    if (showShuode(unit)) commands.insert(commands.begin(), CmdPersuade);
    // No stage offers both a persuasion and a withdrawal; were one to, the last row would go.
    if (commands.size() > kRows) commands.resize(kRows);
    return commands;
}

std::vector<MenuCommand> Menu::commandsBeforeMoving(const Rw& unit) {
    std::vector allList{CmdMove, CmdFight};
    // The support command goes in front of the move, and a persuasion is later put in front of
    // that. With support, flight and withdrawal all on offer this list has 8 entries, the most
    // that the panel can show.
    if (const auto support = supportCommand(unit)) allList.insert(allList.begin(), *support);
    // Landing and taking off are offered only on ground that everyone can pass.
    if (unit.canFly && Main::mapArr[unit.cell()].dx.dxPass == Passage::Everyone) {
        allList.push_back(unit.fly ? CmdLand : CmdTakeOff);
    }
    allList.insert(allList.end(), {CmdStrategy, CmdStandby, CmdStatus});
    if (Game::fb && Game::gameStage == kOpenFieldStage) allList.push_back(CmdWithdraw);
    return allList;
}

void Menu::showRows() {
    for (size_t i = 0; i < kRows; ++i) {
        Text& row = field(cat("b", i));
        row.visible = i < list.size();
        if (row.visible) row.text = labelOf(list[i]);
    }
    // The border is measured before either part is resized. A frame of 100 around an `mc` of 80
    // gives 20, so three rows make the parts 140 and 120 high.
    const double border = child("frame").height() - child("mc").height();
    child("mc").setHeight(kRowHeight * list.size());
    child("frame").setHeight(kRowHeight * list.size() + border);
    y = std::min(y, Main::hh - bounds().bottom());
}

void Menu::mouseUp() {
    // Uses up the flag, so just one release is ignored.
    if (std::exchange(b, false)) return;
    zt = CmdNone;
    for (size_t i = 0; i < list.size(); ++i) {
        if (child(cat("b", i)).pointerOnShape()) zt = list[i];
    }
    // A release beside the rows cancels the menu and frees the battle; a chosen command keeps it
    // busy until it is carried out.
    Main::zt = zt == CmdNone ? BattleIdle : BattleBusy;
    showLeave = false;
    // Before `TutorialEndTurn`, closing the menu in any way puts the tutorial back to
    // `TutorialLeader`. The comparison relies on the order of the steps.
    if (Arrow::zt < TutorialEndTurn) Arrow::zt = TutorialLeader;
    dismiss();
}
