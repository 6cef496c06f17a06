#pragma once

#include "game/Common.h"

enum MenuCommand {
    CmdNone,
    CmdMove,
    CmdFight,
    CmdWeaponPicked,
    CmdStandby,
    CmdStatus,
    CmdHeal,
    CmdSupply,
    CmdStrategy,
    CmdLand,
    CmdTakeOff,
    CmdCancel,
    CmdWithdraw,
    CmdPersuade,
};

/// The commands of the selected unit. It only leaves the choice in `zt`, for the battle to carry
/// out.
class Menu : public Clip {
public:
    static inline MenuCommand zt = CmdNone;
    static inline bool showLeave = false;   ///< The walker stands on an exit.
    static inline int shuode_arr_num = -1;  ///< The row of `Plot::shuode` on offer.

    /// With `swallow` it ignores the release that is on its way up.
    explicit Menu(Rw& unit, bool swallow = false);

private:
    /// Whether the unit stands beside someone it can persuade; sets `shuode_arr_num`.
    static bool showShuode(const Rw& unit);
    static std::vector<MenuCommand> commandsFor(const Rw& unit);
    static std::vector<MenuCommand> commandsBeforeMoving(const Rw& unit);

    void showRows();
    void mouseUp();

    std::vector<MenuCommand> list;  ///< The rows shown.
    bool b;                         ///< Ignore the next release.
};
