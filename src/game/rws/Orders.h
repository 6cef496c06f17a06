#pragma once

#include <optional>
#include <vector>

#include "game/Cell.h"
#include "game/Side.h"

/// Whether a unit goes after hostiles by itself. Every value but `AiHold` moves.
enum AiMoveCode : int { AiHold, AiMove };

/// When an AI unit strikes.
enum AiAttackCode : int {
    AiAttackNone,
    AiAttackSeek,
    AiAttackAfterMove,
    AiAttackIfBlocked,
    AiAttackInPlace,
};

/// A goal cell.
using MoveAim = Cell;

/// A preferred target. Only the character is compared.
struct AttackAim {
    SideCode side = SideNone;
    int index = 0;
};

/// New orders for a unit; what is left out stays as it was.
struct AiOverride {
    std::optional<AiMoveCode> ai_move;
    std::optional<AiAttackCode> ai_attack;
    std::optional<int> ai_fanji;
    std::optional<std::vector<MoveAim>> move_aim;
    std::optional<std::vector<AttackAim>> attack_aim;
};
