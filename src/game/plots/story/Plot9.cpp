// Stage 9: 朱果 comes home to 双叶镇. The first of her cursed sisters whom she calls to will follow
// the party once the battle is won.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

constexpr Character kSisters[] = {Yingzhu, Yingyu, Xuemei};
// `f_aim` reports the win only when it finds none of these five. Qingning and Chengxia count too,
// although neither can be called to.
constexpr Character kCursed[] = {Yingzhu, Yingyu, Xuemei, Qingning, Chengxia};

constexpr ManStats indoors(int level) { return {.level = level, .landed = true}; }

class Plot9 final : public Plot {
public:
    Plot9() : Plot(9, "Plot9") {
        maxRw = 10;
        build();
        if (shuode.empty()) offerCalls();  // A load brings its own, with the used ones marked.
    }

private:
    enum Event { Won = 1, Lost = 2, CallToYingzhu = 3, CallToYingyu = 4, CallToXuemei = 5 };

    static void offerCalls() {
        for (const Character sister : kSisters) {
            shuode.push_back({.target = sister, .talker = Zhuguo});
        }
    }

    // Whoever is neither Yingzhu nor Yingyu counts as Xuemei. That holds because `offerCalls`
    // offers `kSisters` alone; another name there would need its own event here.
    static Event callTo(int sister) {
        return sister == Yingzhu ? CallToYingzhu : sister == Yingyu ? CallToYingyu : CallToXuemei;
    }

    void setGroups() override {
        // clang-format off
        man[0] = troops(SideEnemy, {
            {Fairy, lv(13), {{39, 45}, {39, 32}, {39, 28}, {39, 16}, {39, 12}, {39, 0},
                             {33, 0}, {33, 12}, {33, 16}, {33, 28}, {33, 32}, {33, 45},
                             {24, 0}, {24, 12}, {24, 16}, {24, 28}, {24, 32}, {24, 45},
                             {18, 0}, {18, 12}, {18, 16}, {18, 28}, {18, 32},
                             {15, 45}, {9, 45}, {3, 45}}},
        }, kHold);
        man[1] = troops(SideEnemy, {
            {BigFairy, indoors(14), {{37, 6}, {37, 22}, {37, 38}, {22, 38}, {18, 38}}},
            {Xuemei,   indoors(16), {{14, 38}}},
            {BigFairy, indoors(14), {{22, 6}, {22, 22}}},
            {Yingzhu,  indoors(16), {{7, 6}}},
            {Yingyu,   indoors(16), {{7, 22}}},
        }, kHold);
        // Unlike groups 0 and 1, this one is set up without `kHold`.
        man[2] = troops(SideEnemy, {
            {Fairy,    lv(13), {{3, 2}, {7, 1}, {11, 3}, {2, 25}, {7, 27}, {11, 25}}},
            {Fairy,    lv(13), {{5, 14}, {7, 16}, {9, 14}, {7, 12}}},
            {Chengxia, lv(17), {{7, 14}}},
            {Fairy,    lv(13), {{4, 36}, {2, 38}, {4, 40}, {6, 38}}},
            {Qingning, lv(17), {{4, 38}}},
        });
        man[3] = deploySlots({{46, 13}, {46, 15}, {48, 12}, {48, 14}, {48, 16},
                              {46, 29}, {46, 31}, {48, 28}, {48, 30}, {48, 32}});
        man[4] = troops(SidePlayer, {
            {Jingzhe, lv(14), {{46, 3}}},
            {Soldier, lv(10), {{47, 1}, {47, 5}, {48, 3}}},
        });
        // clang-format on
    }

    void setBox() override { box = {moneyBox({10, 13}, 5000), gemBox({6, 40})}; }
    void getMan() override { place({0, 1}); }

    // The order settles what happens when several conditions hold at once: a win comes before a
    // loss, and either one leaves a pending call unanswered.
    bool f_aim() override {
        if (!anyOf(kCursed, [](int who) { return search_Rw(who); })) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        if (nowShuode == kNobody) return false;
        // Taking the call and clearing `nowShuode` in one step keeps the same call from firing
        // again at the next check.
        const int sister = std::exchange(nowShuode, kNobody);
        winOverIfFirst(sister);
        return fire(callTo(sister));
    }

    /// She is in the roster from now on, but fights on until she is beaten. `re` marks the deed.
    static void winOverIfFirst(int sister) {
        // `re` holds nothing until the first call, then an empty list. If Yingyu is called first
        // and Xuemei second, Yingyu joins, and the second call returns here, though `f_aim` still
        // fires Xuemei's event.
        if (!std::holds_alternative<std::monostate>(re)) return;
        re = std::vector<int>{};
        // The roster gets the very unit that stands on the map, not a new one.
        if (Rw* unit = search_Rw(sister, Main::mc_arr)) Rw::t_rw.push_back(unit);
    }

    void afterPlot() override {
        Plot::afterPlot();
        // `winOverIfFirst` lets in one sister at most, so the first one found picks the scene:
        // Yingyu is character 21, which gives "closing21". If none was won over, no closing scene
        // is queued here.
        for (const int sister : kSisters) {
            if (search_Rw(sister, Rw::t_rw)) return queue(cat("closing", sister));
        }
    }
};

}  // namespace

Ref<Plot> makePlot9() { return make<Plot9>(); }
