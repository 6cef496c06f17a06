/*
 * Checks a map's theme and marks, then paints the map layer by layer onto one cairo context. The
 * painters share a Scene, which ties together the map, theme, canvas and props. Bad input throws
 * before the first stroke.
 */
#include "bake/maps/MapPainter.h"

#include "bake/maps/Floors.h"
#include "bake/maps/Heights.h"
#include "bake/maps/Rocks.h"
#include "bake/maps/Scenery.h"
#include "bake/maps/Walls.h"
#include "bake/maps/Waters.h"
#include "platform/SourceError.h"

namespace bake {

using namespace maps;
using platform::SourceError;

void paintMap(cairo_t* cr, const MapFile& map, int page, const std::filesystem::path& propsFolder) {
    const std::optional<Theme> theme = themeNamed(map.theme);
    if (!theme) throw SourceError(1, "unknown theme " + map.theme);
    Canvas canvas(cr);
    Props props(canvas, propsFolder);
    const Scene scene{map, *theme, canvas, props, page};
    // Marks are checked up front, so a missing drawing is reported with the mark's own line and
    // leaves nothing half painted.
    for (const MapFile::Mark& mark : map.marks) {
        if (!props.exists(scene.propOf(mark))) {
            throw SourceError(mark.line, "unknown mark " + mark.kind);
        }
    }

    // The order is the stacking: later layers cover earlier ones, so the ground comes first.
    canvas.region(scene.everywhere().outline({})).fill(theme->ground.base);
    paintFloor(canvas, ~scene.cellsOf("#i~"), theme->floor, theme->ground);
    paintDapple(scene);
    paintGrowth(scene);
    paintRoads(scene);
    paintWater(scene);
    paintIce(scene);
    paintHeights(scene);
    paintUndergrowth(scene);
    paintLitter(scene);
    paintBridges(scene);
    paintSpires(canvas, scene.cellsOf("X"), theme->spires, theme->depths);
    paintWalls(scene);
    paintScenery(scene);
    paintMarks(scene);
    paintLamplight(scene);
}

}  // namespace bake
