#pragma once

#include <string_view>

/// Every frame script that a clip may name. The bake refuses any other name, and the game defines
/// each of them at start-up; "stop" is the platform's own.
inline constexpr std::string_view kFrameScripts[] = {
    "stop",
    // Curtain and scenes.
    "holdBattle", "holdScript", "resumeScript", "talkBox", "pictureBurst", "pictureFlicker",
    // Sequencing, in any clip.
    "chain", "awaitChild",
    // Attack animations.
    "travelHost", "travelSelf", "moveToTarget", "turnToTarget", "turnToBeam", "turnUpright",
    "faceTarget", "tiltToTarget", "stayUpright", "shoulderGun", "reachTarget", "showWeapon",
    "showReach", "strikerAttacks", "strikerRests", "hideStriker", "restoreStrikerAtEnd",
    "strikerToFront", "targetToFront", "puffAtStriker", "puffAtTarget", "shake", "showLightning",
    "hideLightning", "cannonSound", "launchSound", "blowSound",
    // Unit bodies.
    "returnToIdle", "passPoseOn", "passSideOn"};

/// Name the frame scripts that the clips of assets/clips/ ask for. Called once, at start-up.
void defineCurtainScripts();
void defineSceneScripts();
void defineCombatScripts();
void defineBodyScripts();
