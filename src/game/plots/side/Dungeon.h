#pragma once

#include "game/plots/StageKit.h"

/// A side stage that one leader explores, without turns. Its guards stand still, and touching one
/// starts a small battle. It is never won: the party withdraws at an exit.
class Dungeon : public Plot {
public:
    std::string mapName() const override;
    void setLock() override;
    void getMan() override { place({0}); }

protected:
    /// Guards of one kind. Their kind alone decides the small battle.
    struct Guards {
        cast::Character who;
        std::vector<Cell> cells;
        int level = 1;
    };

    /// Reads `door` from the maps of the pages. A dungeon's own constructor fills `lock` and
    /// `exit`, and then calls `build`.
    Dungeon(int slot, int pages);

    void setStart(Cell cell);
    void addGuards(int page, const std::vector<Guards>& guards);

    /// A key, and either one of the `prizes` or else so many `materials`.
    static BoxRow keyBox(PagedCell at, const std::vector<int>& prizes, int materials = 1);
    /// The `prize` with a chance of `percent`, or else one of the `others`.
    static BoxRow finalBox(PagedCell at, int percent, cast::Gear prize,
                           const std::vector<int>& others);

private:
    std::string mapOf(int page) const;
};
