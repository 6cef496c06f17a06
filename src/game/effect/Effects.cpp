/*
 * Short-lived clips of the battle, which put themselves on a layer when constructed. Those with an
 * end of their own use endWith(), which watches a timeline frame by frame, dismisses the clip and
 * then runs an action. JS_MC and StageTitle set `Main::zt` in that action, so the battle's state
 * waits for the animation.
 */
#include "game/effect/Effects.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"

namespace {

Point centreOf(const Node& unit) { return unit.position() + Point{Main::wh / 2, Main::wh / 2}; }

std::string stageHeading(const Plot& plot) {
    constexpr std::array kNumerals{"一", "二", "三", "四",   "五",   "六",  "七",
                                   "八", "九", "十", "十一", "十二", "十三"};
    if (Game::xzc) return "进入战场";
    if (Game::fb) return "副本关卡";
    // `index` counts from 1: 3 reads "三", and anything outside 1 to 13 makes at() throw.
    return cat("第", kNumerals.at(plot.index - 1), "关");
}

/// The label of the walker's trail: fine equipment shows, and otherwise what it walks on.
std::string_view trailOf(const Rw& walker) {
    Rank best = Rank::D;
    for (const BodyPart part : kBodyParts) {
        if (const auto* item = Equipment::worn(walker, part)) best = std::max(best, item->zbRank);
    }
    // The best single item decides: one A among D's gives "A". Below B the ground chooses, except
    // that a flier ripples everywhere.
    if (best >= Rank::B) return best == Rank::S ? "S" : best == Rank::A ? "A" : "B";
    const bool onWater = Main::mapArr[walker.cell()].terrain == TerrainCode::Water;
    return walker.fly || onWater ? "ripple" : "dust";
}

}  // namespace

Effect::Effect(std::string_view timeline, Node& layer, Point at) : Clip(timeline) {
    ignoresPointer = true;
    moveTo(at);
    layer.add(this);
}

// `timeline` is held by reference, so it has to last as long as the effect.
void Effect::endWith(const Clip& timeline, platform::Action then) {
    onFrame([this, &timeline, then = std::move(then)] {
        if (!timeline.atLastFrame()) return;
        dismiss();
        if (then) then();
    });
}

Die::Die(const Node& at, Node* layer) : Die(centreOf(at), layer) {}

Die::Die(Point centre, Node* layer) : Effect("Die", layer ? *layer : *Main::MC, centre) {
    child("fall").visible = false;
    endWith(*this);
}

DengChang::DengChang(Rw& unit) : Effect("DengChang", *Main::MC, centreOf(unit)), unit_(&unit) {
    scaleX = scaleY = 2;
    // Whichever comes first, the end action or the destructor, makes the unit visible again.
    unit.alpha = 0;
    Sounds::f_sound("登场");
    endWith(*this, [this] { unit_->alpha = 1; });
}

// A roster unit outlives a battle that ends in the middle of its entrance.
DengChang::~DengChang() { unit_->alpha = 1; }

JS_MC::JS_MC(const Rw& unit, int skill) : Effect("JS_MC", *Main::js, unit.position()) {
    show(skill + 1);
    Main::zt = BattleBusy;
    // The clip's own frame only selects the skill (skill 0 is frame 1), so the end is looked for
    // in the child.
    endWith(clip("mc"), [] { Main::zt = BattleIdle; });
}

LevelUp::LevelUp(const Rw& unit) : Effect("LevelUp", *Main::js, unit.position()) { endWith(*this); }

HJ::HJ(std::string_view label) : Effect("HJ", *Game::MC) { show(label); }

AimQu::AimQu(Cell cell) : Effect("AimQu", *Main::qu, Main::corner(cell)) {}

Lock::Lock(size_t row)
    : Effect("Lock", *Main::xg, Main::corner(Main::plot().lock.at(row).lockCell.cell)) {
    // The page is remembered from the start, so turning to another removes the mark even if the
    // lock is still shut.
    const auto goWhenOpen = [this, row, plot = Ref(&Main::plot()), page = Plot::nowPage] {
        if (Plot::nowPage != page || plot->lock.at(row).lockOpen) dismiss();
    };
    onFrame(goWhenOpen);
    // Run once now, so that an open lock needn't wait for a frame to vanish.
    goWhenOpen();
}

StageTitle::StageTitle() : Effect("StageTitle", *Game::STAGE) {
    field("mc1.t").text = stageHeading(Main::plot());
    field("mc2.t").text = Game::xzc ? "准备战斗" : Main::plot().plotName;
    // A title dismissed because the scene changed skips this action and leaves `zt` alone.
    endWith(*this, [] { Main::zt = BattleBusy; });
    // Its layer outlasts the battle.
    onFrame([this] {
        if (Game::zt != SceneBattle) dismiss();
    });
}

Star::Star(int dx, int dy) : Effect("Star", *Main::xg, centreOf(*Main::player)) {
    show(trailOf(*Main::player));
    // The drift is added on every frame: `dx` = 2 moves it 10 to the right in five frames.
    onFrame([this, drift = Point{1.0 * dx, 1.0 * dy}] { moveTo(position() + drift); });
    endWith(clip("mc"));
}
