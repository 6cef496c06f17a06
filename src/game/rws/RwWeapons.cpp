// The order of a unit's weapons, what they cost, and the support rows.

#include "game/rws/Arithmetic.h"
#include "game/rws/Rw.h"

void Rw::sortWp() {
    // An exchange sort like `exchangeSort`, over three lists at once.
    const size_t count = std::min(wp.size(), wp_lv.size());
    // Puts weaker rows first: powers 300, 100, 200 become 100, 200, 300, and `wp_index` goes from
    // 0, 1, 2 to 1, 2, 0. Rows beyond the size of `wp_lv` keep their places.
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            if (wp[i].isSupport()) continue;
            if (wp[i].wpPower.value_or(0) <= wp[j].wpPower.value_or(0)) continue;
            std::swap(wp[i], wp[j]);
            std::swap(wp_lv[i], wp_lv[j]);
            std::swap(wp_index[i], wp_index[j]);
        }
    }
}

bool Rw::canAfford(const WeaponRow& row) const {
    // A cost the row doesn't name is no obstacle.
    if (row.wpAmmo && row.wpAmmo->current <= 0) return false;
    if (row.wpPp && mp < *row.wpPp) return false;
    return !row.wpDq || dq >= *row.wpDq;
}

// Checks nothing itself: without `canAfford` first, ammunition or PP could drop below zero.
void Rw::sub_ammo_mp() {
    WeaponRow& row = weapon();
    if (row.wpAmmo) --row.wpAmmo->current;
    mp -= row.wpPp.value_or(0);
}

int Rw::f_yizhi(Rw& target) {
    const int strength = truncated(weapon().wpPower.value_or(0) * (zl / 100.0));
    // Power 400 with `zl` 50 heals 200, but a target lacking 120 gets 120. One at full HP gets 0,
    // and the healer no experience.
    const int healed = std::min(strength, target.t_hp - target.hp);
    target.hp += healed;
    target.show_hp();
    if (healed > 0) getExp(target);
    return healed;
}

void Rw::f_buji(Rw& target) {
    const bool lackedAmmo = target.reload();
    // PP is compared before it is filled, so supplying a unit that lacks nothing earns no
    // experience.
    if (lackedAmmo || target.mp < target.t_mp) getExp(target);
    target.mp = target.t_mp;
}

void Rw::ff_buji() {
    reload();
    mp = t_mp;
}

bool Rw::reload() {
    bool lacked = false;
    for (WeaponRow& row : wp) {
        if (!row.wpAmmo) continue;
        // The shortage has to be noted before the refill hides it.
        lacked |= row.wpAmmo->current < row.wpAmmo->max;
        row.wpAmmo->current = row.wpAmmo->max;
    }
    return lacked;
}
