// Hit chance and damage.

#include "game/Main.h"
#include "game/Sounds.h"
#include "game/rws/Arithmetic.h"
#include "game/rws/Rw.h"

namespace {

constexpr int kLeastDamage = 10;
constexpr int kFocusBonus = 30;
constexpr int kChancePerLevel = 5;  ///< Of a clone dodge or a block, in percent.
constexpr int kAbsorbedPerLevel = 200;
constexpr int kCancelledPerLevel = 500;

/// All zero for a unit in the air.
TerrainMods groundUnder(const Rw& unit) {
    return unit.fly ? TerrainMods() : Main::mapArr[unit.cell()].dx.dxMods;
}

/// All zero outside a field, and for foes: whoever cast it, a field helps only the player's camp.
FieldTypeRow fieldAround(const Rw& unit) {
    if (!inPlayerCamp(unit.zu_name) || !Main::mu.has(unit.cell())) return {};
    const std::optional<int> type = Main::mu[unit.cell()];
    return type ? Rw::t_dm.at(*type) : FieldTypeRow();
}

// A sure dodge is tested first and so beats a sure hit. Otherwise the bonuses are summed: 100 + 60
// hit + 10 weapon - 90 evasion is 80, and a target on ground with 10 evasion brings it to 70.
// Focus on both sides cancels out.
int hitChance(const Rw& striker, const Rw& target) {
    if (target.f_now_js(SkillSureDodge)) return 0;
    if (striker.f_now_js(SkillSureHit)) return 100;

    int chance = 100 + striker.mz + striker.weapon().wpHit.value_or(0) - target.hb;
    chance += groundUnder(striker).hit - groundUnder(target).evade;
    chance += fieldAround(striker).dmHit - fieldAround(target).dmEvade;
    if (target.f_now_js(SkillFocus)) chance -= kFocusBonus;
    if (striker.f_now_js(SkillFocus)) chance += kFocusBonus;
    // Halving comes before the clamp, so a sum of 240 becomes 120 and still ends as 100, while 70
    // becomes 35.
    if (target.fanji == Response::Evade) chance /= 2;
    return std::clamp(chance, 0, 100);
}

/// How the target gets away from a blow, if it does. A forecast makes the same draws as a real
/// blow but heeds none of them.
Rw::Escape escapeFrom(const Rw& striker, const Rw& target, bool real) {
    // Both numbers are drawn before the first return, so the count of draws doesn't depend on the
    // outcome.
    const int hitRoll = randomBelow(100) + 1;
    const int cloneRoll = randomBelow(100) + 1;
    if (!real) return std::nullopt;
    // `mzl` is whatever `getMzl` stored last, so that must have been asked about this target.
    // Rolls run from 1 to 100: a chance of 0 misses every time, and 100 never does.
    if (striker.mzl < hitRoll) return HitMissed;
    if (striker.f_now_js(SkillSureHit)) return std::nullopt;
    // Three levels dodge on rolls 1 to 15. At level 0 no roll is low enough.
    if (cloneRoll <= 1.0 * kChancePerLevel * target.fenshen) return HitCloneDodge;
    return std::nullopt;
}

/// One blow that has not got away, on its way from the weapon to the target's HP.
class Blow {
public:
    Blow(Rw& striker, Rw& target, const WeaponRow& row, bool real)
        : striker_(striker), target_(target), row_(row), real_(real) {}

    // The order decides the result. Multipliers work on the raw difference, absorption and
    // blocking reduce what is left, and the minimum is then restored. Cancelling comes last so
    // that it alone can bring a blow to 0.
    int land() {
        damage_ = attackLessDefence();
        applyFury();
        applyFields();
        rollCritical();
        applyCover();
        absorb();
        blockOrGuard();
        damage_ = std::max(damage_, kLeastDamage);
        cancel();
        return damage_;
    }

private:
    bool physical() const { return row_.wpKind == WeaponKind::Physical; }
    int attackOf(const Rw& unit) const { return physical() ? unit.ll : unit.zl; }
    void multiply(double factor) { damage_ = truncated(damage_ * factor); }

    void sound(std::string_view key) const {
        if (real_) Sounds::f_sound(key);
    }

    // Strength 80 with power 1500 and a bonus of 50 attacks for 1250. Against a defence of 300,
    // with both at morale 100, 950 remain; at the striker's morale 150 it is 1875 - 300 = 1575.
    // The result may be negative, and `land` raises it to the minimum later.
    int attackLessDefence() const {
        const int bonus = Equipment::getValue(striker_, physical() ? jbPhysAtk : jbMagAtk);
        const double attack = attackOf(striker_) / 100.0 * row_.wpPower.value_or(0) + bonus;
        double defence = physical() ? target_.fy : target_.md;
        if (target_.f_now_js(SkillBreak)) defence /= 3;
        return truncated(attack * (striker_.dq / 100.0) - defence * (target_.dq / 100.0));
    }

    void applyFury() {
        if (striker_.f_now_js(SkillSoul)) {
            multiply(3);
        } else if (striker_.f_now_js(SkillRage)) {
            multiply(2);
        }
    }

    void applyFields() {
        // Attack multiplies but defence divides: 20 on the striker's field gives 1.2 times the
        // damage, and 25 on the target's field divides it by 1.25.
        multiply(1 + fieldAround(striker_).dmAttack / 100.0);
        damage_ = truncated(damage_ / (1 + fieldAround(target_).dmDefence / 100.0));
    }

    void rollCritical() {
        // Drawn in a forecast too, though only a real blow uses it. The lead in strength or magic
        // is the chance in percent: 80 against 65 gives 15, and no lead gives none.
        const int roll = randomBelow(100);
        if (!real_ || roll >= attackOf(striker_) - attackOf(target_)) return;
        multiply(1.5);
        striker_.baoji = true;
        target_.tx = HitCritical;
    }

    void applyCover() {
        multiply(1 - groundUnder(target_).defence / 100.0);
        if (target_.f_now_js(SkillIronWall)) damage_ /= 2;
    }

    void absorb() {
        if (target_.xishou <= 0) return;
        // At level 2, 1000 becomes 600, while 300 would fall below zero and stops at 10.
        damage_ = std::max(damage_ - kAbsorbedPerLevel * target_.xishou, kLeastDamage);
        target_.tx = HitAbsorbed;
    }

    void blockOrGuard() {
        const int roll = randomBelow(100);
        // Level 2 blocks on rolls 0 to 9. A forecast leaves blocking out but does count guarding,
        // which needs no luck. Both together still halve only once.
        const bool blocks = real_ && roll < 1.0 * kChancePerLevel * target_.didang;
        if (!blocks && target_.fanji != Response::Guard) return sound("击中");
        damage_ /= 2;
        target_.tx = blocks ? HitBlocked : HitGuarded;
        sound("抵挡");
    }

    void cancel() {
        if (target_.dixiao <= 0) return;
        // At level 1 a blow of 500 vanishes, and one of 501 goes through whole.
        if (damage_ <= kCancelledPerLevel * target_.dixiao) damage_ = 0;
        target_.tx = HitCancelled;
    }

    Rw& striker_;
    Rw& target_;
    const WeaponRow& row_;
    const bool real_;
    int damage_ = 0;
};

}  // namespace

int Rw::getMzl(const Rw& target) { return mzl = hitChance(*this, target); }

Rw::Escape Rw::rollEscape(const Rw& target) const { return escapeFrom(*this, target, true); }

int Rw::f_beat(Rw& target, bool carriedOut, std::optional<int> row) {
    const Escape escape = escapeFrom(*this, target, carriedOut);
    return land(target, wp.at(row.value_or(now_w)), carriedOut, escape);
}

int Rw::f_beat(Rw& target, Escape escape) { return land(target, weapon(), true, escape); }

int Rw::land(Rw& target, const WeaponRow& row, bool carriedOut, Escape escape) {
    // An escaped blow never reaches `wound`, so it brings no morale, money or experience.
    if (escape) {
        target.tx = *escape;
        Sounds::f_sound("躲闪");
        target.f_miss();
        return 0;
    }
    const int damage = Blow(*this, target, row, carriedOut).land();
    if (carriedOut) wound(target, damage, row);
    return damage;
}
