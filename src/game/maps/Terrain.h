#pragma once

#include <string_view>
#include <vector>

#include "game/Cell.h"
#include "game/Side.h"
#include "game/maps/MapFile.h"

enum class Passage { Nobody, Everyone, Fliers };

/// What the ground does for a unit that stands on it rather than flying.
struct TerrainMods {
    int hit = 0;
    int evade = 0;
    int defence = 0;  ///< Percent.
};

struct TerrainRow {
    std::string_view dxName;
    int dxCost = 1;  ///< Move points; 0 is ice.
    Passage dxPass = Passage::Everyone;
    TerrainMods dxMods;
    SideCode dxSide = SideNone;  ///< Who stands here; always empty in the table itself.

    static const TerrainRow& of(TerrainCode code);

    bool admits(bool flying) const {
        return dxPass == Passage::Everyone || (flying && dxPass == Passage::Fliers);
    }
};

struct MapCell {
    TerrainCode terrain{};
    TerrainRow dx;
};

/// A step from one cell to the other goes over a cliff's edge, which only fliers may do.
inline bool P_WITH_G(const MapCell& from, const MapCell& to) {
    const auto isLow = [](const MapCell& cell) {
        return cell.terrain == TerrainCode::Plain || cell.terrain == TerrainCode::Water;
    };
    return (from.terrain == TerrainCode::High && isLow(to)) ||
           (to.terrain == TerrainCode::High && isLow(from));
}

/// One value for each cell of a map.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols, const T& value = {})
        : rows_(rows), cols_(cols), values_(rows * cols, value) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool has(Cell c) const { return c.row >= 0 && c.row < rows_ && c.col >= 0 && c.col < cols_; }
    T& operator[](Cell c) { return values_[c.row * cols_ + c.col]; }
    const T& operator[](Cell c) const { return values_[c.row * cols_ + c.col]; }

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> values_;
};

/// The grid of a map on which nobody stands yet.
Grid<MapCell> emptyBattlefield(const TerrainGrid& terrain);

/// What the range searches leave on a cell.
enum class RangeMark : signed char {
    Untouched,
    Passed,  ///< Within an attack's reach, but too near to be a target.
    Reachable,
    Target,
    Refused,  ///< The mover may not enter it.
};

/// A field that lies on the map.
struct FieldRow {
    int fieldType = 0;
    int fieldRounds = 0;  ///< Left.
    SideCode fieldOwner = SidePlayer;
    int fieldRadius = 0;
    int fieldRow = 0;
    int fieldCol = 0;
    int fieldOwnerIndex = 0;  ///< The caster's `zu_index`: each keeps one field.
};

enum class Direction { Up, Down, Left, Right };
