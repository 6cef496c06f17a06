/*
 * Loads slots that the game did not write itself, and expects each to be either refused or
 * playable. `OutsideInput` breaks a sound slot in one chosen way per case and checks that neither
 * the battle under way nor the store has changed. `Mutation` changes slots at random instead, and
 * plays those that are accepted through to the camp or the title. Both start from the slot of a
 * battle just entered, and rely on `refusalOf` giving an empty text when a load succeeds.
 */
#include <random>

#include "game/table/Tips.h"
#include "save/SaveTest.h"

namespace {

using Place = Json::json_pointer;

class OutsideInput : public SaveTest {
protected:
    /// Each edit is a place and its new value.
    using Edits = std::vector<std::pair<std::string, Json>>;

    // Takes the slot by value, so the caller's stays as it was. Assigning through a pointer
    // creates what is not there: a place past the end of an array first fills the gap with nulls.
    static Json edited(Json slot, const Edits& edits) {
        for (const auto& [place, value] : edits) slot[Place(place)] = value;
        return slot;
    }

    // The edits of one case are applied together to the same sound slot. The game is compared
    // after each refusal, and the first difference ends the loop, since later cases would start
    // from a changed battle.
    void expectRefused(const std::vector<Edits>& cases) {
        const Json slot = slotNow();
        const std::string storeBefore = store.texts.at("slg");
        for (const Edits& edits : cases) {
            SCOPED_TRACE(edits.front().first);
            EXPECT_EQ(refusalOf(edited(slot, edits).dump()), "无法读取档案8\n档案已损坏");
            ASSERT_EQ(Json::diff(slot, slotNow()).dump(), "[]");
        }
        EXPECT_EQ(store.texts.at("slg"), storeBefore);
        EXPECT_TRUE(playersMove());
    }

    /// Until the player may move again, or the battle is over.
    void playOn() {
        proceedUntil([] { return playersMove() || Game::zt != SceneBattle; });
    }

    void playARound() {
        if (Game::zt != SceneBattle) return;
        if (Game::mota) {
            // In a dungeon a round is one step: the walker is sent to the cell below. The party
            // must not be empty here.
            const Cell walker = Main::p_arr.front()->cell();
            game.cell({walker.row + 1, walker.col});
            return game.frames(20);
        }
        make<Tips>(Tips::AutoBattle);
        tap("Tips.tt");
        playOn();
    }
};

TEST_F(OutsideInput, AnUnsoundSlotIsRefusedAndChangesNothing) {
    toBattle(3);
    const Json slot = slotNow();
    // Some cases break a single value by type, range or fraction; others are sound alone and clash
    // with the rest of the slot, such as a unit listed twice. Putting an enemy on an ally's cell
    // takes two edits, as row and column must both match.
    expectRefused({
        {{"/money", "10000"}},
        {{"/money", 1e12}},
        {{"/round", 1.5}},
        {{"/fb", 0}},
        {{"/gameStage", 14}},
        {{"/gameStage", 1}},  // A smaller map.
        {{"/mota", true}},
        {{"/nowPage", 1}},
        {{"/leaderJob", 5}},
        {{"/cl", {1, 2, 3}}},
        {{"/aim_done/20", 1}},
        {{"/all_zb/3/4", 4}},
        {{"/box/0/0", {0, 500, 0}}},
        {{"/box/0/2", {30}}},
        {{"/key", nullptr}},
        {{"/s_dm/0", {2, 3, "p_arr", 1, 1, 1, 0}}},
        {{"/s_dm/0", {1, 3, "p_arr", 1, 90, 1, 0}}},
        {{"/t_rw/0/index", 33}},
        {{"/t_rw/0/px", -1}},
        {{"/t_rw/0/zb/1", 500}},
        {{"/pl/1", slot["pl"][0]}},
        {{"/mc/0/index", 41}},
        {{"/mc/0/bianShen", 2}},
        {{"/mc/0/py", 90}},
        {{"/mc/0/px", slot["pl"][0]["px"]}, {"/mc/0/py", slot["pl"][0]["py"]}},
        {{"/mc/0/zb/0", 30}},
        {{"/mc/0/now_js", {20}}},
        {{"/mc/0/heihua", -1}},
        {{"/mc/0/move_aim", {{90, 0}}}},
        {{"/mc/0/wp", Json::array()}},
        {{"/mc/0/wp/0/1", ""}},
        {{"/mc/0/wp/0/10", 68}},
        {{"/mc/0/level", 2'000'000'000}},
        {{"/ss/t_rw", Json::array()}},
        {{"/ss/fb", true}},
        {{"/ss/money", nullptr}},
    });
    for (const char* text : {"", "{", "[]"}) EXPECT_NE(refusalOf(text), "");
}

// These rules depend on the kind of battle. An empty `pl` is refused here, while a story battle
// accepts it and goes on to the game over, as the next test shows.
TEST_F(OutsideInput, ADungeonNeedsItsWalkerPartyAndPages) {
    toCamp(4);
    enterSideStage(2);
    expectRefused({
        {{"/pl", Json::array()}},
        {{"/sp_arr", Json::array()}},
        {{"/sp_arr/0", 40}},
        {{"/mota", false}},
        {{"/nowPage", 4}},
        {{"/mc/0/page", 4}},
        {{"/lock/0/0/0", 27}},
    });
}

TEST_F(OutsideInput, ASlotEditedByHandIsPlayed) {
    toBattle(1);
    Json slot = slotNow();
    Json ally = unitJson(*Rw::create(9));  // Never placed, so on no side.
    ally["px"] = ally["py"] = 12;
    slot["pp"].push_back(ally);
    // A level of 99.0 has to load because its fraction is zero, unlike the round of 1.5 that is
    // refused above.
    slot["t_rw"][0].update({{"level", 99.0}, {"hp", 999'999}, {"dq", 999}, {"b_speed", 99}});
    for (Json& weapon : slot["t_rw"][0]["wp"]) weapon[1] = 99'999;
    slot["money"] = 999'999'999;
    slot["remark"] = "a key that the format does not know";
    load(slot);
    playARound();
    EXPECT_EQ(Main::round, 2);
    EXPECT_GT(Game::kill, 0);

    // With nobody left to move, the battle must end by itself instead of waiting for the player.
    load(edited(slot, {{"/pl", Json::array()}}));
    proceedUntil([] { return shown("GameOver"); });
}

/// Changes slots at random. `--gtest_random_seed=N` tries other changes.
class Mutation : public OutsideInput {
protected:
    void tryMutantsOf(const Json& slot, int count) {
        int played = 0;
        for (int i = 0; i < count; ++i) {
            Json mutant = slot;
            // Three mutants in four get one change, the fourth kind three.
            for (int changes = below(4) ? 1 : 3; changes > 0; --changes) mutate(mutant);
            SCOPED_TRACE(Json::diff(slot, mutant).dump().substr(0, 2000));
            // An accepted mutant is already loaded at this point, so play goes on from it. A
            // refused one leaves the game as the previous mutant's `finish` left it.
            if (!refusalOf(mutant.dump()).empty()) continue;
            ++played;
            ASSERT_NO_THROW(playOn(); playARound(); finish());
        }
        // Guards the test itself: if all mutants were refused, or none, one half of the promise
        // would go untested. Of 40, between 1 and 39 must load.
        EXPECT_GT(played, 0);
        EXPECT_LT(played, count);
    }

private:
    // Gives 0 to `count` - 1. `count` must not be 0, so nothing may be drawn from an empty
    // container.
    int below(size_t count) { return static_cast<int>(random_() % count); }

    /// Wins the battle or gives it up, and goes on to the camp or the title.
    void finish() {
        // `||` binds before `?:`, so a dungeon is always given up, and any other battle is won or
        // given up by the toss of a coin.
        if (Game::zt == SceneBattle) (Game::mota || below(2) ? Main::back : Main::testWin) = true;
        proceedUntil([] { return Game::zt == SceneCamp || Game::zt == SceneTitle; });
        while (shown("GameOver")) game.click({400, 250});
        game.frames(2);
    }

    /// Walks down from the top, so that a key of the slot is not drowned by the many of its units.
    void mutate(Json& slot) {
        constexpr std::array kUnitLists{"t_rw", "pl", "mc"};
        Json* parent = &slot;
        // Half of the walks start at a list of units. If an earlier change erased that list, `[]`
        // puts it back as null, and the walk ends there.
        Json* value = below(2) ? &slot[kUnitLists[below(kUnitLists.size())]] : &anyOf(slot);
        while (value->is_structured() && !value->empty() && below(8) != 0) {
            // `parent` always holds `value` directly, so it is never empty and the cases below can
            // draw from it. At each filled container the walk stops with a chance of one in eight.
            parent = std::exchange(value, &anyOf(*value));
        }
        switch (below(8)) {
            case 0: *value = oddValue(); break;
            case 1: *value = Json(anyOf(*parent)); break;
            // Erases any member of the parent, not always the one that the walk ended on.
            case 2: parent->erase(anyPlaceIn(*parent)); break;
            default: nudge(*value);
        }
    }

    Json::iterator anyPlaceIn(Json& parent) {
        return std::next(parent.begin(), below(parent.size()));
    }
    Json& anyOf(Json& parent) { return *anyPlaceIn(parent); }

    // Values of the wrong type or length, and numbers at or far past the ends of an int.
    Json oddValue() {
        const Json values = Json::parse(R"([null, "", "p_arr", "辅助", [], {}, [-1], [-1, 2], [0],
            [1, 1], true, 0.5, -2147483648, 2147483647, 1e300])");
        return values[below(values.size())];
    }

    /// Keeps the type, so that most of these get past the reader.
    void nudge(Json& value) {
        constexpr std::array kNumbers{-1, 0, 1, 2, 3, 4, 5, 7, 12, 19, 29, 40, 67, 99, 999, 9999};
        if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (!value.is_array()) {
            value = kNumbers[below(kNumbers.size())];
        } else if (value.empty()) {
            value.push_back(below(20));
        } else {
            // Doubling an element of a unit list gives two units with the same index and cell.
            below(2) ? value.push_back(Json(anyOf(value))) : value.clear();
        }
    }

    // The flag is 0 unless set, so a plain run repeats the same changes. Each test has its own
    // fixture and starts the sequence anew.
    std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(Mutation, OfAStoryBattleIsRefusedOrPlayed) {
    toBattle(1);
    tryMutantsOf(slotNow(), 40);
}

TEST_F(Mutation, OfADungeonIsRefusedOrPlayed) {
    toCamp(4);
    enterSideStage(2);
    tryMutantsOf(slotNow(), 30);
}

TEST_F(Mutation, OfTheWaveChallengeIsRefusedOrPlayed) {
    toCamp(5);
    enterSideStage(11);
    tryMutantsOf(slotNow(), 20);
}

}  // namespace
