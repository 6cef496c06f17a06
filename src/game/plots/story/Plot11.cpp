// Stage 11: the militia's camp again, from the front and across the lake. The ambush and the alarm
// each come once, in either order.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"
#include "game/plots/story/MilitiaCamp.h"

namespace {

using namespace cast;

/// The lake's first row.
constexpr int kShoreline = 39;

// Two triggers, a crossing of the lake and a wound to Yuezheng, may come in either order, and aim
// remembers which came first. f_aim() picks the event from that memory, and aimPlot() maps both
// variants of an event to one script. beforePlot() and afterPlot() bracket the battle by changing
// who rests.
class Plot11 final : public Plot {
public:
    Plot11() : Plot(11, "Plot11") {
        maxRw = 10;
        tianQi = TimeOfDay::Dusk;
        build();
    }

private:
    enum Event {
        Ambush = 0,
        Won = 1,
        Lost = 2,
        Alarm = 3,
        AmbushAfterAlarm = 4,
        AlarmAfterAmbush = 5
    };
    // Both the index into man and the value that changeAI() expects in a unit's group, so the two
    // must move together.
    static constexpr int kRearParty = 6;

    void setGroups() override {
        std::vector<Squad> front = militia::sentries(17, 18);
        front.push_back({Yuezheng, {.level = 21, .dq = 120}, {militia::kYuezhengsPost}});
        front.push_back({Feisun, {.level = 20, .dq = 120}, {militia::kFeisunsPost}});

        // clang-format off
        man[0] = troops(SideEnemy, front, kHold);
        man[1] = troops(SideEnemy, {militia::battery(18)}, kHold);
        man[2] = troops(SideEnemy, {
            {Commando, lv(19), {{41, 2}, {41, 7}, {41, 12}, {41, 17},
                                {41, 22}, {41, 27}, {41, 32}, {41, 37}}},
        });
        man[3] = deploySlots({{57, 19}, {57, 21}, {59, 17}, {59, 19}, {59, 21}});
        man[4] = troops(SidePlayer, {
            {Yunche,  lv(1), {{2, 19}}},
            {Xiaoman, lv(1), {{1, 17}}},
            {Zhuguo,  lv(1), {{1, 21}}},
        });
        man[5] = troops(SideEnemy, {
            {Medic, lv(17), {{15, 17}, {15, 21}, {14, 6}, {14, 32}, {26, 16}, {26, 23}}},
        }, kStandFast);
        man[kRearParty] = troops(SidePlayer, {
            {Danruo, lv(1), {{55, 19}}},
            {Dundun, lv(1), {{57, 17}}},
        });
        // clang-format on
    }

    void setBox() override { box = {moneyBox({48, 20}, 5000), gemBox({20, 0})}; }
    void getMan() override { place({0, 1, 5}); }

    bool f_aim() override {
        // Ahead of the alarm, so a blow that fells Yuezheng outright wins at once.
        if (isBeaten(Yuezheng)) return fire(Won);
        if (partyIsLost()) return fire(Lost);
        // If both triggers hold in one check, the ambush goes first, and the alarm follows from a
        // later check as AlarmAfterAmbush.
        if (aim == NoEvent && changeAI()) return fire(Ambush);
        if (aim == Alarm && changeAI()) return fire(AmbushAfterAlarm);
        if (aim == NoEvent && isHurt(Yuezheng)) return fire(Alarm);
        if (aim == Ambush && isHurt(Yuezheng)) return fire(AlarmAfterAmbush);
        return false;
    }

    /// Whether the ambush is to be sprung: someone from the southern shore has crossed the lake.
    static bool changeAI() {
        // The trio of group 4 starts in rows 1 and 2, already north of the lake, so without the
        // group test it would spring the ambush at once. For the others row 39 does not count and
        // row 38 does.
        return anyOf(Main::p_arr, [](const auto& unit) {
            const bool fromTheShore = unit->group == kRearParty || unit->group == kDeploySlots;
            return fromTheShore && unit->py < kShoreline;
        });
    }

    void aimPlot() override {
        if (aim == Ambush || aim == AmbushAfterAlarm) return queue("ambush");
        if (aim == Alarm || aim == AlarmAfterAmbush) return queue("alarm");
        Plot::aimPlot();
    }

    /// 阿跃 stays behind to look after 星遥.
    void beforePlot() override {
        setResting(Ayue, true);
        Plot::beforePlot();
    }

    void afterPlot() override {
        setResting(Ayue, false);
        // Stage 10 adds her with ztt at 0; here she is released along with Ayue.
        setResting(Xingyao, false);
        Plot::afterPlot();
    }

    static void setResting(Character who, bool resting) {
        // A member missing from t_rw is skipped.
        if (Rw* member = search_Rw(who, Rw::t_rw)) member->ztt = resting ? 0 : 1;
    }
};

}  // namespace

Ref<Plot> makePlot11() { return make<Plot11>(); }
