// The character classes. Most are nothing but a row of the tables; three have rules of their own.

#include <algorithm>

#include "game/rws/Arithmetic.h"
#include "game/rws/Cast.h"
#include "game/rws/CharacterTable.h"
#include "game/rws/CharacterText.h"
#include "game/rws/Rw.h"
#include "platform/Factory.h"

namespace {

class Character : public Rw {
public:
    explicit Character(int character)
        : Character(characterRow(character), characterSkills(character)) {}

protected:
    Character(const CharacterRow& row, std::vector<SkillSlot> skills) : Rw(row.index) {
        if (index == cast::Xingyao) level = 14;  // She joins late, and seasoned.
        id = nameOf(index);
        job = row.job;
        boss = row.boss;
        b_speed = row.b_speed;
        canFly = base_fly = row.canFly;
        js = std::move(skills);
        takeStats(row);
        takeSpecialLevels(row.special);
    }

    void takeStats(const CharacterRow& row) {
        ll = row.ll;
        zl = row.zl;
        mj = row.mj;
        mjj = row.mjj;
        tl = row.tl;
    }

    void getWp() override {
        wp = characterWeapons(index, bianShen);
        sortWp();
    }

    void setDialogue() override {
        const CharacterText& text = CharacterText::all().at(index);
        t_zd = text.t_zd;
        t_hb = text.t_hb;
        t_lh = text.t_lh;
        t_mh = text.t_mh;
        t_hh = text.t_hh;
        t_die = text.t_die;
    }

private:
    void takeSpecialLevels(const CharacterRow::SpecialLevels& special) {
        dlg = special.dlg;
        heihua = special.heihua;
        didang = special.didang;
        zyj = special.zyj;
        yj = special.yj;
        fenshen = special.fenshen;
        xishou = special.xishou;
        dixiao = special.dixiao;
    }
};

/// 云澈, the leader, who is what the player's choice of a job made him.
class Rw0 final : public Character {
public:
    Rw0() : Character(leaderRow(leaderJob), leaderSkills(leaderJob)) { qianli = 1; }

private:
    void getWp() override {
        wp = leaderWeapons(leaderJob);
        sortWp();
    }
};

/// 墩墩, who can turn into a giant of great strength and feeble weapons.
class Rw7 final : public Character {
public:
    Rw7() : Character(cast::Dundun) { bianShen = 1; }

private:
    void bianShenValue() override {
        id = nameOf(index);
        takeStats(characterRow(index));
        if (bianShen != 2) return;
        id += "(巨化)";
        ll = 500;
        mjj = 0.7;
    }

    // The giant's rows are in order already, so sorting them leaves the first form's upgrades where
    // they are found again.
    void getWp() override {
        wp = characterWeapons(index, bianShen);
        if (bianShen != 2) restoreUpgrades();
        sortWp();
    }

    /// The fresh rows are unsorted: puts their levels back in that order, and adds the power.
    void restoreUpgrades() {
        auto levels = wp_lv;
        for (size_t row = 0; row < wp.size(); ++row) levels[row] = getWp_lv(row);
        wp_lv = levels;
        for (size_t row = 0; row < wp.size(); ++row) {
            wp_index[row] = static_cast<int>(row);
            *wp[row].wpPower += truncated(1.0 * wp_lv[row] * wpp);
        }
    }

    /// The upgrade level of the row that had this place before sorting.
    int getWp_lv(size_t place) const {
        const auto found = std::find(wp_index.begin(), wp_index.end(), static_cast<int>(place));
        return wp_lv[found == wp_index.end() ? 0 : found - wp_index.begin()];
    }
};

/// 霜华, who in the last battle takes wing and falls silent.
class Rw12 final : public Character {
public:
    Rw12() : Character(cast::Shuanghua) { bianShen = 1; }

private:
    void bianShenValue() override {
        const bool evolved = bianShen == 2;
        id = cat(nameOf(index), evolved ? "(进化)" : "");
        heihua = evolved ? 6 : characterRow(index).special.heihua;
        canFly = base_fly = evolved;
        if (!evolved) return;
        ff_buji();
        dq = kMaxMorale;
    }

    void setDialogue() override {
        Character::setDialogue();
        if (bianShen == 2) t_zd = t_hb = t_lh = t_mh = t_hh = t_die = {"……"};
    }
};

std::string classOf(int character) { return cat("rws.Rw", character); }

platform::Factory<Rw> characterClasses() {
    platform::Factory<Rw> classes;
    for (int character = 0; character < Rw::kCharacters; ++character) {
        classes.define(classOf(character), [character] { return make<Character>(character); });
    }
    classes.define(classOf(cast::Yunche), classes.of<Rw0>);
    classes.define(classOf(cast::Dundun), classes.of<Rw7>);
    classes.define(classOf(cast::Shuanghua), classes.of<Rw12>);
    return classes;
}

}  // namespace

Ref<Rw> Rw::create(int index) {
    static const platform::Factory<Rw> classes = characterClasses();
    Ref<Rw> unit = classes.create(classOf(index));
    unit->init();  // Not in a constructor, where the hooks of a subclass would not yet answer.
    unit->showForm();
    return unit;
}

const std::string& Rw::nameOf(int index) { return CharacterText::all().at(index).id; }
