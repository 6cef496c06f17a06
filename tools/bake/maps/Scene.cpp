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

std::string propOf(const MapFile::Mark& mark) {
    if (mark.kind == "box") return "chest";
    if (mark.kind == "door") return "stairs";
    return mark.kind;
}

}  // namespace bake::maps
