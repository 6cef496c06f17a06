// The wave challenge: nightmares of those the party has met, drawn at random, one wave at a time.

#include "game/plots/StageKit.h"
#include "game/plots/Stages.h"

namespace {

using namespace cast;

/// What the pool gains when a story stage has been won.
struct Nightmares {
    int stage;
    std::vector<Character> singles;
    std::vector<Character> packs;
};

// clang-format off
const Nightmares kPool[] = {
    {1,  {Yunche, Ayue},                                         {Imp}},
    {2,  {Xiaoman, Dundun, Diya, Yexun, Chizhao},                {Devil, Bat}},
    {3,  {Danruo, Bailu, Jiangluo},                              {}},
    {4,  {Youwo, DemonLord},                                     {}},
    {5,  {Motai},                                                {}},
    {6,  {Qiangge},                                              {Fairy, BigFairy}},
    {7,  {Zhuguo, Shuanghua},                                    {}},
    {8,  {Tielan, Yuezheng, Feisun},                             {Soldier, Gunner}},
    {9,  {Jingzhe, Yingzhu, Yingyu, Xuemei, Qingning, Chengxia}, {}},
    {10, {Xingyao, Shade},                                       {}},
    {11, {},                                                     {Commando}},
    {12, {},                                                     {VampireBat}},
    {12, {FairyQueen},                                           {Brute, UndeadSoldier, UndeadGunner}},
};
// clang-format on

constexpr int kPackSize = 4;
constexpr Cell kAltar{4, 8};  ///< Where the first wave appears.

/// The roster's mean, rounded up.
int rosterLevel() {
    const int members = static_cast<int>(Rw::t_rw.size());
    int sum = 0;
    for (const auto& member : Rw::t_rw) sum += member->level;
    return (sum + members - 1) / members;
}

std::vector<ManGroup> gatherPool() {
    const ManStats stats{.level = rosterLevel(), .dq = Rw::kMaxMorale};
    std::vector<ManGroup> pool;
    const auto add = [&](Character who, int count) {
        pool.push_back(troops(SideEnemy, {{who, stats, std::vector(count, kAltar)}}));
    };
    for (const Nightmares& row : kPool) {
        if (row.stage > Game::nowStage) break;
        for (const Character who : row.singles) add(who, 1);
        for (const Character who : row.packs) add(who, kPackSize);
    }
    return pool;
}

std::vector<ManGroup> shuffled(std::vector<ManGroup> pool) {
    std::vector<ManGroup> drawn;
    while (!pool.empty()) {
        const auto pick = pool.begin() + randomBelow(static_cast<int>(pool.size()));
        drawn.push_back(std::move(*pick));
        pool.erase(pick);
    }
    return drawn;
}

class FB_Plot11 final : public Plot {
public:
    FB_Plot11() : Plot(kWaveChallenge, "FB_Plot11") {
        maxRw = 3;
        // After a load, `f_aim` counts up from here through the waves that are marked as done.
        aim = FirstWave;
        build();
    }

private:
    /// A wave's event is the number of its group.
    enum Event { Lost = -100, FirstWave = 4, Won = 100 };

    static int waveCount() { return em_lv + 2; }

    void setGroups() override {
        man.resize(FirstWave);
        man[kDeploySlots] = deploySlots({{14, 8}, {15, 6}, {15, 10}});
        for (ManGroup& wave : shuffled(gatherPool())) {
            const bool scattered = man.size() > FirstWave;
            for (ManRow& row : wave) {
                if (scattered) row.cell = drawCell();
                row.manAi.ai_move = randomBelow(2) == 0 ? AiHold : AiMove;
            }
            man.push_back(std::move(wave));
        }
        man.resize(FirstWave + waveCount());  // The rest of the pool sits this run out.
    }

    /// Any cell at all: whoever draws a wall enters on the nearest free one.
    Cell drawCell() const {
        return {randomBelow(static_cast<int>(map.size())),
                randomBelow(static_cast<int>(map.front().size()))};
    }

    bool f_aim() override {
        if (enemiesAreBeaten()) return fire(aim + 1 < std::ssize(man) ? aim + 1 : Won);
        if (partyIsLost()) return fire(Lost);
        return false;
    }

    void aimPlot() override {
        if (aim == Won || aim == Lost) return Plot::aimPlot();
        tt.push_back(script::AddMan{{aim}});
        const int wave = aim - FirstWave + 1;
        if (wave == waveCount()) return queue("lastWave");
        queue("wave", {wave, waveCount() - wave});
    }
};

}  // namespace

Ref<Plot> makeFB_Plot11() { return make<FB_Plot11>(); }
