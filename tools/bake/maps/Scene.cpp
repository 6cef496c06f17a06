#include "bake/maps/Scene.h"

#include <algorithm>

namespace bake::maps {

Area Scene::cellsOf(std::string_view symbols) const {
    return {static_cast<int>(map.rows.size()), static_cast<int>(map.rows[0].size()),
            [&](Cell cell) { return symbols.find(symbolAt(cell)) != symbols.npos; }};
}

Area Scene::marked() const {
    std::vector<Box> taken;
    for (const MapFile::Mark& mark : map.marks)
        taken.push_back(props.footprint(propOf(mark), mark.cell));
    return everywhere().where([&](Cell cell) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const Box& box) { return box.contains(boxOf(cell).centre()); });
    });
}

std::string Scene::propOf(const MapFile::Mark& mark) const { return propOfMark(map, mark, page); }

std::string propOfMark(const MapFile& map, const MapFile::Mark& mark, int page) {
    if (mark.kind == "box") return "chest";
    if (mark.kind != "door") return mark.kind;
    // A door on the edge leads on to the page beyond it; any other is a stair, and the pages go
    // down from the first.
    const auto [row, col] = mark.cell;
    if (row == 0) return "passage_north";
    if (row + 1 == std::ssize(map.rows)) return "passage_south";
    if (col == 0) return "passage_west";
    if (col + 1 == std::ssize(map.rows[0])) return "passage_east";
    return mark.to->page > page ? "stairs_down" : "stairs_up";
}

}  // namespace bake::maps
