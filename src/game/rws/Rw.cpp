// A unit's values, forms and rest, and the roster.

#include "game/rws/Rw.h"

#include "game/rws/Arithmetic.h"

namespace {

/// A gauge that was full stays full; any other keeps its value, even above the new maximum.
void setMaximum(int& current, int& maximum, double newMaximum) {
    // This is read before `maximum` changes. With a new maximum of 100, 80 of 80 becomes 100 of
    // 100, but 50 of 80 becomes 50 of 100. A new unit's 0 of 0 counts as full, so it starts with
    // full gauges.
    const bool wasFull = current == maximum;
    maximum = truncated(newMaximum);
    if (wasFull) current = maximum;
}

}  // namespace

Rw::Rw(int character)
    : Clip(cat("Rw", character)), index(character), MC(&clip("mc")), hpMC(&clip("mc.hp_mc")) {
    // Figures are taller than a cell: the head of the one below would hide these.
    hpMC->raised = MC->child("over").raised = true;
    onFrame([this] { f(); });
}

Rw* Rw::findIn(const Units& units, int index) {
    for (const Ref<Rw>& unit : units) {
        if (unit->index == index) return unit.get();
    }
    return nullptr;
}

bool Rw::in_group(const Rw& unit) { return findIn(t_rw, unit.index) != nullptr; }

void Rw::sortByRank(Units& units) {
    exchangeSort(units, [](const Ref<Rw>& earlier, const Ref<Rw>& later) {
        return std::pair(earlier->level, earlier->exp) < std::pair(later->level, later->exp);
    });
}

void Rw::obey(const AiOverride& orders) {
    ai_move = orders.ai_move.value_or(ai_move);
    ai_attack = orders.ai_attack.value_or(ai_attack);
    ai_fanji = orders.ai_fanji.value_or(ai_fanji);
    move_aim = orders.move_aim.value_or(move_aim);
    attack_aim = orders.attack_aim.value_or(attack_aim);
}

// The form's values come first because all the later steps build on them. With `full`, `ll` to
// `tl` must hold ungrown values when they are copied, since `setValue` then overwrites them with
// grown ones; growth would otherwise count twice.
void Rw::init(bool full) {
    bianShenValue();
    fly = canFly;
    if (full) {
        base_ll = ll;
        base_zl = zl;
        base_mj = mj;
        base_tl = tl;
    }
    // Whole-number division: a `base_zl` of 50 gives 12.
    base_jsp = base_zl / 4;
    setValue();
    getWp();
    setDialogue();
}

void Rw::changeForm(int form) {
    bianShen = form;
    init();
    showForm();
}

void Rw::setValue() {
    growStats();
    settleFlight();
    settleSpeed();
    settleMaxima();
    settleFightingValues();
}

void Rw::growStats() {
    const auto grown = [this](int base, int attribute) {
        // Growth starts from the base each time, so repeated calls don't pile up. A base of 60 at
        // level 5 gives 60 + 2 * 4 = 68, plus equipment.
        return truncated(base + 2 * (level - 1.0) + Equipment::getExtraValue(*this, attribute));
    };
    ll = grown(base_ll, 0);
    zl = grown(base_zl, 1);
    mj = grown(base_mj, 2);
    tl = grown(base_tl, 3);
}

void Rw::settleFlight() {
    if (fly != canFly) return;  // A flier that has landed stays landed.
    const int fromEquipment = Equipment::getValue(*this, jbFlight);
    // Zero leaves the matter to `base_fly`; a negative sum grounds even a born flier.
    fly = canFly = fromEquipment == 0 ? base_fly : fromEquipment > 0;
}

void Rw::settleSpeed() {
    const double haste = f_now_js(SkillHaste) ? kHasteBonus : 0;
    speed = truncated(haste + b_speed + Equipment::getValue(*this, jbMove));
}

void Rw::settleMaxima() {
    // With `tl` 50, `heihua` 1 and `zyj` 1 this is 50 * 20 * 2 * 1.5 = 3000.
    const double ownHp = tl * 20.0 * (heihua + 1.0) * (1 + 0.5 * zyj);
    setMaximum(hp, t_hp, ownHp + Equipment::getValue(*this, jbHp));
    setMaximum(mp, t_mp, zl + Equipment::getValue(*this, jbPp));
    setMaximum(jsp, t_jsp, base_jsp + 4 * (level - 1.0));
}

void Rw::settleFightingValues() {
    const auto worn = [this](BasicAttribute which) { return Equipment::getValue(*this, which); };
    const double sixthSense = 1 + dlg / 10.0;
    // With `mj` 80, `mjj` 0.6 and `dlg` 1, hit is 96 * 1.1, cut to 105, and evasion 64 * 1.1, cut
    // to 70, before equipment.
    mz = truncated(roundedHalfUp(mj * mjj * 2) * sixthSense + worn(jbHit));
    hb = truncated(roundedHalfUp(mj * (1 - mjj) * 2) * sixthSense + worn(jbEvade));
    fy = std::max(0, truncated(5.0 * ll + worn(jbPhysDef)));
    md = std::max(0, truncated(zl * (yj + 1.0) + worn(jbMagDef)));
}

void Rw::rest() {
    haveAction = false;
    showActed(false);

    // Must precede `settleSpeed`, which looks for haste in this list.
    now_js.clear();
    b_js.assign(b_js.size(), false);
    settleSpeed();

    hp = t_hp;
    jsp = t_jsp;
    dq = 100;
    ff_buji();
    fly = canFly;
    show_hp();
    hpMC->show(SidePlayer);

    px = py = group = zu_index = -1;
    zu_name = SideNone;

    // The gauges are full by now, so they follow whatever maxima the change of form brings.
    // `changeForm` still counts the old `heihua`, hence the second `setValue` once it is zero.
    if (bianShen == 2) changeForm(1);
    if (std::exchange(heihua, 0) != 0) setValue();
}
