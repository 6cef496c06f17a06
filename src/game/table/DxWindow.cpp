/*
 * Shows what the ground under the pointer does to a unit while the button is held. The constructor
 * fills the window for the pressed cell, with its field effect if Main::mu has one; from then on
 * follow runs each frame and renews the terrain or closes the window. The field effect stays that
 * of the pressed cell.
 */
#include "game/table/DxWindow.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Main.h"
#include "game/maps/MapMC.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/ShowInfo.h"

namespace {

constexpr double kBelowBar = 40;

void showModifier(Text& line, const char* label, int value, Color neutral, const char* unit = "") {
    line.text = cat(label, ShowInfo::withSign(value), unit);
    line.color = value > 0 ? colors::kGain : value < 0 ? colors::kLoss : neutral;
}

}  // namespace

DxWindow::DxWindow(Cell pressed) : Clip("DxWindow") {
    y = kBelowBar;
    const auto ground = make<Picture>("maps." + Main::plot().mapName());
    ground->tint = MapMC::lightOf(Main::plot());
    child("tile").add(ground);
    if (const auto type = Main::mu[pressed]) showField(*type);
    showTerrain(pressed);
    Game::MC->add(this);
    onRelease(*Game::MC, [this] { dismiss(); });
    onFrame([this] { follow(); });
}

void DxWindow::showTerrain(Cell cell) {
    const TerrainRow& ground = Main::mapArr[cell].dx;
    field("n").text = ground.dxName;
    showModifier(field("t0"), "命中  ", ground.dxMods.hit, colors::kWhite);
    showModifier(field("t1"), "闪避  ", ground.dxMods.evade, colors::kWhite);
    showModifier(field("t2"), "防御  ", ground.dxMods.defence, colors::kWhite, "%");
    // A cost of 1 is the norm and counts as 0; a cost of 3 counts as -2, in the colour of a loss.
    showModifier(field("t3"), "移动  ", 1 - ground.dxCost, colors::kWhite);
    // The picture is the whole map, moved back by the cell's corner so that this cell lies at the
    // tile's origin.
    child("tile").children().front()->moveTo(Main::corner(cell) * -1);
    // Goes to the side away from the pointer: the left edge when the pointer is in the right half.
    x = platform::pointer().x > Main::ww / 2 ? 0 : Main::ww - width();
}

void DxWindow::showField(int type) {
    show(2);
    // A type on the map must have its row in s_dm, as the rounds left are read straight from it.
    const auto active = std::find_if(Main::s_dm.begin(), Main::s_dm.end(),
                                     [type](const FieldRow& row) { return row.fieldType == type; });
    const FieldTypeRow& effect = Rw::t_dm[type];
    field("dm0").text = cat("弹幕效果 (剩余 ", active->fieldRounds, " 回合)");
    field("dm1").text = effect.dmSide == 1 ? "对象:我军" : "对象:敌军";
    showModifier(field("dm2"), "移动", effect.dmMove, colors::kText);
    showModifier(field("dm3"), "命中", effect.dmHit, colors::kText);
    showModifier(field("dm4"), "闪避", effect.dmEvade, colors::kText);
    showModifier(field("dm5"), "攻击", effect.dmAttack, colors::kText, "%");
    showModifier(field("dm6"), "防御", effect.dmDefence, colors::kText, "%");
}

void DxWindow::follow() {
    // The battle may end under a held button, a frame before its scene goes.
    if (!Main::MC) return dismiss();
    const Cell cell = Main::pointerCell();
    // Also when the button was let go over something that the map lies beneath.
    const bool lost = !platform::pointerHeld() || !Main::mapArr.has(cell);
    if (Main::AI || lost || Main::pointerOnMinimap()) return dismiss();
    // Over an occupied cell the terrain shown last stays.
    if (Main::occupant(cell) == SideNone) showTerrain(cell);
}
