#pragma once

/// Name the frame scripts that the clips of assets/clips/ ask for. Called once, at start-up.
void defineCurtainScripts();
void defineSceneScripts();
void defineCombatScripts();
void defineBodyScripts();
