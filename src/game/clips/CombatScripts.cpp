// The actions that attack animations combine on their frames; docs/assets.md lists them.

#include <cmath>
#include <numbers>

#include "game/Main.h"
#include "game/Sounds.h"
#include "game/clips/FrameScripts.h"
#include "game/effect/Effects.h"
#include "game/effect/Shake.h"
#include "game/fight/Blows.h"
#include "game/rws/Attack_MC.h"
#include "game/rws/Rw.h"

namespace {

/// The length at which a clip that uses "reachTarget" is drawn.
constexpr double kDrawnReach = 100;
/// How far beside the striker's middle a gun is held when it is fired upwards.
constexpr double kShoulder = 14;

Attack_MC* hostOf(Node& part) {
    for (Node* node = &part; node; node = node->parent()) {
        if (auto* host = dynamic_cast<Attack_MC*>(node)) return host;
    }
    return nullptr;
}

/// An action of a clip at any depth in a host. Outside a fight, as in a preview, it does nothing.
void define(std::string name, std::function<void(Attack_MC&, Clip&)> action) {
    Clip::defineScript(std::move(name), [action = std::move(action)](Clip& clip) {
        if (Attack_MC* host = hostOf(clip)) action(*host, clip);
    });
}

void define(std::string name, std::function<void(Attack_MC&)> action) {
    define(std::move(name), [action = std::move(action)](Attack_MC& host, Clip&) { action(host); });
}

/// Calls `watch` with the clip's child `mc` on every frame until the clip leaves its present one.
void watchChild(Clip& clip, std::function<void(const Clip&)> watch) {
    clip.onFrame([&clip, frame = clip.frame(), watch = std::move(watch)] {
        if (clip.frame() == frame) watch(clip.clip("mc"));
    });
}

/// Carries `mover` from the striker to the target in step with the clip's flying child.
void travel(Attack_MC& host, Clip& clip, Node& mover) {
    watchChild(clip, [from = host.from, to = host.to, &mover](const Clip& flier) {
        if (!mover.onDisplay()) return;
        const int launch = flier.frameOf("launch").value_or(1);
        const double steps = std::max(flier.frameCount() - launch, 1);
        const Point onMap = from + (to - from) * (std::max(flier.frame() - launch, 0) / steps);
        mover.moveTo(mover.parent()->toView().inverse(Main::js->toView()(onMap)));
    });
}

/// Clockwise from straight up.
double bearing(Point way) { return std::atan2(way.x, -way.y) * 180 / std::numbers::pi; }

double bearing(Direction direction) {
    constexpr std::array kUpDownLeftRight{0, 180, 270, 90};
    return kUpDownLeftRight[static_cast<size_t>(direction)];
}

bool aimsLeft(const Attack_MC& host) { return host.to.x < host.from.x; }

/// How far below the level the target lies, whichever way the striker faces.
double dip(const Attack_MC& host) { return std::abs(bearing(host.to - host.from)) - 90; }

/// Keeps a gun that points upwards off the striker's face.
void shoulderGun(Attack_MC& host) {
    if (std::abs(host.rotation) > 45) return;
    host.mc1->toFront();
    if (!host.mc2) return;  // A beam must keep to its lane.
    host.from.x += aimsLeft(host) ? -kShoulder : kShoulder;
    host.moveTo(host.from);
    host.rotation = bearing(host.to - host.from);
}

void defineSequencing() {
    Clip::defineScript("chain", [](Clip& clip) {
        if (auto* parent = dynamic_cast<Clip*>(clip.parent())) parent->showNext();
    });
    Clip::defineScript("awaitChild", [](Clip& clip) {
        watchChild(clip, [&clip](const Clip& child) {
            if (child.atLastFrame()) clip.showNext();
        });
    });
}

void defineMotion() {
    define("travelHost", [](Attack_MC& host, Clip& clip) { travel(host, clip, host); });
    define("travelSelf", [](Attack_MC& host, Clip& clip) { travel(host, clip, clip); });
    define("moveToTarget", [](Attack_MC& host) { host.moveTo(host.to); });
    define("turnToTarget", [](Attack_MC& host) { host.rotation = bearing(host.to - host.from); });
    define("turnToBeam", [](Attack_MC& host) { host.rotation = bearing(Attack_MC::fx); });
    define("turnUpright", [](Attack_MC& host) { host.rotation = 0; });
    define("faceTarget", [](Attack_MC& host) { host.scaleX = aimsLeft(host) ? -1 : 1; });
    define("tiltToTarget", [](Attack_MC& host, Clip& clip) { clip.rotation = dip(host); });
    define("stayUpright", [](Attack_MC& host, Clip& clip) { clip.rotation = -dip(host); });
    define("shoulderGun", [](Attack_MC& host) { shoulderGun(host); });
    define("reachTarget", [](Attack_MC& host, Clip& clip) {
        const Point way = host.to - host.from;
        clip.scaleY = std::hypot(way.x, way.y) / kDrawnReach;
    });
}

/// For the animations that several weapons share.
void defineVariants() {
    define("showWeapon", [](Attack_MC& host, Clip& clip) {
        clip.show(clip.frameOf(host.mc1->weapon().wpName).value_or(1));
    });
    define("showReach", [](Attack_MC& host, Clip& clip) {
        const WeaponRow& weapon = host.mc1->weapon();
        clip.show(weapon.wpMap.kind == WeaponShape::Burst ? weapon.wpMap.size : weapon.wpRange.max);
    });
}

void defineFighters() {
    define("strikerAttacks", [](Attack_MC& host) { host.mc1->showPose("攻击", host.mc2.get()); });
    define("strikerRests", [](Attack_MC& host) { host.mc1->MC->show(Rw::kIdlePose); });
    define("hideStriker", [](Attack_MC& host) { host.mc1->alpha = 0; });
    define("restoreStrikerAtEnd", [](Attack_MC& host) { host.restoresStriker = true; });
    define("strikerToFront", [](Attack_MC& host) { host.mc1->toFront(); });
    define("targetToFront", [](Attack_MC& host) {
        if (host.mc2) host.mc2->toFront();
    });
}

/// The weapon's own sound over the body's: the host's frame is the animation's id.
void playBlow(const Attack_MC& host, std::string_view BlowFamily::*part) {
    const Rw& striker = *host.mc1;
    const BlowFamily* family = blowFamilyOf(host.frame(), striker.weapon().wpName, striker.index);
    if (family && !(family->*part).empty()) Sounds::f_effect(family->*part);
}

void defineEffects() {
    define("puffAtStriker", [](Attack_MC& host) { make<Die>(host.from); });
    define("puffAtTarget", [](Attack_MC& host) { make<Die>(host.to); });
    define("shake", [](Attack_MC&) { Shake::ofBlast(); });
    define("showLightning", [](Attack_MC& host) { host.showLightning(); });
    define("hideLightning", [](Attack_MC& host) { host.hideLightning(); });
    define("cannonSound", [](Attack_MC&) { Sounds::f_sound("开炮"); });
    define("launchSound", [](Attack_MC& host) { playBlow(host, &BlowFamily::launch); });
    define("blowSound", [](Attack_MC& host) {
        if (host.lands) playBlow(host, &BlowFamily::landing);
    });
}

}  // namespace

void defineCombatScripts() {
    defineSequencing();
    defineMotion();
    defineVariants();
    defineFighters();
    defineEffects();
}
