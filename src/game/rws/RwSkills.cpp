// Casting skills and ending them. What a running skill does is up to the rule that reads it.

#include <algorithm>

#include "game/Main.h"
#include "game/battle/Tactics.h"
#include "game/effect/Effects.h"
#include "game/rws/Arithmetic.h"
#include "game/rws/Rw.h"

namespace {

constexpr int kMoraleBoost = 10;

void heal(Rw& unit, double amount) {
    unit.hp = std::min(truncated(unit.hp + amount), unit.t_hp);
    unit.show_hp();
}

}  // namespace

bool Rw::f_now_js(SkillId skill) const {
    return std::find(now_js.begin(), now_js.end(), skill) != now_js.end();
}

bool Rw::add_js(Rw& target, SkillId skill, int slot) {
    const SkillRow& row = t_js.at(skill);
    // Every refusal comes before the payment, so a refused cast costs nothing. Having exactly the
    // cost is enough.
    if (target.f_now_js(skill) || js.at(slot).unlockLevel > level || jsp < row.jsCost) return false;
    if (slotInUse(slot) && !row.jsReuse) return false;

    jsp -= row.jsCost;
    make<JS_MC>(target, skill);
    if (row.jsPeriod != SkillPeriod::Instant) {
        if (slot >= std::ssize(b_js)) b_js.resize(slot + 1);
        // The slot is marked on the caster but the effect is listed on the target. An instant
        // skill enters neither list, so it never blocks its own next use.
        b_js[slot] = true;
        target.now_js.push_back(skill);
    }
    target.beginSkill(skill);
    return true;
}

// Clears this unit's slots and the effects on this unit. Where caster and target differ, each
// needs its own call.
void Rw::sub_js(SkillPeriod period) {
    const auto ends = [period](SkillId skill) { return t_js.at(skill).jsPeriod == period; };
    for (size_t slot = 0; slot < std::min(js.size(), b_js.size()); ++slot) {
        if (ends(js[slot].skill)) b_js[slot] = false;
    }
    for (const SkillId skill : now_js) {
        if (ends(skill)) endSkill(skill);
    }
    // Erased only after the loop, which is still walking the list.
    std::erase_if(now_js, ends);
}

void Rw::beginSkill(SkillId skill) {
    switch (skill) {
        // Agrees with `settleSpeed`, which finds haste in `now_js`; a later `setValue` therefore
        // counts it once, not twice.
        case SkillHaste: speed += kHasteBonus; break;
        case SkillTaunt: taunt(); break;
        case SkillRecover:
        // This runs on the target, so its own magic counts: 2000 maximum HP and `zl` 50 restore
        // 2000 * 0.2 * 0.5 = 200.
        case SkillHeal: heal(*this, t_hp * 0.2 * (zl / 100.0)); break;
        case SkillCure: heal(*this, t_hp); break;
        case SkillSpirit:
        case SkillRally: dq += kMoraleBoost; break;  // The only way past `kMaxMorale`.
        case SkillTransform:
            changeForm(bianShen == 1 ? 2 : 1);
            Main::showManZt(*this);  // A flier that had landed is in the air again.
            break;
        case SkillSupply: ff_buji(); break;
        default: break;
    }
}

void Rw::endSkill(SkillId skill) {
    if (skill == SkillHaste) speed -= kHasteBonus;
    if (skill == SkillTaunt) endTaunt();
}

void Rw::taunt() const {
    for (const Ref<Rw>& hostile : hostilesOf(sideOnGrid())) {
        // The old aims are set aside and the taunter becomes the only one. The goal is its cell at
        // the time of casting and doesn't follow it.
        hostile->s_attack_aim = std::exchange(hostile->attack_aim, {AttackAim{zu_name, index}});
        hostile->s_move_aim = std::exchange(hostile->move_aim, {cell()});
    }
}

void Rw::endTaunt() const {
    for (const Ref<Rw>& hostile : hostilesOf(sideOnGrid())) {
        // `attack_aim` and `move_aim` are overwritten, so orders given during the taunt are lost.
        hostile->attack_aim = hostile->s_attack_aim;
        hostile->move_aim = hostile->s_move_aim;
    }
}
