#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Cell.h"

/// The ground of a cell: its row in the battle's terrain table.
enum class TerrainCode {
    Plain = 0,
    High = 1,
    Tree = 2,
    Water = 3,
    Ice = 4,
    Clutter = 5,   ///< Slows walkers: fences, rubble, furniture.
    Obstacle = 6,  ///< Fliers only.
    Barrier = 7,   ///< Stops everything, attacks included.
    Building = 8,
    Slope = 9,
    Lock = 10,
    Cliff = 11,
    Ladder = 12,
};

using TerrainGrid = std::vector<std::vector<TerrainCode>>;

/// A map as written in assets/maps/. The game takes its terrain from it and the bake paints its
/// picture from it, so the two cannot disagree. docs/assets.md describes the format.
struct MapFile {
    /// Where a door takes the walker: another page of the stage, and the cell there.
    struct Way {
        int page = 0;
        Cell arrive;
    };

    /// Something painted on a cell that is not terrain: a box, a door, an exit, an ornament.
    struct Mark {
        std::string kind;
        Cell cell;
        int line = 0;           ///< Where the file says so.
        std::optional<Way> to;  ///< A door's, and only a door's.
    };

    std::string theme;
    std::vector<Mark> marks;
    std::vector<std::string> rows;  ///< One symbol a cell; several symbols share a terrain.

    /// Throws platform::SourceError.
    static MapFile parse(std::string_view text);
    static std::optional<TerrainCode> terrainOf(char symbol);

    TerrainGrid terrain() const;
};
