/*
 * Checks which decision the AI takes on small fields and which weapon row it leaves in the unit.
 * The fixture lays out a sketch, lets one unit decide and turns the decision into a short phrase,
 * so that expectations read as words and cells. Single rules come with hand-made fields; the
 * choice of the firing cell and the policy as a whole are also compared with plain counterparts on
 * random ones, where the number of random draws has to match too.
 */
#include "game/battle/Tactics.h"

#include "Arena.h"
#include "PlainAi.h"
#include "PlainRoad.h"

namespace {

using testing::ElementsAre;

/// The first enemy decides.
class Ai : public Arena {
protected:
    static Rw& self() { return *Main::mc_arr.front(); }
    static Rw& hero(int i) { return *Main::p_arr.at(i); }

    static std::string at(Cell cell) { return cat(" ", cell.row, ",", cell.col); }

    static std::string describe(const Decision& d) {
        // The words are indexed by the kind of decision and by the facing, so both lists follow
        // the order of their enums. An area without a cell is told by its facing instead.
        std::string words = std::array{"pass", "support", "area", "attack", "walk"}[d.kind];
        if (d.cell) words += at(*d.cell);
        if (d.kind == Decision::Area && !d.cell) {
            words += std::array{" up", " down", " left", " right"}[static_cast<int>(d.facing)];
        }
        if (d.target) words += (d.cell ? " for" : "") + at(d.target->cell());
        return words;
    }

    static std::string decision() { return describe(Tactics(self(), SideEnemy).decide()); }
};

TEST_F(Ai, EveryOrderActsItsOwnWay) {
    // The hero stands next to it, a walk away, out of reach, and in sight beyond a chasm.
    const Sketch fields[] = {{"21......"}, {"2..1...."}, {"2......1"}, {"2X1....."}};
    struct Case {
        AiMoveCode move;
        AiAttackCode attack;
        std::array<const char*, 4> does;
    };
    const Case cases[] = {
        {AiHold, AiAttackNone, {"pass", "pass", "pass", "pass"}},
        {AiHold, AiAttackSeek, {"attack 0,1", "walk 0,2 for 0,3", "pass", "attack 0,2"}},
        {AiHold, AiAttackAfterMove, {"pass", "pass", "pass", "pass"}},
        {AiHold, AiAttackIfBlocked, {"pass", "pass", "pass", "pass"}},
        {AiHold, AiAttackInPlace, {"attack 0,1", "pass", "pass", "attack 0,2"}},
        {AiMove, AiAttackNone, {"pass", "walk 0,2", "walk 0,3", "pass"}},
        {AiMove, AiAttackSeek, {"attack 0,1", "walk 0,2 for 0,3", "walk 0,3", "attack 0,2"}},
        {AiMove, AiAttackAfterMove, {"pass", "walk 0,2", "walk 0,3", "pass"}},
        {AiMove, AiAttackIfBlocked, {"attack 0,1", "walk 0,2", "walk 0,3", "attack 0,2"}},
        {AiMove, AiAttackInPlace, {"pass", "pass", "pass", "pass"}},
    };
    for (const Case& each : cases) {
        for (size_t field = 0; field < std::size(fields); ++field) {
            lay(fields[field]);
            // This second row strikes at exactly two cells and not after a walk. It is what hits
            // the hero beyond the chasm, whereas a neighbour is left to the first row.
            self().wp.push_back(standing(weapon({2, 2})));
            // Under AiAttackIfBlocked the attack comes only where the same field gives a pass to
            // plain walking: next to the hero and at the chasm. AiMove with AiAttackInPlace passes
            // everywhere, as that order strikes only on hold.
            self().obey({each.move, each.attack});
            EXPECT_EQ(decision(), each.does[field]) << +each.move << "/" << +each.attack;
        }
    }
}

TEST_F(Ai, PassesWhenDeceivedOrWithoutAGoal) {
    lay({"2.2"});
    EXPECT_EQ(decision(), "pass");
    lay({"21."});
    self().now_js = {SkillDecoy};
    EXPECT_EQ(decision(), "pass");
}

TEST_F(Ai, StrikesThePreferredTargetOrElseTheWeakest) {
    // All four neighbours are hostile and equally strong at first, so the order of the sides
    // decides, and the player's first unit is struck.
    lay({".1.", "124", ".3."});
    self().ai_attack = AiAttackInPlace;
    self().ai_move = AiHold;
    EXPECT_EQ(decision(), "attack 0,1");
    Main::mmc_arr[0]->hp = 8000;
    EXPECT_EQ(decision(), "attack 1,2");
    Main::pp_arr[0]->index = 9;
    // Nobody has index 30, so the second aim counts. It names the player's side while the unit is
    // an ally, which shows that index alone is matched.
    self().attack_aim = {{SidePlayer, 30}, {SidePlayer, 9}};
    EXPECT_EQ(decision(), "attack 2,1");
}

TEST_F(Ai, TakesTheFirstWeaponThatKillsAndDrawsOnlyForThoseItWeighs) {
    lay({"21"});
    self().wp = {weapon({1, 1}, 1000), weapon({2, 3}, 5000), weapon({1, 2}, 2000),
                 weapon({1, 1}, 3000), weapon({1, 1}, 4000)};
    self().wp[4].wpAmmo = Ammo{0, 5};
    // Rows 0, 2 and 3 reach the hero; row 1 is too long and row 4 has no ammunition. At 900 hp the
    // first forecast kills, at 1500 the second, and at 9000 none does, so the last reaching row
    // stays after three. A forecast takes four draws.
    for (const auto& [hp, row, forecasts] : {std::array{900, 0, 1}, {1500, 2, 2}, {9000, 3, 3}}) {
        const Draws draws({});
        hero(0).hp = hp;
        ASSERT_TRUE(canBeat(self(), hero(0)));
        EXPECT_EQ(self().now_w, row);
        EXPECT_EQ(draws.made(), 4 * forecasts);
        EXPECT_THAT(Main::fj_arr, ElementsAre(0, 2, 3));
    }
}

TEST_F(Ai, LeavesATargetInRangeOnlyForAKillOrAStrongerWeapon) {
    struct Case {
        int nearHp, farHp, bowPower;
        const char* does;
    };
    // The bow strikes the near hero in place, and the first row needs a walk. The second case
    // walks for a kill, the third stays because the bow is stronger, and the fourth leaves a
    // weaker bow for a weaker target. In the last the near hero is itself the weakest, so the unit
    // walks up to it with the stronger row.
    const Case cases[] = {
        {900, 500, 1000, "attack 0,0"},  // The bow kills.
        {5000, 500, 2000, "walk 0,4 for 0,5"}, {5000, 4000, 2000, "attack 0,0"},
        {5000, 4000, 500, "walk 0,4 for 0,5"}, {5000, 6000, 500, "walk 0,1 for 0,0"},
    };
    for (const Case& each : cases) {
        lay({"1.2..1"});
        self().wp.push_back(standing(weapon({2, 2}, each.bowPower)));
        hero(0).hp = each.nearHp;
        hero(1).hp = each.farHp;
        EXPECT_EQ(decision(), each.does);
        // The row has to belong to the decision taken, although both rows were weighed on the way.
        EXPECT_EQ(self().now_w, std::string_view(each.does).starts_with("walk") ? 0 : 1);
    }
}

TEST_F(Ai, FiresFromTheCellThatAPathSearchFromEachWouldChoose) {
    std::mt19937 dice(11);
    int walks = 0;
    for (int round = 0; round < 300; ++round) {
        Sketch sketch = randomSketch(dice, 9, 9);
        sketch[1][1] = sketch[4][3] = '2';
        lay(sketch);
        // From 1,1 the target is at least six cells away and the range ends at four, so an attack
        // in place cannot come up and a cell in the decision means a walk.
        const Cell target{4 + int(dice() % 3), 4 + int(dice() % 3)};
        put(SidePlayer, target);
        const Range range{1 + int(dice() % 2), 2 + int(dice() % 3)};
        self().wp = {weapon(range)};
        self().speed = 7;
        self().fly = dice() % 3 == 0;
        self().ai_move = AiHold;

        const auto inRange = [range](size_t steps) {
            return int(steps) >= range.min && int(steps) <= range.max;
        };
        const MoveRange moves = moveRangeOf(self());
        // Overwritten at every cell that fits, so it ends up as the last one in the order of
        // moves.nd, which is the tie-break expected of the AI.
        std::optional<Cell> last;
        for (const Cell cell : moves.nd) {
            if (Main::occupant(cell) != SideNone || !inRange(distance(cell, target))) continue;
            if (inRange(plainRoad(Main::mapArr, self().fly, cell, target).size())) last = cell;
        }
        // A target that the fringe of the walk range does not touch is not weighed at all, even if
        // some cell would fit by distance and road.
        if (!withFringe(Main::mapArr, moves, range.max).touches(target)) last.reset();
        ASSERT_EQ(Tactics(self(), SideEnemy).decide().cell, last) << "round " << round;
        walks += last.has_value();
    }
    EXPECT_GT(walks, 50);
}

TEST_F(Ai, AgreesWithThePlainPolicyOnRandomBattles) {
    std::mt19937 dice(5);
    const auto pick = [&dice](int count) { return static_cast<int>(dice() % count); };
    const auto anyPower = [&pick] { return std::array{500, 1000, 2000, 4000}[pick(4)]; };
    const auto anyRow = [&]() -> WeaponRow {
        switch (pick(9)) {
            case 0: return weapon({1, 2 + pick(3)}, anyPower(), {WeaponShape::Band, pick(2)});
            case 1:
                return weapon({1 + pick(2), 3 + pick(2)}, anyPower(),
                              {WeaponShape::Burst, 1 + pick(2)});
            case 2: return weapon({1, 2 + pick(3)}, anyPower(), {WeaponShape::WholeRange});
            case 3:
            case 4: {
                WeaponRow row = supportRow(pick(2) ? WeaponSubtype::Heal : WeaponSubtype::Supply);
                row.wpRange.max = 1 + pick(3);
                return row;
            }
            // Five of the nine draws go to special rows, the other four end here. Ammunition may
            // be 0, and a wpPp of 80 is beyond the 50 mp given below, so unusable rows turn up as
            // well.
            default: {
                const int nearest = 1 + pick(2);
                WeaponRow row = weapon({nearest, nearest + pick(3)}, anyPower());
                row.wpAfterMove = pick(2);
                if (pick(4) == 0) row.wpAmmo = Ammo{pick(3), 3};
                if (pick(6) == 0) row.wpPp = 80;
                return row;
            }
        }
    };
    std::array<int, 5> seen{};
    for (int round = 0; round < 1500; ++round) {
        const int rows = 4 + pick(7);
        const int cols = 4 + pick(7);
        Sketch sketch = randomSketch(dice, rows, cols);
        for (int i = 0, units = 2 + pick(7); i < units; ++i)
            sketch[pick(rows)][pick(cols)] = "1234"[pick(4)];
        lay(sketch);
        const Units everyone = Main::everyone();
        for (size_t i = 0; i < everyone.size(); ++i) {
            Rw& unit = *everyone[i];
            // Distinct indices let an aim name one unit. It may be a friend or the unit itself,
            // which is then simply not found among the hostiles.
            unit.index = 100 + static_cast<int>(i);
            // So few values make equal hp common, which puts the order of ties to the test.
            unit.hp = std::array{300, 1200, 2500, 9000}[pick(4)];
            unit.mp = 50;
            unit.speed = 1 + pick(5);
            unit.fly = pick(4) == 0;
            unit.wp.clear();
            for (int row = 0, count = 1 + pick(4); row < count; ++row) unit.wp.push_back(anyRow());
            unit.obey({pick(2) ? AiMove : AiHold, static_cast<AiAttackCode>(pick(5))});
            if (pick(3) == 0) unit.move_aim = {{pick(rows), pick(cols)}, {pick(rows), pick(cols)}};
            if (pick(3) == 0) unit.attack_aim = {{SideNone, 100 + pick(std::ssize(everyone))}};
        }
        Rw& self = *everyone[pick(std::ssize(everyone))];
        const auto outcome = [&self](const Decision& decision, const Draws& draws) {
            // The row is compared only for decisions with a target. Otherwise -1 stands in for it,
            // because now_w may still hold a row from the weighing.
            const bool armed = decision.kind != Decision::Pass && decision.target;
            return cat(describe(decision), " with ", armed ? self.now_w : -1, " after ",
                       draws.made(), " draws");
        };
        for (const bool walked : {false, true}) {
            const auto play = [&](auto&& mind) {
                // Each mind gets a fresh count of draws, so a forecast too many or too few shows
                // even when the decisions agree.
                const Draws draws({});
                const Decision decision = walked ? mind.decideAfterWalk() : mind.decide();
                // Both minds add to the count, so when they agree a kind of decision needs 26
                // rounds to pass the 50 asked for below.
                if (!walked) ++seen[decision.kind];
                return outcome(decision, draws);
            };
            const std::string plain = play(PlainAi(self, self.zu_name));
            ASSERT_EQ(play(Tactics(self, self.zu_name)), plain)
                << testing::PrintToString(sketch) << " in round " << round << ", unit "
                << self.index << (walked ? " after its walk" : "");
        }
    }
    EXPECT_THAT(seen, testing::Each(testing::Gt(50))) << "every kind of decision was weighed";
}

TEST_F(Ai, SupportsTheNeediestFriendWithItsLastSupportRow) {
    lay({"2222.2", "1....."});
    self().wp = {supportRow(WeaponSubtype::Supply), supportRow(WeaponSubtype::Heal),
                 weapon({1, 1})};
    Main::mc_arr[1]->wp[0].wpAmmo = Ammo{1, 5};
    // A friend lacks ammunition, but the healing row is the last support row and nobody is hurt.
    // The supply row is not tried in its stead, and the unit attacks.
    EXPECT_EQ(decision(), "attack 1,0");
    Main::mc_arr[2]->hp -= 100;
    Main::mc_arr[3]->hp -= 100;
    Main::mc_arr[4]->hp -= 500;
    // The friend at 0,5 has lost more but is out of reach, so a loss of 100 is enough for the one
    // at 0,2.
    EXPECT_EQ(decision(), "support 0,2");
    // One mp too dear, the healing row drops out, and the supply row becomes the last usable one.
    self().wp[1].wpPp = self().mp + 1;
    EXPECT_EQ(decision(), "support 0,1");
}

TEST_F(Ai, KeepsABandForACrowdUnlessItHasNothingElse) {
    // Upwards and to the left the band strikes one hero, to the right two. The crowd decides until
    // the hero above is preferred, who then outweighs it alone.
    lay({"...1...", ".......", "1..2.11"});
    const WeaponRow band = weapon({1, 5}, 1000, {WeaponShape::Band, 0});
    self().obey({AiHold, AiAttackInPlace});
    self().wp.push_back(band);
    EXPECT_EQ(decision(), "area right");
    hero(0).index = 9;
    self().attack_aim = {{SidePlayer, 9}};
    EXPECT_EQ(decision(), "area up");

    self().attack_aim.clear();
    // This takes away the outermost hero on the right, so no facing strikes more than one.
    Main::p_arr.pop_back();
    EXPECT_EQ(decision(), "pass");
    // With the band as the only weapon a single hero is enough, and the facing with the lowest hp
    // is taken.
    self().wp = {band};
    hero(1).hp = 8000;
    EXPECT_EQ(decision(), "area left");
}

TEST_F(Ai, CentresABurstOnTheWeakestInRangeWhateverStandsNear) {
    // The hero with 100 hp is seven cells away and out of range, so the one with 5000 is the
    // weakest that counts. The unit's friend right beside that hero does not put it off.
    lay({"2.1.12.1"});
    self().wp.push_back(weapon({2, 4}, 1000, {WeaponShape::Burst, 2}));
    hero(1).hp = 5000;
    hero(2).hp = 100;
    EXPECT_EQ(decision(), "area 0,4");
    EXPECT_EQ(self().now_w, 1);
}

TEST_F(Ai, WalksAsNearToItsGoalAsItCan) {
    struct Case {
        const char* rule;
        Sketch field;
        std::vector<MoveAim> aims;
        const char* does;
    };
    // The two cases about sides turn on the order left, right, up, down around the hero. With the
    // unit on the left its own cell comes up first and it stays; with the unit below, the free
    // cell on the left is found before.
    const Case cases[] = {
        {"around a wall", {"2#1", ".#.", "..."}, {}, "walk 2,1"},
        {"beside a friend on the road", {"2..2..1", "......."}, {}, "walk 0,2"},
        {"not from the side that is looked at first", {"...", "21."}, {}, "pass"},
        {"but from any other", {".1.", ".2."}, {}, "walk 0,0"},
        {"to the nearest goal cell", {"..2....1"}, {{0, 6}, {0, 0}}, "walk 0,0"},
        {"that no friend has taken", {"2..2...1"}, {{0, 3}, {0, 6}}, "walk 0,2"},
        {"and stays there", {"..2....1"}, {{0, 4}, {0, 2}}, "pass"},
    };
    for (const Case& each : cases) {
        lay(each.field);
        self().ai_attack = AiAttackNone;
        self().move_aim = each.aims;
        EXPECT_EQ(decision(), each.does) << each.rule;
    }
}

TEST_F(Ai, AfterAWalkUsesOnlyWeaponsThatAllowIt) {
    lay({"2.1"});
    // The standing row would reach the hero two cells away but is barred after a walk. Only when
    // the first row is lengthened to two is there an attack.
    self().wp.push_back(standing(weapon({1, 2})));
    EXPECT_EQ(describe(Tactics(self(), SideEnemy).decideAfterWalk()), "pass");
    self().wp[0].wpRange.max = 2;
    EXPECT_EQ(describe(Tactics(self(), SideEnemy).decideAfterWalk()), "attack 0,2");
    EXPECT_EQ(self().now_w, 0);
}

}  // namespace
