/*
 * Paints ranges and targets into the qu layer and the lasting fields into dm. Each layer has a
 * grid beside it that the rules read: md tells what a click or a strike may reach, and mu holds
 * the field type on each cell. Ranges are drawn anew for every choice, while fields are rebuilt
 * from s_dm whenever one is added or runs out. Drawing and marks are replaced together, so that
 * the player can trust the picture.
 */
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/battle/Tactics.h"
#include "game/rws/Attack_MC.h"
#include "game/rws/Rw.h"

namespace {

constexpr Color kMoveColor = 0x003300;
constexpr Color kAttackColor = 0xFF0000;
constexpr double kMoveAlpha = 0.6;
constexpr double kTargetAlpha = 0.8;

/// A layer has one alpha, and the last cells painted decide it.
void paint(Shape& layer, const std::vector<Cell>& cells, Color color, double alpha) {
    constexpr double kHairline = 0.2;
    const auto square = [](Cell cell) {
        return Rect{Main::corner(cell).x, Main::corner(cell).y, Main::wh, Main::wh};
    };
    // All fills come before the outlines, or the fill of one cell would cover the edge of its
    // neighbour.
    for (const Cell cell : cells) layer.fill(square(cell), color);
    for (const Cell cell : cells) layer.outline(square(cell), kHairline, colors::kWhite);
    if (!cells.empty()) layer.alpha = alpha;
}

Color targetColor(const WeaponRow& weapon) {
    switch (weapon.subtype) {
        case WeaponSubtype::Heal: return 0x0066FF;
        case WeaponSubtype::Supply: return 0xFF9900;
        default: return kAttackColor;
    }
}

}  // namespace

void Main::clearQu() {
    // md is reset even before the layers exist, hence the test of qu.
    if (qu) qu->erase();
    md = Grid<RangeMark>(h, w);
}

void Main::drawMove() {
    zt = BattleMoveRange;
    MoveRange range = moveRangeOf(*player);
    qu->erase();
    paint(*qu, range.nd, kMoveColor, kMoveAlpha);
    md = std::move(range.marks);
}

/// Where the unit could go, and in red what else it could hit with or without moving.
void Main::drawThreat() {
    MoveRange range =
        withFringe(mapArr, moveRangeOf(*player), getMaxRange(*player, Stance::AfterMove));
    // These cells can be hit only by standing still. On open ground with 2 steps, a range of 1
    // after moving and 5 in place, cells 1 and 2 are green, 3 is the red fringe, and 4 and 5 come
    // from here.
    auto onlyInPlace =
        attackRange(mapArr, player->cell(), {1, getMaxRange(*player, Stance::InPlace)}).targets;
    std::erase_if(onlyInPlace, [&range](Cell c) { return range.reaches(c) || range.hits(c); });
    qu->erase();
    paint(*qu, onlyInPlace, kAttackColor, kTargetAlpha);
    paint(*qu, range.nd, kMoveColor, kMoveAlpha);
    // Painted last, so the layer takes the alpha of 0.8 if there is a target and stays at 0.6 if
    // there is none.
    paint(*qu, range.targets, kAttackColor, kTargetAlpha);
    // Cells that are hit only in place are painted but get no mark in md.
    md = std::move(range.marks);
}

void Main::drawAttack(Direction facing) {
    // The direction is kept for the attack clip only when the weapon strikes in a band.
    if (player->weapon().wpMap.kind == WeaponShape::Band) Attack_MC::fx = facing;
    showTargets(weaponRange(mapArr, player->cell(), player->weapon(), facing));
}

void Main::drawBurst(Cell burstCentre) {
    showTargets(burstArea(mapArr, burstCentre, player->weapon().wpMap.size));
}

void Main::showTargets(Area area) {
    qu->erase();
    paint(*qu, area.targets, targetColor(player->weapon()), kTargetAlpha);
    md = std::move(area.marks);
}

Direction Main::facingPointer() {
    const Cell cell = pointerCell();
    // Columns decide before rows: a pointer one column right and eight rows up still gives Right.
    // On the unit's own cell the answer is Down.
    if (cell.col != player->px) return cell.col < player->px ? Direction::Left : Direction::Right;
    return cell.row < player->py ? Direction::Up : Direction::Down;
}

/// The AI's area stays in view through its cut-in, so that the player sees what is coming.
void Main::clearRangesForStrike() {
    const auto showsArea = [] {
        // f_AI sets now_w to -1 before each decision, so the row is tested before the weapon is
        // read.
        return AI && player && player->now_w >= 0 && player->weapon().isMap();
    };
    // The exchange comes first, so that the request is used up whether or not a strike is running.
    if (std::exchange(mustClearQu, false) || (zt == BattleStrike && !showsArea())) clearQu();
}

void Main::castField(std::optional<Cell> burstCentre) {
    Rw& caster = *player;
    const WeaponRow& weapon = caster.weapon();
    // value() throws for a weapon without a wpAnim, and does so before anything has been changed.
    const int type = weapon.wpAnim.value();
    const Cell middle = burstCentre.value_or(caster.cell());
    // A burst spreads by its own size around the chosen cell; without one the field surrounds the
    // caster as far as the weapon's range goes.
    const int radius = burstCentre ? weapon.wpMap.size : weapon.wpRange.max;

    // A caster keeps one field at a time, so the new one replaces the old.
    std::erase_if(s_dm,
                  [&caster](const FieldRow& f) { return f.fieldOwnerIndex == caster.zu_index; });
    caster.mp -= weapon.wpPp.value_or(0);
    s_dm.push_back({type, Rw::t_dm.at(type).dmTurns, caster.zu_name, radius, middle.row, middle.col,
                    caster.zu_index});
    // This also clears the targeting marks, as dm_init begins with clearQu.
    dm_init();
    zt = BattleIdle;
    finishAction(caster);
    Sounds::f_sound("打开");
}

void Main::dm_init() {
    clearQu();
    dm->erase();
    mu = Grid<std::optional<int>>(h, w);
    for (const FieldRow& field : s_dm) drawDm(field);
}

/// Fields do not stack: the older one keeps a cell.
void Main::drawDm(const FieldRow& field) {
    auto cells = burstArea(mapArr, {field.fieldRow, field.fieldCol}, field.fieldRadius).targets;
    // s_dm is drawn from the front and new fields are added at its end, so a cell already taken
    // belongs to an older field.
    std::erase_if(cells, [](Cell cell) { return mu[cell].has_value(); });
    for (const Cell cell : cells) mu[cell] = field.fieldType;
    paint(*dm, cells, Rw::t_dm.at(field.fieldType).dmColor, kTargetAlpha);
}

void Main::countFieldsDown() {
    for (FieldRow& field : s_dm) --field.fieldRounds;
    const auto isSpent = [](const FieldRow& field) { return field.fieldRounds <= 0; };
    // A field cast for 3 turns is counted to 2, 1 and 0, and goes at the third count. The layer is
    // redrawn only if a field went.
    if (std::erase_if(s_dm, isSpent) > 0) dm_init();
}

void Main::f_dm() {
    constexpr double kFaintest = 0.2;
    constexpr double kStrongest = 0.6;
    if (zt == BattleStrike) {
        dm->alpha = kFaintest;
        return;
    }
    dm->alpha += dm_alpha;
    // The sign is set rather than flipped. Fresh paint leaves the layer at 0.8, above the band,
    // where flipping at each call would make it tremble in place instead of sinking back.
    if (dm->alpha <= kFaintest) dm_alpha = std::abs(dm_alpha);
    if (dm->alpha >= kStrongest) dm_alpha = -std::abs(dm_alpha);
}
