/*
 * Runs an exchange as steps driven by the clip's own timeline. The cut-in comes first, while the
 * scene is invisible; its end, or a timer, leads to `f_zd`, which starts the weapon's animation
 * and puts the scene on the map. The timeline then waits on "change" until that animation is over,
 * `f_change` resolves the blow, and on the last frame `endExchange` decides what follows. `f`
 * looks at all this once a frame.
 */
#include "game/fight/FightScene.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/effect/Shake.h"
#include "game/script/TalkBox.h"
#include "game/table/ZLP.h"

namespace {

using platform::Rect;

/// A cut-in that has not reached its "end" by then is cut off.
constexpr int kCutInLimitMs = 750;

constexpr Color kCriticalText = 0xFFD23C;
constexpr Color kUnharmedText = 0xA8E4FF;
/// Between a blow's words and the figure under them.
constexpr double kGap = 2;

// The words for an outcome, by whether the blow still did damage. Empty ones add no line.
struct OutcomeWords {
    std::string_view withDamage;
    std::string_view without;
};

OutcomeWords wordsFor(HitOutcome outcome) {
    switch (outcome) {
        case HitAbsorbed: return {"减伤", "完全减伤"};
        case HitCancelled: return {"抵消失败", "抵消"};
        case HitCloneDodge: return {"", "分身"};
        case HitBlocked: return {"抵挡", "抵挡"};
        case HitMissed: return {"", "闪避"};
        case HitGuarded: return {"防御", "防御"};
        // These have no words of their own: `hitText` adds "暴击" from its flag.
        case HitNone:
        case HitCritical: break;
    }
    return {};
}

// A cancel counts only if it let nothing through; with damage left, its own words say that it
// failed.
bool wardedOff(HitOutcome outcome, int damage) {
    return damage > 0 ? outcome == HitBlocked || outcome == HitGuarded : outcome == HitCancelled;
}

bool lootGathered() {
    return !ZLP::zb.empty() ||
           std::any_of(ZLP::cl.begin(), ZLP::cl.end(), [](int count) { return count > 0; });
}

Clip& backdrop() { return Game::MC->clip("bg"); }

}  // namespace

// A critical blow of 120 that is blocked gives "暴击", "抵挡" and 120 on three lines. At 0 the figure
// and "暴击" are both left out, so a miss gives "闪避" alone.
std::string FightScene::hitText(HitOutcome outcome, int damage, bool critical) {
    const OutcomeWords words = wordsFor(outcome);
    if (damage <= 0) return std::string(words.without);
    return cat(critical ? "暴击\n" : "", words.withDamage, words.withDamage.empty() ? "" : "\n",
               damage);
}

FightScene::FightScene(std::string_view timeline, Rw& striker) : Clip(timeline), pl(&striker) {
    livesWith(*Main::MC);  // It is off the display during the first cut-in.
    ignoresPointer = true;
    striker.zt = UnitStriking;
    moveTo(Main::centre(striker.cell()));
    onFrame([this] { f(); });
}

void FightScene::f() {
    if (cutIn_) {
        if (cutIn_->label() == "end") f_zd();
        return;
    }
    // The last frame stays current while a fallen unit waits to be removed, and `zt` keeps the
    // exchange from ending again meanwhile.
    if (atLastFrame() && zt == Running) endExchange();
    if (label() != "change") return;
    // Holds the timeline here until the animation is over. With none left it goes straight on,
    // which is how an area attack comes back to "change" for its next target.
    if (attack_MC && !attack_MC->endIfOver()) return stop();
    attack_MC = nullptr;
    // Resumed first, so that whatever `f_change` does to the scene, such as dismissing it, has the
    // last word.
    play();
    f_change();
}

void FightScene::playCutIn(Rw& unit, std::string_view cutIn) {
    // Invisible until `showText` has put it over a unit.
    alpha = 0;
    show(1);
    unit.toFront();
    unit.showDialogue(unit.t_zd);

    cutIn_ = &Game::tf->clip(cutIn);
    cutIn_->playFrom("start");
    cutIn_->field("weapon").text = unit.weapon().wpName;
    Clip& cast = cutIn_->clip("mc");
    cast.show(unit.index + 1);
    if (unit.bianShen > 0 && cast.find("mc")) cast.clip("mc").show(unit.bianShen);
    _timer = after(kCutInLimitMs, [this] { f_zd(); });

    backdrop().show(inPlayerCamp(Main::occupant(unit.cell())) ? "攻击1" : "攻击0");
    Sounds::f_sound("对战");
    Sounds::f_sound(unit.id);
}

// Comes from `f` or from the timer, whichever is first. Cancelling the one and emptying `cutIn_`
// for the other keep it from running twice, when there would be no cut-in left to rewind.
void FightScene::f_zd() {
    _timer->cancel();
    std::exchange(cutIn_, nullptr)->show(1);
    backdrop().show(1);
    hideTalk();
    attack_MC = startAnimation();
    playExchange();
}

void FightScene::playExchange() {
    Main::MC->add(this);
    playFrom(1);
}

// A guarded blow of 30 gives the pose "防御", the mark "ward", the word over the figure, and a
// shake. A miss gives "闪避" in the unharmed colour, with neither pose nor shake.
int FightScene::strike(Rw& striker, Rw& struck, Rw::Escape escape) {
    struck.tx = HitNone;  // The AI's forecasts leave their outcomes here too.
    const int damage = striker.f_beat(struck, escape);
    // The outcome and the critical flag are taken and reset together, so that neither colours the
    // next blow.
    const HitOutcome outcome = std::exchange(struck.tx, HitNone);
    const bool critical = std::exchange(striker.baoji, false);
    struck.sub_js(SkillPeriod::Attacked);

    const bool warded = wardedOff(outcome, damage);
    if (warded || damage > 0) struck.showPose(warded ? "防御" : "被击中", &striker);

    const Color color = damage == 0 ? kUnharmedText : critical ? kCriticalText : colors::kWhite;
    const char* mark = warded ? "ward" : damage > 0 ? "hit" : "none";
    showText(struck, hitText(outcome, damage, critical), color, mark);
    if (damage > 0) Shake::ofBlow(critical);  // Only now has the camera come to rest.
    return damage;
}

void FightScene::showText(const Rw& unit, std::string text, Color color, std::string_view mark) {
    // The camera and the scene move first, because `placeWords` measures the figure where it then
    // stands in the view.
    Main::duiqi(unit.position());
    moveTo(Main::centre(unit.cell()));
    alpha = 1;
    placeWords(unit, std::move(text), color);
    clip("tt").playFrom("tell");
    clip("mark").show("none");  // The same mark twice running starts afresh.
    clip("mark").show(mark);
}

// Unlike `showText`, leaves the camera, the scene's alpha and the mark as they are.
void FightScene::showCaption(const Rw& unit, std::string text, Color color) {
    placeWords(unit, std::move(text), color);
    clip("tt").playFrom(1);
}

void FightScene::placeWords(const Rw& unit, std::string text, Color color) {
    // Set before the layout is measured below, which depends on it.
    words().text = std::move(text);
    words().color = color;
    // The camera has come to the unit, which leaves room for the words above it.
    const Node& figure = unit.MC->child("mc");
    const Rect body = figure.toView()(figure.bounds());
    child("tt").moveTo(toView().inverse({body.centre().x, body.y - kGap}));
    // `pop` swells about the lowest line's foot, away from the figure.
    const Rect lines = words().layout().used;
    // Centres the lines on `pop`'s origin with their foot at 0: a block from (0, 0) that is 60
    // wide and 40 high goes to (-30, -40).
    words().moveTo({-lines.centre().x, -lines.bottom()});
}

// After the wait `f` finds the last frame again and calls `endExchange` a second time. The unit is
// off the map by then, so this returns false and the scene goes on.
bool FightScene::removeFallen(Rw& unit, int milliseconds) {
    if (unit.zt != UnitDead || !unit.parent()) return false;
    stop();
    zt = AwaitingRemoval;
    after(milliseconds, [this, fallen = Ref(&unit)] {
        hideTalk();
        fallen->f_die();
        zt = Running;
    });
    return true;
}

void FightScene::noteBefore(const Rw& unit) { before_ = {unit.level, unit.exp, Game::money}; }

// `noteBefore` must have run before the fight changed anything, as the window is given what it
// stored. Only without a gainer is the battle set idle here.
void FightScene::getInfo(Rw* gainer, bool withDrops) {
    if (gainer) {
        Main::duiqi(gainer->position());
        make<GetInfo>()->info_1(*gainer, before_, withDrops);
    } else {
        Main::zt = BattleIdle;
    }
    if (lootGathered()) Main::zlp_mc = make<ZLP>();
    dismiss();
}

// Halves are cut off: rows 3 and 6 give row 4.
void FightScene::f_duiqi(const Rw& one, const Rw& other) {
    Main::duiqi(Main::corner({(one.py + other.py) / 2, (one.px + other.px) / 2}));
}

void FightScene::standDown(Rw& unit) {
    // The fallen must keep `UnitDead`, which later steps still test.
    if (unit.zt == UnitDead) return;
    unit.zt = UnitAlive;
    Main::showManZt(unit);
}

void FightScene::hideTalk() { TalkBox(*Game::tf).hide(); }
