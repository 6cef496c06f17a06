// What follows a blow: death, morale, loot, money and experience.

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/effect/Effects.h"
#include "game/plots/Plot.h"
#include "game/rws/Arithmetic.h"
#include "game/rws/Rw.h"
#include "game/table/Produce.h"
#include "game/table/ZLP.h"

namespace {

constexpr int kMoneyPerTier = 500;

void rollMaterialDrop() {
    const int dropRoll = randomBelow(100);
    const int kindRoll = randomBelow(100);
    if (dropRoll >= (Game::fb ? 20 : 10)) return;
    const auto& thresholds = Main::plot().gcl;
    for (size_t material = 0; material < thresholds.size(); ++material) {
        // The first threshold above the roll wins, so they have to ascend. With 50, 80 and 100, a
        // roll of 60 yields the second material. A roll that reaches none of them yields nothing.
        if (kindRoll >= thresholds[material]) continue;
        ++Produce::cl[material].clCount;
        ++ZLP::cl[material];
        return;
    }
}

void loot(const Rw& fallen) {
    for (const int zbId : fallen.zlp) ZLP::zb.push_back(Equipment::takeCopy(zbId));
    rollMaterialDrop();
}

}  // namespace

// The cap also pulls down a unit that a skill had lifted above it: 160 plus 1 becomes 150.
void Rw::add_dq(Rw& unit, int amount) { unit.dq = std::min(unit.dq + amount, kMaxMorale); }

void Rw::add_dq(const Units& units, int amount) {
    for (const Ref<Rw>& unit : units) add_dq(*unit, amount);
}

SideCode Rw::sideOnGrid() const {
    const SideCode occupant = Main::occupant(cell());
    return occupant == SideNone ? zu_name : occupant;
}

// `kill` runs before the rewards, which recognise a death by HP of 0 or less. The fallen unit
// stays in its side's list until `f_die`.
void Rw::wound(Rw& target, int damage, const WeaponRow& row) {
    target.hp -= damage;
    if (target.hp <= 0) {
        kill(target, row);
    } else {
        add_dq(target, 1);
    }
    target.show_hp();
    getMoney(target);
    getExp(target);
}

void Rw::kill(Rw& target, const WeaponRow& row) {
    target.hp = 0;
    target.zt = UnitDead;

    if (!row.isMap()) add_dq(*this, 3);
    // Goes to the whole side, so a striker listed there gains 4 in all from a kill with a row that
    // isn't a map one.
    add_dq(Main::side(sideOnGrid()), 1);
    add_dq(Main::side(target.sideOnGrid()), 1);

    if (zu_name == SidePlayer && isFoe(target.zu_name)) {
        loot(target);
        ++Game::kill;
    }
    if (target.zu_name == SidePlayer) ++Game::die;
}

void Rw::getMoney(const Rw& target) const {
    if (zu_name != SidePlayer || target.hp > 0) return;
    if (Game::fb && !Plot::inWaveChallenge()) return;  // No other side stage pays for kills.
    // Tier 2 pays 1000, or 2000 with luck.
    const double reward = target.boss * kMoneyPerTier * (f_now_js(SkillLuck) ? 2 : 1);
    Game::money = truncated(Game::money + reward);
}

void Rw::getExp(const Rw& target) {
    // A level 5 unit hitting level 7 gains 6, or 30 for a kill and 60 with effort as well. A
    // target four or more levels lower gives nothing.
    double gain = std::max(0.0, 4.0 + target.level - level);
    if (target.hp <= 0) gain *= 5;
    if (f_now_js(SkillEffort)) gain *= 2;
    exp = truncated(exp + gain);
    if (exp < kExpPerLevel) return;
    // From 80, a gain of 60 leaves 40 and one new level; a total of 250 leaves 50, also with one.
    exp %= kExpPerLevel;  // One level at most, however great the gain.
    ++level;
    setValue();
}

void Rw::f_die() {
    make<Die>(*this)->showFall();
    Sounds::f_sound("死亡");

    // Read before the cell is cleared, because `sideOnGrid` asks the grid first.
    const SideCode side = sideOnGrid();
    // The acting side's list closes up, and the next unit to act must not be skipped.
    if (side == Main::turn && haveAction) --Main::now_mc;
    zt = UnitDead;
    Main::setOccupant(cell(), SideNone);
    Main::die_arr.push_back(this);
    std::erase(Main::side(side), this);
    detach();
}
