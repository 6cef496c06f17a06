#include "game/fight/MapBeatMC.h"

#include <algorithm>

#include "game/Main.h"

namespace {

/// Long enough to read the last words, which an area attack shows only after the blow's text.
constexpr int kDeathWaitMs = 1000;
constexpr int kDefaultBurstAnimation = 4;
constexpr int kDefaultAnimation = 6;

}  // namespace

MapBeatMC::MapBeatMC(Rw& striker, Units targets, std::optional<Cell> burstCentre)
    : FightScene("MapBeatMC", striker), arr(std::move(targets)), center(burstCentre) {
    if (!arr.empty() && striker.weapon().wpMap.kind != WeaponShape::WholeRange) {
        f_duiqi(striker, *arr.front());
    }
    noteBefore(striker);
    playCutIn(striker, "zd1");
}

Ref<Attack_MC> MapBeatMC::startAnimation() {
    Main::mustClearQu = true;
    // Each target's chance is rolled in its own turn, after the one before it has been resolved;
    // only the first's turn comes before the blast lands, as nothing draws in between. So a blast
    // at one target who gets away is not heard landing, and any other is heard on the ground.
    if (!arr.empty()) firstEscape_ = escapeOf(*arr.front());
    const bool lands = arr.size() != 1 || !firstEscape_;
    const int fallback = center ? kDefaultBurstAnimation : kDefaultAnimation;
    return make<Attack_MC>(*pl, center, pl->weapon().wpAnim.value_or(fallback), lands);
}

Rw::Escape MapBeatMC::escapeOf(const Rw& target) {
    pl->getMzl(target);
    return pl->rollEscape(target);
}

void MapBeatMC::f_change() {
    if (arr.empty()) {
        endAction();
        Main::zt = BattleIdle;
        return dismiss();
    }
    Rw& target = *arr[n];
    strike(*pl, target, n == 0 ? firstEscape_ : escapeOf(target));
}

void MapBeatMC::endExchange() {
    Rw& target = *arr[n];
    if (removeFallen(target, kDeathWaitMs)) return target.showDialogue(target.t_die);
    Main::showManZt(target);
    if (n + 1 == arr.size()) return finish();
    ++n;
    playFrom("change");
}

void MapBeatMC::endAction() {
    Main::finishAction(*pl);
    standDown(*pl);
}

void MapBeatMC::finish() {
    endAction();
    pl->sub_js(SkillPeriod::Attack);
    const bool dropped = std::any_of(arr.begin(), arr.end(), [](const Ref<Rw>& target) {
        return target->zt == UnitDead && !target->zlp.empty();
    });
    getInfo(Main::turn == SidePlayer ? pl.get() : nullptr, dropped);
}
