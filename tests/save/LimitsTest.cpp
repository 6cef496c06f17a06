#include <climits>
#include <memory>
#include <type_traits>
#include <utility>

#include "game/plots/Plot.h"
#include "game/save/SlotFormat.h"
#include "game/save/SlotText.h"
#include "game/table/Rw_list.h"
#include "game/table/TongJi.h"
#include "save/SaveTest.h"

namespace {

using namespace slot_format;

/// Where `Stretch` puts every number of a slot.
enum class Reach { AtMin, AtMax, Below, Above };

/// Follows the format's description, as the writer and the reader do, to fill a slot with values at
/// or past every limit: each number, and each short list as long as it may be, or one longer.
/// Texts are longer than the reader takes, and their limit falls within a character.
class Stretch {
public:
    explicit Stretch(Reach reach) : reach_(reach) {}

    void object() {}
    bool row(Limits) { return true; }
    Stretch operator[](const char*) { return *this; }
    Stretch at(int) { return *this; }
    bool has(auto, bool) { return true; }

    template <class Number>
    void number(Number& value, Limits limits) {
        long long wanted = reach_ == Reach::AtMin   ? limits.min
                           : reach_ == Reach::Below ? limits.min - 1LL
                           : reach_ == Reach::AtMax ? limits.max
                                                    : limits.max + 1LL;
        // A code has no value past its own; only numbers can stray.
        if constexpr (std::is_enum_v<Number>)
            wanted = std::clamp<long long>(wanted, limits.min, limits.max);
        value =
            static_cast<Number>(static_cast<int>(std::clamp<long long>(wanted, INT_MIN, INT_MAX)));
    }
    void flag(bool& value) { value = true; }
    void text(std::string& value) {
        value = "a";
        while (value.size() <= kLongestText) value += "雾";
    }
    void word(auto&, const auto&) {}
    void unread(const auto&) {}

    void array(auto& values, auto describe) {
        for (auto& value : values) describe(*this, value);
    }
    void list(auto& values, Limits lengths, auto describe) {
        values.resize(lengthFor(lengths));
        array(values, describe);
    }
    void aims(auto& values, auto describe) { list(values, kAims, describe); }
    void flags(std::vector<bool>& values) { values.assign(kFew.max + past(), true); }

    void unless(Blank, auto& value, auto describe) { describe(*this, value.emplace()); }
    void unless(auto, auto& value, auto describe) { describe(*this, value.emplace()); }

    void flight(int& value) { number(value, {-1, 1}); }
    void lines(std::vector<std::string>& values) {
        list(values, kAimLines, [](Stretch line, std::string& value) { line.text(value); });
    }
    void shape(WeaponShape& shape) {
        shape.kind = WeaponShape::Burst;
        number(shape.size, kSteps);
    }
    /// Only the first list of marks reaches the last place, since each place is written out.
    void marks(std::set<int>& done) {
        done = {-1, 0, 2};
        if (std::exchange(*markedFarOut_, true)) return;
        done.insert({kMarkPlaces - 1, kMarkPlaces});
    }
    void note(decltype(Plot::re)& re) {
        list(re.emplace<std::vector<int>>(), kFew,
             [this](Stretch, int& value) { number(value, kEvent); });
    }

private:
    int past() const { return reach_ == Reach::Above ? 1 : 0; }
    /// Long lists are cut in the same way as short ones, and their length would only be slow.
    size_t lengthFor(Limits lengths) const {
        return lengths.max > Rw::kCharacters ? 2 : static_cast<size_t>(lengths.max + past());
    }

    Reach reach_;
    std::shared_ptr<bool> markedFarOut_ = std::make_shared<bool>(false);
};

SaveSlot stretched(Reach reach) {
    SaveSlot slot;
    slotKeys(Stretch(reach), slot);
    slot.saved = 1;
    return slot;
}

/// The reader passes over `pl_index`, which the writer takes from the units as they are, and gives
/// every slot a snapshot, empty or not.
Json comparable(std::string_view text) {
    Json json = Json::parse(text);
    json.erase("pl_index");
    json.erase("ss");
    return json;
}

TEST(SlotLimits, WhatTheWriterWritesTheReaderTakesBackWhole) {
    for (const Reach reach : {Reach::AtMin, Reach::AtMax, Reach::Below, Reach::Above}) {
        SCOPED_TRACE(static_cast<int>(reach));
        const SaveSlot slot = stretched(reach);
        const std::string written = writeSlot(slot);
        const MemorySlot read = readSlot(written);
        ASSERT_EQ(read.damage, std::nullopt);
        EXPECT_EQ(comparable(writeSlot(read.slot)), comparable(written));

        const bool high = reach == Reach::AtMax || reach == Reach::Above;
        EXPECT_EQ(read.slot.round, high ? kRounds.max : kRounds.min);
        EXPECT_EQ(read.slot.kill, high ? 99'999 : 0);
        ASSERT_FALSE(read.slot.t_rw.empty());
        EXPECT_EQ(read.slot.t_rw.back().level, high ? 9999 : 0);
        if (high) {
            EXPECT_EQ(read.slot.t_rw.size(), static_cast<size_t>(Rw::kCharacters));
            EXPECT_EQ(read.slot.t_rw.back().wp.size(), 5u);
            EXPECT_EQ(read.slot.aim_done.front(), (std::set{0, 2, kMarkPlaces - 1}));
            std::string wholeCharacters = "a";
            while (wholeCharacters.size() + 3 <= kLongestText) wholeCharacters += "雾";
            EXPECT_EQ(read.slot.nowStageName, wholeCharacters);
        }
    }
}

class SlotLimitsInPlay : public SaveTest {};

TEST_F(SlotLimitsInPlay, ABattleInItsTenThousandthRoundResumesFromItsAutosave) {
    toBattle(1);
    Main::round = 10'000;
    Game::sl->autoSave();
    reopenStore();
    make<SL_MC>(SL_MC::Load);
    EXPECT_THAT(textOf("SL_MC.b1.m"), testing::HasSubstr("第10000回合"));
    confirm(1);
    untilLoaded();
    EXPECT_EQ(Main::round, 10'000);
}

TEST_F(SlotLimitsInPlay, ABattleWonAtTheLimitsScoresAndTotalsWithinThem) {
    constexpr int kMostLoads = 1'000'000'000;  // Of one battle, that the store reads.
    constexpr int kMost = 99'999;              // Kills, and losses.
    toBattle(1);
    Json loaded(Game::num + 1, 0);
    loaded[Game::num] = kMostLoads;
    store.texts["slg"] = Json{{"num", Game::num}, {"loaded", loaded}}.dump();
    reopenStore();
    ASSERT_EQ(Game::sl->loadCount(Game::num), kMostLoads);
    Plot& plot = Main::plot();
    plot.maxRw = 7;
    plot.t_box = kFew.max;
    Main::round = kRounds.max;
    Game::die = kMost;
    const auto report = [this] {
        const auto window = make<TongJi>();
        EXPECT_EQ(textOf("TongJi.r"), cat(kRounds.max));
        const std::array figures{textOf("TongJi.s"), textOf("TongJi.ts")};
        window->dismiss();
        return figures;
    };
    const auto totals = [] {
        return std::array{Game::t_round, Game::t_kill, Game::t_die, Game::t_loaded, Game::t_score};
    };

    // Every kill, nobody sent and every box opened, on top of the highest totals.
    Game::kill = kMost;
    Rw_list::sendRw = 0;
    plot.box.clear();
    Game::t_round = Game::t_kill = Game::t_die = Game::t_loaded = kTotal.max;
    Game::t_score = kScore.max;
    EXPECT_THAT(report(),
                testing::ElementsAre(cat(100 * kMost + 500 * 7 + 200 * kFew.max), cat(kScore.max)));
    EXPECT_THAT(totals(), testing::Each(kTotal.max));

    // No kill, every unit sent and no box opened, under the lowest total.
    Game::kill = 0;
    Rw_list::sendRw = kUnits.max;
    plot.box.resize(kFew.max);
    Game::t_score = kScore.min;
    EXPECT_THAT(report(), testing::ElementsAre(cat(500 * (7 - kUnits.max)), cat(kScore.min)));

    // What the report leaves is saved as it stands.
    const MemorySlot read = readSlot(Game::sl->currentSlotJson());
    ASSERT_EQ(read.damage, std::nullopt);
    const SaveSlot& saved = read.slot;
    EXPECT_EQ(totals(), (std::array{saved.t_round, saved.t_kill, saved.t_die, saved.t_loaded,
                                    saved.t_score}));
}

}  // namespace
