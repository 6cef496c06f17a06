/*
 * Raises the selected weapon's power by `Rw::wpp` at a fixed price and shows the terms of the next
 * step. The weapon's level, kept in `wp_lv` under `now_w`, picks the unit level needed. buy()
 * checks nothing itself, so possible() has to hold before it is called.
 */
#include "game/camp/WeaponUpgrade.h"

#include "game/Game.h"
#include "game/rws/Rw.h"
#include "game/table/ShowInfo.h"

namespace {

/// The unit's level that the next upgrade asks for, by the weapon's level.
constexpr std::array kLevelNeeded{1, 5, 10, 15, 20};

void showRequirement(Text& line, std::string text, bool met) {
    line.text = std::move(text);
    line.color = met ? colors::kRequirement : colors::kUnmet;
}

}  // namespace

bool WeaponUpgrade::appliesTo(const WeaponRow& weapon) {
    // buy() and show() dereference `wpPower`, so a weapon without one must not reach them.
    return weapon.wpPower && !weapon.isField() && weapon.subtype != WeaponSubtype::Supply;
}

void WeaponUpgrade::buy() {
    ++unit_.wp_lv.at(unit_.now_w);
    *unit_.weapon().wpPower += Rw::wpp;
    Game::money -= kCost;
}

void WeaponUpgrade::show(Node& box) const {
    const int power = *unit_.weapon().wpPower;
    box.field("n").text = ShowInfo::markedName(unit_.weapon());
    for (int i = 0; i < std::ssize(kLevelNeeded); ++i) {
        box.child(cat("star", i)).visible = i < level();
    }
    if (atTopLevel()) {
        box.field("t").text = cat(power, " → ----");
        showRequirement(box.field("money"), "费用：----", true);
        showRequirement(box.field("level"), "等级要求：--", true);
    } else {
        box.field("t").text = cat(power, " → ", power + Rw::wpp);
        showRequirement(box.field("money"), cat("费用：", kCost), affordable());
        showRequirement(box.field("level"), cat("等级要求：Lv", kLevelNeeded[level()]),
                        unitIsReady());
    }
    box.field("btn").color = possible() ? colors::kWhite : colors::kDisabled;
}

int WeaponUpgrade::level() const { return unit_.wp_lv.at(unit_.now_w); }

// Five entries mean levels 0 to 4 can be raised and 5 is the top. possible() asks this first,
// because at 5 the lookup in unitIsReady() would throw.
bool WeaponUpgrade::atTopLevel() const { return level() >= std::ssize(kLevelNeeded); }

bool WeaponUpgrade::affordable() { return Game::money >= kCost; }

bool WeaponUpgrade::unitIsReady() const { return unit_.level >= kLevelNeeded.at(level()); }
