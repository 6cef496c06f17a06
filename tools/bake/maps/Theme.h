#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/maps/Canvas.h"

namespace bake::maps {

/// One material from its lit side to its outline.
struct Tones {
    Rgb light = 0;
    Rgb base = 0;
    Rgb shade = 0;
    Rgb ink = 0;
};

constexpr Tones kGold{0xfbe7a4, 0xdcb25c, 0xa87434, 0x3a2014};
constexpr Tones kTimber{0xecc084, 0xcc9860, 0x9c683e, 0x54301e};

enum class Floor { Turf, Earth, Flagstones, Tiles, Planks };
enum class Road { Dirt, Cobbles, Carpet };
enum class Wall { Crags, Thicket, Rock, Masonry, Timber, Shelves, Abyss };
enum class Liquid { Water, Lava };
enum class Fence { Pickets, Palisade };
enum class Roofing { Tiles, Canvas };
/// The country past a map's edges: woods that close in, peaks, bare rock, vaults under the
/// earth, the walls of a house, or the starry deep.
enum class Beyond { Woods, Heights, Rock, Vaults, Rooms, Abyss };

/// Names of files in assets/maps/props. One listed twice turns up twice as often.
using PropNames = std::vector<std::string>;

/// The look of a map. High ground is kept lighter than plain, and walls darkest. The defaults
/// are a summer meadow.
struct Theme {
    Floor floor = Floor::Turf;
    std::optional<Floor> highFloor;  ///< If unlike the rest.
    Tones ground{0x9cc862, 0x88ba58, 0x76ac54, 0x528c4a};
    Tones high{0xd4e486, 0xbcd870, 0xa6ca64, 0x4a7440};
    Tones cliff{0xe0ac72, 0xbc8454, 0x8a5a44, 0x53332f};
    Tones steps{0xf6e6b4, 0xe2c488, 0xb08c60, 0x6a4a3c};
    Rgb undergrowth = 0x4c8c50;
    Rgb warmth = 0xf0e878;  ///< Drifts over the ground in broad patches, by turns with `chill`.
    Rgb chill = 0x288878;
    std::optional<Tones> growth;  ///< Moss, rime or ash, which lies flat on open ground.

    Road road = Road::Dirt;
    Tones paving{0xf2dca6, 0xe2c488, 0xcfac74, 0xa88a58};

    Liquid liquid = Liquid::Water;
    Tones water{0x8fe0d4, 0x4cb4cc, 0x3486bc, 0x2a6490};
    Tones shore{0xf6e6b4, 0xead49a, 0xa87850, 0x6a4a3c};

    Wall wall = Wall::Crags;
    Tones wallTop{0x8c88a0, 0x62607e, 0x444264, 0x201e38};
    Tones wallFace{0x8c88a0, 0x62607e, 0x444264, 0x272842};
    Tones spires{0xd0c8c4, 0x8c8aa2, 0x5a5c7e, 0x272842};  ///< What only fliers cross.
    Rgb depths = 0x272842;                                 ///< Between the spires.

    Fence fence = Fence::Pickets;
    Tones fenceWood = kTimber;

    Roofing roofing = Roofing::Tiles;
    std::vector<Tones> roofs{{0xf49c68, 0xd8643c, 0xa43e34, 0x5a2024},
                             {0x8cc4d4, 0x4a8aac, 0x30608c, 0x1c3458}};
    Tones plaster{0xfff6dc, 0xf8e8c4, 0x8a5638, 0x54301e};  ///< Its shade is the framing.
    PropNames houses;  ///< Drawn for 3 by 3 cells; they replace any square building.

    PropNames trees{"tree_pine", "tree_round", "tree_round", "tree_birch",
                    "tree_amber"};  ///< Grow in stands.
    PropNames clutter{"rock", "stump", "logs"};
    PropNames litter;  ///< Flat trifles on open ground.
    double litterDensity = 0.6;
    PropNames hangings;  ///< On the faces of walls.
    std::string lamp = "torch";
    Rgb lamplight = 0xff8820;

    Beyond beyond = Beyond::Woods;
};

std::optional<Theme> themeNamed(const std::string& name);

}  // namespace bake::maps
