#pragma once

#include "game/Common.h"
#include "game/Side.h"
#include "game/rws/Equipment.h"
#include "game/rws/Orders.h"
#include "game/rws/Skills.h"
#include "game/rws/WeaponRow.h"

enum UnitState { UnitDead, UnitAlive, UnitStriking };

/// How the last hit on a unit went.
enum HitOutcome {
    HitNone = -1,
    HitCritical,
    HitAbsorbed,
    HitCancelled,
    HitCloneDodge,
    HitBlocked,
    HitMissed,
    HitGuarded,
};

/// What a defender does about the coming attack: 无, 反击, 闪避, 防御.
enum class Response { None, Counter, Evade, Guard };

/// A unit: one character in the roster or on the map, with the combat rules and its own figure.
class Rw : public Clip {
public:
    static constexpr int kCharacters = 41;
    static constexpr int kNoItem = -1;
    static constexpr int kMaxMorale = 150;
    static constexpr int kExpPerLevel = 100;
    static constexpr int wpp = 200;  ///< The power that one weapon level adds.
    static constexpr std::string_view kIdlePose = "一般";
    static constexpr std::array jobName{"武士", "射手", "巫师", "护卫", "牧师", "魔物"};

    static inline Units t_rw;                      ///< The roster.
    static inline std::vector<EquipmentRow> t_zb;  ///< The party's storage.
    static inline std::vector<SkillRow> t_js;      ///< By SkillId.
    static inline std::vector<FieldTypeRow> t_dm;
    static inline int leaderJob = 0;

    /// Makes the class "rws.Rw" + `index`.
    static Ref<Rw> create(int index);
    /// The display name of a character in its first form.
    static const std::string& nameOf(int index);
    /// Empties the storage and fills the skill and field tables.
    static void getValue();
    /// The first unit of that character, or null.
    static Rw* findIn(const Units& units, int index);
    /// Its character is in the roster, so its `zb` point into the storage.
    static bool in_group(const Rw& unit);
    /// Higher level first, then more experience.
    static void sortByRank(Units& units);

    std::string id;  ///< Display name.
    int index = 0;   ///< The character.
    int job = 0;
    int bianShen = 0;  ///< Form: 1 or 2, or 0 for a character with only one.
    Ref<Clip> MC;      ///< The body.
    Ref<Clip> hpMC;    ///< The body's HP bar.

    // Battle lines: attacking; unharmed; lightly, moderately and badly hurt; falling.
    std::vector<std::string> t_zd, t_hb, t_lh, t_mh, t_hh, t_die;

    int level = 1;
    int exp = 0;     ///< Percent of the way to the next level.
    int ll = 0;      ///< Strength.
    int zl = 0;      ///< Magic.
    int mj = 0;      ///< Agility.
    int tl = 0;      ///< Constitution.
    double mjj = 0;  ///< The share of agility that goes to hit; the rest goes to evasion.
    int base_ll = 0, base_zl = 0, base_mj = 0, base_tl = 0, base_jsp = 0;  ///< At level 1.

    // Special levels.
    int dlg = 1;      ///< 第六感: more hit and evasion.
    int heihua = 0;   ///< 黑化: more HP.
    int zyj = 0;      ///< 自由军: more HP.
    int yj = 0;       ///< 妖精: more magic defence.
    int didang = 0;   ///< 抵挡: may halve a hit.
    int fenshen = 0;  ///< 分身: may dodge with a clone.
    int xishou = 0;   ///< 吸收: takes a fixed amount off each hit.
    int dixiao = 0;   ///< 抵消: cancels small hits.
    int qianli = 0;   ///< Saved, without effect.

    bool canFly = false;
    bool fly = false;
    bool base_fly = false;  ///< The class's or the form's own flight, whatever it wears.

    // Derived by `setValue`.
    int mz = 0;                         ///< Hit.
    int hb = 0;                         ///< Evasion.
    int fy = 0;                         ///< Physical defence.
    int md = 0;                         ///< Magic defence.
    int t_hp = 0, t_mp = 0, t_jsp = 0;  ///< Maxima.
    int speed = 0;                      ///< Move points.
    int b_speed = 5;                    ///< Before equipment and skills.

    int hp = 0;
    int mp = 0;    ///< PP.
    int jsp = 0;   ///< Strategy points.
    int dq = 100;  ///< Morale.

    UnitState zt = UnitAlive;
    bool haveAction = false;  ///< Has acted in this phase.
    int now_w = -1;           ///< The selected row of `wp`, or −1.
    int mzl = 0;              ///< The hit chance that `getMzl` found last.
    Response fanji = Response::None;
    HitOutcome tx = HitNone;
    bool baoji = false;  ///< Its last blow was critical.

    int boss = 2;          ///< Money tier.
    std::vector<int> zlp;  ///< The templates it drops.

    int px = -1;  ///< Column.
    int py = -1;  ///< Row.
    SideCode zu_name = SideNone;
    int zu_index = -1;  ///< Marks the fields it casts.
    int group = -1;     ///< The stage's group that placed it.
    int page = 0;       ///< Its dungeon page.
    int ztt = 1;        ///< 0: resting, and not to be deployed.
    AiMoveCode ai_move = AiMove;
    AiAttackCode ai_attack = AiAttackSeek;
    int ai_fanji = 1;                           ///< Saved, without effect.
    std::vector<MoveAim> move_aim, s_move_aim;  ///< With s_: kept during a taunt.
    std::vector<AttackAim> attack_aim, s_attack_aim;

    std::vector<SkillSlot> js;
    std::vector<bool> b_js;       ///< By slot: its skill is running. May be shorter than `js`.
    std::vector<SkillId> now_js;  ///< Active on this unit.
    std::vector<WeaponRow> wp;
    std::array<int, 8> wp_lv{};                           ///< Upgrades, by row of `wp`.
    std::array<int, 8> wp_index{0, 1, 2, 3, 4, 5, 6, 7};  ///< Each row's place before sorting.
    std::array<int, 3> zb{kNoItem, kNoItem, kNoItem};     ///< Worn items, by BodyPart.

    Cell cell() const { return {py, px}; }
    /// Neither its figure nor the grid follows by itself.
    void setCell(Cell cell) {
        py = cell.row;
        px = cell.col;
    }
    WeaponRow& weapon() { return wp.at(now_w); }
    const WeaponRow& weapon() const { return wp.at(now_w); }
    /// It has the ammunition, PP and morale for the row.
    bool canAfford(const WeaponRow& row) const;
    bool hasLearnt(size_t slot) const { return slot < js.size() && js[slot].unlockLevel <= level; }
    bool slotInUse(size_t slot) const { return slot < b_js.size() && b_js[slot]; }
    void obey(const AiOverride& orders);

    /// Rebuilds values, weapons and lines for its form. With `full`, the stats become the base.
    void init(bool full = true);
    void setValue();
    /// Takes a form, runs `init` and shows it.
    void changeForm(int form);
    /// What the camp does for every roster unit.
    void rest();
    void sortWp();

    // Its figure.
    void show_hp();
    /// Its frame of the clip "Portrait", on which the second forms follow the characters.
    int portraitFrame() const;
    /// The acted mark. `haveAction`, which stills the idle animation, is the caller's to set.
    void showActed(bool acted);
    /// The sprite's frame for `bianShen`.
    void showForm();
    /// Plays one of the body's poses, turned towards the opponent if there is one.
    void showPose(std::string_view label, const Rw* opponent);
    /// Says one of the lines, drawn at random, in the talk box.
    void showDialogue(const std::vector<std::string>& lines) const;
    /// The dodge wobble.
    void f_miss();

    // Fighting.
    /// The hit chance of the selected row, which it also keeps in `mzl`.
    int getMzl(const Rw& target);
    /// How a blow gets away from its target, if it does: missed, or spent on a clone.
    using Escape = std::optional<HitOutcome>;
    /// The first draws of a hit with the selected row, at the chance that `getMzl` left. A duel
    /// makes them before the weapon's animation, which is then not heard landing on a blow that
    /// misses; an area attack makes them in each target's turn.
    Escape rollEscape(const Rw& target) const;
    /// One hit, or without `carriedOut` its forecast. Returns the damage.
    int f_beat(Rw& target, bool carriedOut = true, std::optional<int> row = {});
    /// One hit whose escape has been rolled.
    int f_beat(Rw& target, Escape escape);
    /// Heals with the selected row. Returns the HP restored.
    int f_yizhi(Rw& target);
    /// Resupplies the target.
    void f_buji(Rw& target);
    /// Refills its own ammunition and PP.
    void ff_buji();
    /// Pays for one use of the selected row.
    void sub_ammo_mp();
    static void add_dq(Rw& unit, int amount);
    static void add_dq(const Units& units, int amount);
    /// Takes a fallen unit off the map.
    void f_die();

    // Skills.
    bool f_now_js(SkillId skill) const;
    /// Casts the skill of one of its slots. False when that is refused.
    bool add_js(Rw& target, SkillId skill, int slot);
    /// Ends what the period ends.
    void sub_js(SkillPeriod period = SkillPeriod::Round);

protected:
    explicit Rw(int character);

    // What `init` asks of a character's class.
    /// Sets the values that depend on its form.
    virtual void bianShenValue() {}
    /// Builds `wp` anew, sorted.
    virtual void getWp() = 0;
    /// Fills the lists of battle lines.
    virtual void setDialogue() = 0;

private:
    static constexpr int kHasteBonus = 3;

    // The steps of `setValue`.
    void growStats();
    void settleFlight();
    void settleSpeed();
    void settleMaxima();
    void settleFightingValues();

    /// Every frame: breathes while it may still act.
    void f();
    /// Refills its ammunition. True when some was missing.
    bool reload();
    /// The side that its cell is marked with.
    SideCode sideOnGrid() const;

    int land(Rw& target, const WeaponRow& row, bool carriedOut, Escape escape);
    void wound(Rw& target, int damage, const WeaponRow& row);
    void kill(Rw& target, const WeaponRow& row);
    void getMoney(const Rw& target) const;
    void getExp(const Rw& target);

    // On the unit that a skill was cast on.
    void beginSkill(SkillId skill);
    void endSkill(SkillId skill);
    void taunt() const;
    void endTaunt() const;

    Ref<Timer> wobble_;
};
