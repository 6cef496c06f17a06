// Every character's values worked out again by hand, from the class values and the rules as the
// design gives them, without the game's own formulas, and held against the units the game builds:
// at every level, in every job and form, in every outfit, and as every stage places them.

#include <cmath>

#include "PartyTest.h"
#include "game/plots/Plot.h"
#include "game/rws/Cast.h"

namespace {

constexpr bool yes = true;
constexpr bool no = false;
constexpr int kMostLevel = 99;

/// What a character's class gives, for one job of the leader or one form of 墩墩 and 霜华.
struct ClassValues {
    int character;
    int variant;  ///< The leader's job, or the form; 0 for everyone else.
    int ll, zl, mj;
    double mjj;
    int tl, dlg, heihua, zyj, yj, b_speed;
    bool flies;
};

// clang-format off
const std::vector<ClassValues> kClasses{
  // no. var   ll   zl   mj   mjj   tl dlg heihua zyj yj move flies
    {0,  0,  160, 140, 190, 0.45, 150, 1, 0, 0, 0, 5, yes},
    {0,  1,  170, 130, 190, 0.48, 150, 1, 0, 0, 0, 5, yes},
    {0,  2,  150, 180, 160, 0.55, 150, 1, 0, 0, 0, 5, yes},
    {0,  3,  200, 120, 120, 0.70, 200, 1, 0, 0, 0, 5, yes},
    {0,  4,  120, 190, 160, 0.42, 170, 1, 0, 0, 0, 5, yes},
    {1,  0,  100, 205, 170, 0.60, 130, 1, 0, 0, 0, 5, yes},
    {2,  0,  120, 180, 180, 0.40, 140, 1, 0, 0, 0, 5, yes},
    {3,  0,  120, 165, 135, 0.58, 200, 1, 1, 0, 0, 5, yes},
    {4,  0,  180, 110, 145, 0.55, 205, 1, 0, 0, 0, 5, no},
    {5,  0,  175, 170, 145, 0.58, 190, 1, 0, 0, 0, 5, no},
    {6,  0,  180, 130, 205, 0.48, 150, 1, 0, 0, 0, 7, no},
    {7,  1,  200, 120, 130, 0.60, 220, 1, 0, 0, 0, 5, no},
    {7,  2,  500, 120, 130, 0.70, 220, 1, 0, 0, 0, 5, no},
    {8,  0,   90, 162, 130, 0.42, 120, 1, 0, 0, 0, 6, yes},
    {9,  0,  100, 170, 140, 0.55, 130, 1, 1, 0, 0, 5, no},
    {10, 0,  160, 165, 195, 0.51, 145, 1, 0, 0, 0, 7, no},
    {11, 0,  130, 180, 150, 0.45, 130, 1, 0, 0, 0, 5, yes},
    {12, 1,  180, 180, 130, 0.60, 180, 2, 4, 0, 0, 5, no},
    {12, 2,  180, 180, 130, 0.60, 180, 2, 6, 0, 0, 5, yes},
    {13, 0,  180, 220, 190, 0.48, 170, 5, 4, 0, 0, 6, yes},
    {14, 0,  180, 160, 160, 0.52, 150, 2, 4, 0, 0, 6, yes},
    {15, 0,  180, 200, 190, 0.52, 180, 5, 3, 0, 0, 6, yes},
    {16, 0,  200, 130, 130, 0.75, 250, 5, 4, 0, 0, 6, no},
    {17, 0,  170, 170, 150, 0.75, 250, 1, 0, 5, 0, 5, no},
    {18, 0,  220, 160, 200, 0.49, 220, 1, 0, 4, 0, 5, yes},
    {19, 0,  110, 170, 170, 0.50, 150, 1, 0, 0, 4, 6, no},
    {20, 0,  110, 170, 170, 0.49, 150, 1, 2, 0, 3, 6, no},
    {21, 0,  110, 170, 170, 0.51, 150, 1, 2, 0, 3, 6, no},
    {22, 0,  110, 170, 170, 0.55, 150, 1, 2, 0, 3, 6, no},
    {23, 0,  180, 160, 160, 0.51, 200, 1, 2, 0, 5, 6, yes},
    {24, 0,  160, 180, 200, 0.45, 120, 1, 2, 0, 4, 6, yes},
    {25, 0,  150, 110, 120, 0.60,  60, 1, 1, 0, 0, 5, no},
    {26, 0,  160, 120, 130, 0.60, 120, 1, 1, 0, 0, 5, no},
    {27, 0,  180, 150, 160, 0.65, 160, 1, 2, 0, 0, 5, no},
    {28, 0,  140,  80, 140, 0.58,  90, 1, 1, 0, 0, 5, yes},
    {29, 0,  160, 100, 160, 0.55, 110, 1, 2, 0, 0, 5, yes},
    {30, 0,  100, 160, 140, 0.48,  80, 2, 1, 0, 2, 5, yes},
    {31, 0,  120, 170, 150, 0.48, 110, 2, 1, 0, 2, 5, yes},
    {32, 0,  140, 180, 160, 0.48, 140, 4, 3, 0, 3, 5, yes},
    {33, 0,  160, 120, 125, 0.55, 130, 1, 0, 1, 0, 5, no},
    {34, 0,  170, 110, 120, 0.60, 140, 1, 0, 1, 0, 5, no},
    {35, 0,  160, 140, 165, 0.42, 150, 1, 0, 1, 0, 5, yes},
    {36, 0,  160, 180, 170, 0.52, 160, 5, 2, 0, 0, 6, yes},
    {37, 0,  250, 120, 130, 0.60, 220, 1, 2, 0, 0, 5, no},
    {38, 0,  160, 120, 125, 0.55, 180, 1, 1, 0, 0, 5, no},
    {39, 0,  170, 110, 120, 0.60, 200, 1, 1, 0, 0, 5, no},
    {40, 0,  130, 160, 120, 0.55, 120, 1, 0, 1, 0, 5, no},
};
// clang-format on

/// A weapon as it stands after sorting: its name, its power before upgrades, and its place in the
/// order in which it was pushed.
struct Placed {
    std::string name;
    std::optional<int> power;
    int push;

    bool operator==(const Placed&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Placed& row) {
        return out << row.name << " " << (row.power ? std::to_string(*row.power) : "-") << " #"
                   << row.push;
    }
};

struct WeaponOrder {
    int character;
    int variant;
    std::vector<Placed> rows;
};

constexpr std::nullopt_t kNone = std::nullopt;

// clang-format off
const std::vector<WeaponOrder> kWeaponOrders{
    {0, 0, {{"重击", 1300, 0}, {"雷神剑", 1500, 1}, {"雷神之锤", 2200, 2}}},
    {0, 1, {{"格斗", 1300, 0}, {"雷神枪", 1600, 1}, {"雷神炮", 2100, 2}}},
    {0, 2, {{"绞杀", 1300, 0}, {"闪电光波", 1400, 1}, {"雷神之光", 1800, 2}}},
    {0, 3, {{"盾击", 1300, 0}, {"振荡波", 1500, 1}}},
    {0, 4, {{"医治", 800, 0}, {"挥击", 1300, 2}, {"雷神杖", 1400, 1}}},
    {1, 0, {{"火刃", 1000, 0}, {"火球", 1300, 1}, {"火箭", 1600, 2}, {"火炎弹", 1600, 3}}},
    {2, 0, {{"医治", 1000, 0}, {"格斗", 1200, 2}, {"冰锥", 1500, 1}}},
    {3, 0, {{"格斗", 1200, 0}, {"毒荆棘", 1300, 1}, {"超级火龙果", 1400, 3}, {"镇魂曲", 1800, 2}}},
    {4, 0, {{"冲锋枪", 1300, 1}, {"格斗", 1500, 0}, {"榴弹炮改", 1500, 2}, {"双管激光炮", 2400, 3}}},
    {5, 0, {{"格斗", 1100, 0}, {"魔球", 1400, 3}, {"足球炸弹", 1500, 1}, {"足球炸弹MAX", 1800, 2}}},
    {6, 0, {{"召唤萝卜君", 1000, 0}, {"格斗", 1100, 1}, {"无影拳", 1700, 2}, {"飞毛腿", 1800, 3}}},
    {7, 1, {{"格斗", 1300, 0}, {"铁山拳", 1600, 1}, {"地爆", 1600, 2}}},
    {7, 2, {{"巨吻", 250, 0}, {"巨爪", 500, 1}}},
    {8, 0, {{"补给", kNone, 0}, {"格斗", 900, 1}, {"魔笛", 1500, 2}}},
    {9, 0, {{"防御法阵", kNone, 0}, {"格斗", 1300, 1}, {"毒气弹", 1300, 4}, {"毒雾", 1600, 3},
            {"僵尸触手", 1900, 2}}},
    {10, 0, {{"召唤萝卜君", 1200, 0}, {"格斗", 1200, 1}, {"无影踢", 1600, 2}, {"烈焰无影踢", 1900, 3}}},
    {11, 0, {{"攻击法阵", kNone, 0}, {"格斗", 1500, 1}, {"流星", 2000, 2}, {"流星雨", 2200, 3}}},
    {12, 1, {{"格斗", 1500, 0}, {"冰箭", 2000, 1}, {"冰箭MAX", 3000, 2}}},
    {12, 2, {{"格斗", 1500, 0}, {"冰箭", 2000, 1}, {"冰箭MAX", 3000, 2}}},
    {13, 0, {{"挥击", 1600, 1}, {"鬼刃", 2000, 0}, {"死亡气息", 2000, 2}}},
    {14, 0, {{"格斗", 1300, 0}, {"召唤JJ君", 1500, 2}, {"爪牙", 2400, 1}}},
    {15, 0, {{"格斗", 1500, 0}, {"死亡气息", 1900, 2}, {"死亡空间", 2000, 3}, {"巨斧", 2200, 1}}},
    {16, 0, {{"虫洞", 1500, 1}, {"虫洞MAX", 1500, 2}, {"触手", 1800, 0}}},
    {17, 0, {{"格斗", 1500, 0}, {"死亡禁区", 1500, 1}, {"封杀", 1600, 3}, {"死亡禁区MAX", 2100, 2}}},
    {18, 0, {{"冲锋枪", 1300, 1}, {"格斗", 1500, 0}, {"轻机枪", 1600, 2}, {"重机枪", 1900, 3},
             {"激光炮", 2000, 4}}},
    {19, 0, {{"菜刀", 1500, 0}, {"番茄炸弹", 1700, 1}, {"番茄机关炮", 1900, 2}}},
    {20, 0, {{"医治", 1000, 0}, {"格斗", 1300, 1}, {"樱桃机关炮", 1700, 2}}},
    {21, 0, {{"医治", 500, 0}, {"格斗", 1300, 1}, {"樱桃机关炮", 1700, 2}}},
    {22, 0, {{"格斗", 1300, 0}, {"大冰锥", 1500, 1}, {"冰柱", 1600, 3}, {"冰柱MAX", 1800, 2}}},
    {23, 0, {{"格斗", 1300, 0}, {"草莓炸弹", 1800, 1}, {"青柠檬飞轮", 2200, 2}, {"西瓜炸弹", 2500, 3}}},
    {24, 0, {{"格斗", 1300, 0}, {"草莓炸弹", 1800, 1}, {"新奇士飞轮", 2200, 2}}},
    {25, 0, {{"恶魔飞斧", 800, 0}, {"恶魔爪牙", 1000, 1}}},
    {26, 0, {{"恶魔飞斧", 800, 0}, {"恶魔爪牙", 1000, 1}, {"恶魔飞镰", 1500, 2}}},
    {27, 0, {{"恶魔飞斧", 1000, 0}, {"恶魔爪牙", 1200, 1}, {"恶魔飞镰", 1600, 2}, {"魔王拳", 1900, 3}}},
    {28, 0, {{"蝙蝠獠牙", 900, 0}, {"次声波", 1500, 1}}},
    {29, 0, {{"蝙蝠獠牙", 1100, 0}, {"次声波", 1700, 1}, {"血祭", 1900, 2}}},
    {30, 0, {{"格斗", 1000, 0}, {"妖精旋律", 1300, 1}}},
    {31, 0, {{"格斗", 1000, 0}, {"妖精旋律", 1600, 1}}},
    {32, 0, {{"格斗", 1000, 0}, {"妖精旋律", 1600, 1}, {"死亡旋律", 2000, 2}}},
    {33, 0, {{"冲锋枪", 1300, 1}, {"格斗", 1500, 0}, {"轻机枪", 1500, 2}}},
    {34, 0, {{"冲锋枪", 1300, 1}, {"榴弹炮", 1300, 2}, {"格斗", 1500, 0}}},
    {35, 0, {{"冲锋枪", 1300, 1}, {"格斗", 1500, 0}, {"小型导弹", 1800, 2}}},
    {36, 0, {{"格斗", 1200, 0}, {"死亡气息", 1600, 2}, {"巨斧", 1900, 1}}},
    {37, 0, {{"暗影之吻", 1500, 0}, {"大触手", 2000, 1}}},
    {38, 0, {{"冲锋枪", 1300, 1}, {"格斗", 1500, 0}, {"轻机枪", 1500, 2}}},
    {39, 0, {{"冲锋枪", 1300, 1}, {"榴弹炮", 1300, 2}, {"格斗", 1500, 0}}},
    {40, 0, {{"医治", 1000, 0}, {"冲锋枪", 1300, 2}, {"格斗", 1500, 1}}},
};
// clang-format on

const ClassValues& classOf(int character, int variant) {
    for (const ClassValues& row : kClasses) {
        if (row.character == character && row.variant == variant) return row;
    }
    throw std::out_of_range("no such class");
}

std::vector<Placed> weaponsOf(int character, int variant, int weaponLevel = 0) {
    for (const WeaponOrder& order : kWeaponOrders) {
        if (order.character != character || order.variant != variant) continue;
        std::vector<Placed> rows = order.rows;
        for (Placed& row : rows) {
            if (row.power) *row.power += 200 * weaponLevel;
        }
        return rows;
    }
    throw std::out_of_range("no such weapons");
}

/// What the worn items add up to.
struct Outfit {
    std::array<int, 10> basic{};  ///< Hit, evasion, attacks, defences, HP, PP, -, move.
    std::array<int, 4> extra{};   ///< Strength, magic, agility, constitution.
    int flight = 0;               ///< 1 grants it, −1 forbids it, 0 leaves the unit's own.
};

/// Templates of the catalogue, as a unit outside the roster wears them.
Outfit outfitOf(const std::array<int, 3>& worn) {
    Outfit outfit;
    for (const int id : worn) {
        if (id < 0) continue;
        const EquipmentRow& item = Game::all_zb.at(id);
        for (int k = 0; k < 10; ++k) {
            if (k != 8) outfit.basic[k] += item.jbxx[k];
        }
        for (int k = 0; k < 4; ++k) outfit.extra[k] += item.fjxx[k];
    }
    for (const int id : worn) {
        if (id < 0) continue;
        const int flight = Game::all_zb.at(id).jbxx[8];
        if (flight == 1) outfit.flight = 1;
        if (flight == -1) {
            outfit.flight = -1;
            break;
        }
    }
    return outfit;
}

/// A unit's values, in one list so that a difference shows all of them.
using Values = std::array<int, 14>;

Values valuesOf(const Rw& unit) {
    return {unit.ll, unit.zl, unit.mj, unit.tl, unit.t_hp,  unit.t_mp,   unit.t_jsp,
            unit.mz, unit.hb, unit.fy, unit.md, unit.speed, unit.canFly, unit.fly};
}

/// The rules of growth worked through by hand. `heihua` and `zyj` are what the unit holds now.
Values reckon(const ClassValues& c, int level, const Outfit& o, int heihua, int zyj) {
    const auto cut = [](double value) { return static_cast<int>(value); };
    const auto halfUp = [](double value) { return std::floor(value + 0.5); };
    const int ll = c.ll + 2 * (level - 1) + o.extra[0];
    const int zl = c.zl + 2 * (level - 1) + o.extra[1];
    const int mj = c.mj + 2 * (level - 1) + o.extra[2];
    const int tl = c.tl + 2 * (level - 1) + o.extra[3];
    const bool flies = o.flight == 0 ? c.flies : o.flight == 1;
    const double sense = 1 + c.dlg / 10.0;
    return {
        ll,
        zl,
        mj,
        tl,
        cut(tl * 20.0 * (heihua + 1) * (1 + 0.5 * zyj) + o.basic[6]),
        zl + o.basic[7],
        c.zl / 4 + 4 * (level - 1),
        cut(halfUp(mj * c.mjj * 2) * sense + o.basic[0]),
        cut(halfUp(mj * (1 - c.mjj) * 2) * sense + o.basic[1]),
        std::max(0, 5 * ll + o.basic[4]),
        std::max(0, zl * (c.yj + 1) + o.basic[5]),
        c.b_speed + o.basic[9],
        flies,
        flies,
    };
}

std::vector<Placed> weaponsOf(const Rw& unit) {
    std::vector<Placed> rows;
    for (size_t row = 0; row < unit.wp.size(); ++row) {
        rows.push_back({unit.wp[row].wpName, unit.wp[row].wpPower, unit.wp_index[row]});
    }
    return rows;
}

class ReckoningTest : public PartyTest {
protected:
    /// Each character as `Rw::create` makes it, in the job or form asked for.
    static Ref<Rw> build(const ClassValues& c) {
        Rw::leaderJob = c.character == cast::kLeader ? c.variant : 0;
        const Ref<Rw> unit = Rw::create(c.character);
        if (c.variant == 2 && unit->bianShen == 1) unit->changeForm(2);
        return unit;
    }

    static std::string nameOf(const ClassValues& c) {
        return cat("character ", c.character, " (", c.variant, ")");
    }
};

TEST_F(ReckoningTest, EveryCharacterAtEveryLevelHasTheValuesOfItsClass) {
    for (const ClassValues& c : kClasses) {
        const Ref<Rw> unit = build(c);
        SCOPED_TRACE(nameOf(c));
        EXPECT_EQ(weaponsOf(*unit), weaponsOf(c.character, c.variant));
        const int first = c.character == cast::Xingyao ? 14 : 1;  // She joins seasoned.
        EXPECT_EQ(unit->level, first);
        EXPECT_EQ(valuesOf(*unit), reckon(c, first, {}, c.heihua, c.zyj));
        for (int level = 1; level <= kMostLevel; ++level) {
            unit->level = level;
            unit->setValue();
            ASSERT_EQ(valuesOf(*unit), reckon(c, level, {}, c.heihua, c.zyj)) << "level " << level;
            ASSERT_EQ((std::array{unit->hp, unit->mp, unit->jsp}),
                      (std::array{unit->t_hp, unit->t_mp, unit->t_jsp}));
        }
    }
}

TEST_F(ReckoningTest, ItemsAddTheirAttributesAndSettleFlight) {
    // Extras of every size on every template, and one item that takes away more defence than
    // anyone has.
    for (EquipmentRow& item : Game::all_zb) {
        item.fjxx = {item.zbId % 11, item.zbId * 3 % 11, item.zbId * 7 % 11, item.zbId * 5 % 11};
    }
    EquipmentRow& cursed = Game::all_zb.at(cast::LeatherShoes);
    cursed.jbxx[jbPhysDef] = cursed.jbxx[jbMagDef] = -99999;

    using namespace cast;
    const std::vector<std::array<int, 3>> outfits{
        {EmblemOfAuthority, EmblemOfLuxury, EmblemOfNobility},
        {FlyingDevice, LargeShield, Rw::kNoItem},
        {FlyingDevice, QueenShield, MagicWheel},
        {KnightHelmet, KnightShield, KnightBoots},
        {EmperorHat, PenanceRing, LeatherShoes},
        {SteelHelmet, SmallShield, PenanceAnklet},
        {Rw::kNoItem, Rw::kNoItem, Rw::kNoItem},
    };
    for (const ClassValues& c : kClasses) {
        const Ref<Rw> unit = build(c);
        SCOPED_TRACE(nameOf(c));
        for (const int level : {1, 17, 60}) {
            unit->level = level;
            for (const auto& worn : outfits) {
                unit->zb = worn;
                unit->setValue();
                EXPECT_EQ(valuesOf(*unit), reckon(c, level, outfitOf(worn), c.heihua, c.zyj))
                    << "level " << level << ", wearing " << worn[0] << " " << worn[1] << " "
                    << worn[2];
            }
        }
    }
}

/// Every stage of the campaign and of the side stages, with the statics that playing it sets.
struct Stage {
    std::string className;
    bool fb = false, xzc = false;
    int number;
};

std::vector<Stage> allStages() {
    std::vector<Stage> stages;
    for (int number = 1; number <= Game::totalStage; ++number) {
        const auto add = [&](std::string_view kind, bool fb, bool xzc) {
            const std::string name = cat("plots.", kind, number);
            if (Plot::exists(name)) stages.push_back({name, fb, xzc, number});
        };
        add("Plot", false, false);
        add("FB_Plot", true, false);
        add("XZC_Plot", true, true);
    }
    return stages;
}

/// Sets the statics that playing the stage sets, and makes it.
Ref<Plot> enter(const Stage& stage) {
    Rw::leaderJob = stage.number % 5;
    Rw::t_rw.clear();
    // The wave challenge measures its nightmares by the roster.
    if (stage.fb && stage.number == Plot::kWaveChallenge) {
        Rw::t_rw = {Rw::create(cast::kLeader)};
        Rw::t_rw[0]->level = 30;
    }
    Game::fb = stage.fb;
    Game::xzc = stage.xzc;
    Game::mota = false;
    Game::nowStage = stage.fb ? Game::totalStage : stage.number;
    Game::gameStage = stage.number;
    return Plot::create(stage.className);
}

/// The variant of its character's class that the row places: the leader's job, or the form.
int variantOf(const Stage& stage, size_t group, const ManRow& row) {
    const bool second = !stage.fb && stage.number == 12 && group == 9;
    const bool twoForms = row.manUnit == cast::Dundun || row.manUnit == cast::Shuanghua;
    return row.manUnit == cast::kLeader ? Rw::leaderJob : twoForms ? (second ? 2 : 1) : 0;
}

/// The class's values at the row's level, in the row's gear, and with the curse that the stage
/// leaves it.
Values expectedValues(const Stage& stage, size_t group, const ManRow& row, const ClassValues& c) {
    int heihua = c.heihua;
    int zyj = c.zyj;
    if (inPlayerCamp(row.manSide) || (!stage.fb && stage.number == 7 && group == 0)) heihua = 0;
    if (Plot::inWaveChallenge() && row.manSide == SideEnemy) {
        heihua = 1;
        zyj = std::min(zyj, 1);
    }
    const std::array<int, 3> worn =
        row.manZb.value_or(std::array{Rw::kNoItem, Rw::kNoItem, Rw::kNoItem});
    Values expected = reckon(c, row.manStats.level, outfitOf(worn), heihua, zyj);
    // A flier that starts on the ground is left out of the reckoning of its flight.
    if (c.flies && row.manStats.landed) {
        expected[12] = true;
        expected[13] = false;
    }
    return expected;
}

void expectPlacedAsRow(const Rw& unit, const Stage& stage, size_t group, const ManRow& row) {
    const int variant = variantOf(stage, group, row);
    const ClassValues& c = classOf(row.manUnit, variant);
    const Values expected = expectedValues(stage, group, row, c);
    EXPECT_EQ(valuesOf(unit), expected);
    EXPECT_EQ(weaponsOf(unit), weaponsOf(row.manUnit, variant, row.manStats.weaponLevel));
    EXPECT_EQ(unit.level, row.manStats.level);
    EXPECT_EQ(unit.dq, row.manStats.dq);

    // HP and PP are cut before the unit grows, and only full gauges follow it.
    const Values first = reckon(c, 1, {}, c.heihua, c.zyj);
    const int hp = row.manHp == 100 ? expected[4] : first[4] * row.manHp / 100;
    const int mp = row.manMp == 100 ? expected[5] : first[5] * row.manMp / 100;
    EXPECT_EQ((std::array{unit.hp, unit.mp, unit.jsp}), (std::array{hp, mp, expected[6]}));
}

TEST_F(ReckoningTest, EveryStagePlacesItsUnitsWithTheValuesOfTheirRows) {
    constexpr int kRoom = 120;
    Main::mapArr = {kRoom, kRoom};
    Main::h = Main::w = kRoom;

    int checked = 0;
    for (const Stage& stage : allStages()) {
        SCOPED_TRACE(stage.className);
        const Ref<Plot> plot = enter(stage);
        for (size_t group = 0; group < plot->man.size(); ++group) {
            const ManGroup& rows = plot->man[group];
            for (size_t k = 0; k < rows.size(); ++k) {
                const ManRow& row = rows[k];
                Units& side = Main::side(row.manSide);
                const size_t before = side.size();
                plot->f_addMan(rows, k);
                ASSERT_EQ(side.size(), before + 1);
                const Rw& unit = *side.back();
                if (Rw::in_group(unit) && row.manSide == SidePlayer) continue;  // Kept as it is.
                SCOPED_TRACE(cat("group ", group, " row ", k, ": ", unit.id));
                ++checked;
                expectPlacedAsRow(unit, stage, group, row);
            }
        }
        Main::clearSides();
    }
    Game::fb = Game::mota = Game::xzc = false;
    EXPECT_GT(checked, 500);
}

}  // namespace
