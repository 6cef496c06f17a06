/*
 * Plays one exchange between two units: a blow with its possible counter, or a heal or resupply.
 * The constructor starts it, startAnimation settles whether the blow is dodged, f_change applies
 * the effect, and endExchange either turns the roles round for the counter or closes the scene.
 * The field turn decides whom actor and receiver return, so the same steps serve both blows.
 */
#include "game/BeatMC.h"

#include "game/Main.h"
#include "game/Sounds.h"

namespace {

constexpr double kDimmed = 0.2;
constexpr int kDeathWaitMs = 20;
constexpr int kDefaultAnimation = 1;
constexpr Color kHelpText = 0x9CF58A;

}  // namespace

BeatMC::BeatMC(Rw& striker, Rw& struck) : FightScene("BeatMC", striker), mc(&struck) {
    f_duiqi(striker, struck);
    if (striker.weapon().isSupport()) {
        playExchange();
        showCaption(striker, striker.weapon().subtype == WeaponSubtype::Heal ? "医治" : "补给",
                    kHelpText);
    } else {
        f_black(kDimmed);
        playCutIn(striker, "zd1");
    }
}

// Expects hp as it is after the blow. With t_hp 1000, a blow of 30 is a scratch (at most 40), so
// 600 left gives t_lh; after a blow of 100 that takes 800, so 600 left gives t_mh and 150 gives
// t_hh.
const std::vector<std::string>& BeatMC::linesAfter(const Rw& struck, int damage) {
    if (struck.zt == UnitDead) return struck.t_die;
    if (damage == 0) return struck.t_hb;
    const auto hasLeft = [&struck](double share) { return struck.hp >= share * struck.t_hp; };
    const bool scratch = damage <= 0.04 * struck.t_hp;
    if (hasLeft(scratch ? 0.5 : 0.8)) return struck.t_lh;
    return hasLeft(0.2) ? struck.t_mh : struck.t_hh;
}

Ref<Attack_MC> BeatMC::startAnimation() {
    actor().showPose("攻击", &receiver());
    // Rolled once and kept, so that the animation and the strike in f_change agree on the outcome.
    escape_ = actor().rollEscape(receiver());
    return make<Attack_MC>(actor(), receiver(), actor().weapon().wpAnim.value_or(kDefaultAnimation),
                           !escape_);
}

void BeatMC::f_change() {
    Rw& from = actor();
    Rw& to = receiver();
    // Comes before the strike, heal or resupply, while the unit is still unchanged.
    if (from.zu_name == SidePlayer) noteBefore(from);

    if (!from.weapon().isSupport()) {
        const int damage = strike(from, to, escape_);
        from.sub_js(SkillPeriod::Attack);
        to.showDialogue(linesAfter(to, damage));
        return;
    }
    if (from.weapon().subtype == WeaponSubtype::Heal) {
        showText(to, cat(from.f_yizhi(to)), kHelpText, "help");
    } else {
        from.f_buji(to);
        showText(to, "装填完毕", kHelpText, "help");
    }
    Sounds::f_sound("恢复");
}

void BeatMC::endExchange() {
    // Since turn is then Counter, a counter is never answered by another.
    if (turn == FirstBlow && mc->zt == UnitAlive && mc->fanji == Response::Counter) {
        return startCounter();
    }
    standDown(*pl);
    standDown(*mc);
    // Only the receiver of the last blow is checked: had the defender fallen to the first, there
    // would have been no counter.
    if (!removeFallen(receiver(), kDeathWaitMs)) finish();
}

void BeatMC::startCounter() {
    // Set first, because actor and receiver depend on it.
    turn = Counter;
    pl->zt = UnitAlive;
    mc->zt = UnitStriking;
    f_duiqi(*pl, *mc);
    f_black(kDimmed);
    moveTo(Main::centre(mc->cell()));
    playCutIn(*mc, "zd2");
}

void BeatMC::finish() {
    hideTalk();
    f_black(1);
    Main::finishAction(*pl);
    // A surviving unit of the player's gets the report, as striker or as the one that countered;
    // the flag tells whether its opponent died.
    if (Main::turn == SidePlayer && pl->zt != UnitDead) {
        getInfo(pl.get(), mc->zt == UnitDead);
    } else if (turn == Counter && mc->zu_name == SidePlayer && mc->zt != UnitDead) {
        getInfo(mc.get(), pl->zt == UnitDead);
    } else {
        getInfo(nullptr, false);
    }
}

/// Dims all but the two fighters, and shows again one that its animation hid.
void BeatMC::f_black(double othersAlpha) const {
    Main::map->alpha = othersAlpha;
    for (const auto& unit : Main::everyone()) unit->alpha = othersAlpha;
    pl->alpha = mc->alpha = 1;
}
