/*
 * Builds a fixed table of looks for maps and hands out a copy of the one asked for by name. A look
 * starts from the defaults or from another look and overwrites what differs, so a change to a
 * shared base reaches those built on it. The looks under a roof or under the earth grow from one
 * such base. The coloured vaults are made by running a finished dungeon or crypt through a
 * function that swaps its stone, litter and hangings.
 */
#include "bake/maps/Theme.h"

#include <map>

namespace bake::maps {

namespace {

// Keeps the default colours, trees and roofs, and differs only in what lies and stands about: half
// of the clutter list is haystacks.
Theme village() {
    Theme theme;
    theme.clutter = {"haystack", "logs", "barrels", "haystack"};
    theme.litter = {"daisies", "buttercups", "daisies", "pebbles", "clover"};
    return theme;
}

/// Seen at dusk, which reddens it: hence cool.
Theme forest() {
    Theme theme;
    theme.ground = {0x9cdc80, 0x84ce74, 0x70c06c, 0x449860};
    theme.paving = {0xe4e8b8, 0xd0d4a0, 0xb8c08c, 0x909868};
    theme.shore = {0xe8f4c8, 0xd4e0ac, 0x988860, 0x605440};
    theme.water = {0x98f8f0, 0x4cd0f0, 0x349ce0, 0x2a74b0};
    theme.undergrowth = 0x3c845c;
    // The order matters as well as the count, since patches of noise map on to places in the list.
    // The two pines at the head form one stand wherever the noise is below about 0.37, and the
    // teal tree comes between them and the round ones.
    theme.trees = {"tree_pine",  "tree_pine",  "tree_teal", "tree_round",
                   "tree_round", "tree_birch", "tree_amber"};
    theme.litter = {"leaves", "toadstools", "clover"};
    theme.roofs = {{0xf8e49c, 0xdcb860, 0xac8444, 0x5c3c24}};
    theme.plaster = {0xf0d0a0, 0xdcb484, 0x7c4c30, 0x44281c};
    return theme;
}

/// Also seen by night, which leaves little but green and blue: hence frost and snow, and black ink.
Theme mountain() {
    Theme theme;
    theme.ground = {0xb8e8ac, 0xa0d89c, 0x8cc890, 0x4c8464};
    theme.warmth = 0xe8f8c0;
    theme.chill = 0x58b098;
    // Without this, high ground would be floored like the rest, which here is the default turf.
    theme.highFloor = Floor::Earth;
    theme.high = {0xffffff, 0xf4f6fc, 0xdce2f4, 0x7078a0};
    theme.paving = {0xfcf8e0, 0xf4ecd0, 0xc8b894, 0x8c7458};
    theme.cliff = {0xf0ecf8, 0x9c94b8, 0x504870, 0x140e24};
    theme.steps = {0xffffff, 0xe4e0ec, 0x706888, 0x241c38};
    theme.water = {0xc0fcfc, 0x58b0ec, 0x3480d8, 0x204888};
    theme.shore = {0xffffff, 0xf4f4e4, 0x786860, 0x342830};
    theme.undergrowth = 0x68a880;
    theme.trees = {"tree_pine", "tree_pine", "tree_teal", "tree_dead"};
    theme.clutter = {"rock", "boulders", "boulders"};
    theme.litter = {"pebbles", "heather", "heather", "moss", "bones"};
    theme.fence = Fence::Palisade;
    theme.fenceWood = {0xfffcf0, 0xf0e0c4, 0x94745c, 0x20141c};
    theme.roofs = {{0xe0d4fc, 0x9480cc, 0x54428c, 0x181028}};
    theme.plaster = {0xffffff, 0xece4f0, 0x8c3044, 0x20142c};
    theme.beyond = Beyond::Heights;
    return theme;
}

Theme river() {
    Theme theme;
    theme.ground = {0x98cc70, 0x82be66, 0x70b062, 0x488c54};
    theme.trees = {"tree_teal", "tree_round", "tree_round", "tree_birch", "tree_blossom"};
    theme.clutter = {"rock", "boulders", "logs"};
    theme.litter = {"daisies", "buttercups", "clover", "pebbles"};
    theme.roofs = {{0x8cc4d4, 0x4a8aac, 0x30608c, 0x1c3458},
                   {0xf8e49c, 0xdcb860, 0xac8444, 0x5c3c24}};
    return theme;
}

/// Seen at dusk too.
Theme camp() {
    // Starting from the forest brings along its water, shore and undergrowth. What must not carry
    // over has to be overwritten below, which is why the plaster is set back to the default.
    Theme theme = forest();
    theme.ground = {0xa0dc7c, 0x8cd070, 0x78c268, 0x4c9858};
    theme.highFloor = Floor::Earth;
    theme.high = {0xf4fcd4, 0xe8f4c0, 0xd8e4ac, 0x949860};
    theme.paving = {0xd8d8a0, 0xc8c490, 0xb0ac80, 0x848058};
    theme.cliff = {0xd0c8a0, 0xa49878, 0x706458, 0x40343c};
    theme.plaster = Theme().plaster;
    theme.trees = {"tree_pine", "tree_pine", "tree_round", "tree_amber"};
    theme.clutter = {"logs", "barrels", "crates", "sacks", "haystack", "weapon_rack"};
    theme.litter = {"pebbles", "leaves", "moss", "clover"};
    theme.fence = Fence::Palisade;
    theme.fenceWood = {0xe8c08c, 0xac7848, 0x7c5034, 0x40241c};
    theme.roofing = Roofing::Canvas;
    theme.roofs = {{0x6c94b4, 0x4c749c, 0x345078, 0x1c2844}};
    theme.houses = {"tent"};
    return theme;
}

Theme town() {
    Theme theme;
    theme.ground = {0xacd878, 0x9acc6c, 0x88c066, 0x5c9c58};
    theme.litterDensity = 1;
    theme.road = Road::Cobbles;
    theme.paving = {0xf8ecd4, 0xecdabc, 0xdcc4a8, 0xb49880};
    theme.undergrowth = 0x64a45c;
    theme.trees = {"tree_blossom", "tree_fruit", "tree_fruit", "tree_round"};
    theme.clutter = {"fruit_basket", "flower_bush", "flower_bush"};
    theme.litter = {"daisies", "buttercups", "clover", "toadstools"};
    theme.fenceWood = {0xffffff, 0xf8f0e0, 0xc8b4b4, 0x74586c};
    theme.houses = {"house_apple", "house_pumpkin", "house_pear", "house_plum"};
    return theme;
}

Theme fairywood() {
    Theme theme;
    theme.ground = {0xa4dc90, 0x8cce88, 0x78c086, 0x489470};
    theme.undergrowth = 0x60ac80;
    theme.water = {0xb0f8e8, 0x5cccdc, 0x4498d4, 0x346ca8};
    // In a thicket `wallTop` colours the leaves and `wallFace` the bark of the trunks below them,
    // so the two are foliage and wood here, not stone.
    theme.wall = Wall::Thicket;
    theme.wallTop = {0x60b49c, 0x307c78, 0x205464, 0x122c48};
    theme.wallFace = {0x806478, 0x584460, 0x382c4c, 0x181430};
    theme.trees = {"tree_blossom", "tree_blossom", "tree_lilac", "mushrooms"};
    theme.clutter = {"stump", "flower_bush"};
    theme.litter = {"daisies", "toadstools", "clover"};
    theme.lamp = "wisp";
    // Lights the lamps, and also the small glows that the thicket scatters among its leaves.
    theme.lamplight = 0x70e8a0;
    return theme;
}

/// What the themes under a roof or under the earth have in common.
Theme underground() {
    // A base only, with no name in the table. It sets no ground, `wallTop` or `wallFace`, which
    // would leave those of the meadow, so a look built on it must give its own, as those below do.
    Theme theme;
    theme.floor = Floor::Flagstones;
    theme.warmth = 0xe8c8a0;
    theme.chill = 0x485c94;
    // Litter is thin unless a look raises this: noise 0.8 gives a chance of 0.175.
    theme.litterDensity = 0.35;
    theme.high = {0xd2c0ac, 0xc0ac9e, 0xb09c94, 0x6e5a68};
    theme.cliff = {0xa88c88, 0x866c78, 0x5c485e, 0x342840};
    theme.undergrowth = 0x4c6c74;
    // The road and its `paving` colours go together, so a look that changes the kind of road, as
    // the cave does, should change both.
    theme.road = Road::Carpet;
    theme.paving = {0xc85450, 0xa83c44, 0x842c3c, 0x4c1828};
    theme.water = {0x7cf0dc, 0x30b0bc, 0x1f6c9c, 0x1c4470};
    theme.shore = {0x8aa8ac, 0x6c8c98, 0x484064, 0x2a2442};
    theme.wall = Wall::Masonry;
    theme.trees = {"mushrooms"};
    theme.beyond = Beyond::Vaults;
    return theme;
}

Theme cabin() {
    Theme theme = underground();
    theme.floor = Floor::Planks;
    theme.ground = {0xd8ac78, 0xc89868, 0xb8885e, 0x80543c};
    theme.chill = 0x80484c;
    theme.paving = {0x6ca8a0, 0x4c8888, 0x386c78, 0x203c4c};
    theme.wall = Wall::Timber;
    theme.wallTop = {0xa87048, 0x744830, 0x38221e, 0x241416};
    theme.wallFace = {0xc08450, 0x9c643c, 0x70442e, 0x3c221c};
    theme.clutter = {"table", "barrels", "crates", "potted_plant", "sacks", "cupboard"};
    theme.hangings = {"window", "painting", "wall_shelf"};
    theme.lamp = "lantern";
    theme.beyond = Beyond::Rooms;
    return theme;
}

Theme library() {
    Theme theme = underground();
    theme.ground = {0xc4b098, 0xb4a08c, 0xa89282, 0x786460};
    theme.paving = {0x5c9078, 0x447464, 0x305850, 0x1c3434};
    theme.wall = Wall::Shelves;
    theme.wallTop = {0x9c6844, 0x6c4430, 0x3a2424, 0x20121a};
    theme.wallFace = {0xac7448, 0x805034, 0x583428, 0x281618};
    theme.clutter = {"books", "books", "table", "crates"};
    theme.litter = {"papers"};
    theme.lamp = "lantern";
    theme.beyond = Beyond::Rooms;
    return theme;
}

Theme palace() {
    Theme theme = underground();
    theme.floor = Floor::Tiles;
    theme.ground = {0xc8ccc4, 0xb4bcb8, 0xa0acb0, 0x6c7888};
    theme.wallTop = {0xd0b070, 0x3c6470, 0x1a2c40, 0x0e1628};
    theme.wallFace = {0x78a8a8, 0x54848c, 0x385c70, 0x18283c};
    theme.clutter = {"urn", "broken_column"};
    theme.hangings = {"banner", "relief"};
    return theme;
}

// Three of the named vaults are made from this one too. Its clutter passes through to them, while
// its litter and hangings are replaced.
Theme dungeon() {
    Theme theme = underground();
    theme.ground = {0xc0b8a8, 0xb0a89c, 0xa29a94, 0x6c6870};
    theme.wallTop = {0x7c88a0, 0x4c5470, 0x24283e, 0x121426};
    theme.wallFace = {0x707c9c, 0x4c5878, 0x363e5c, 0x181c30};
    theme.clutter = {"barrels", "crates", "boulders"};
    theme.litter = {"pebbles", "moss", "bones", "moss"};
    theme.hangings = {"chains", "grate", "ivy"};
    return theme;
}

/// A stone of one colour, in light and shade.
Tones stone(Rgb base, double contrast) {
    // The weight of the ink grows twice as fast as the contrast: 0.08 gives 0.46 and 0.24 gives
    // 0.78. Contrast must stay at or below 0.35, where that weight reaches 1.
    return {mix(base, kWhite, contrast), base, mix(base, kShadow, contrast),
            mix(base, 0x0c0818, 0.3 + 2 * contrast)};
}

/// A vault rebuilt in other stone, so that the pages of one dungeon can be told apart.
Theme quarried(Theme theme, Rgb floor, Rgb wall) {
    theme.ground = stone(floor, 0.08);
    theme.wallFace = stone(wall, 0.24);
    // Reads `wallFace`, so it must come after it. The top takes the face's light and shade as its
    // own light and base; the last two tones are far darker and give it a dark core.
    theme.wallTop = {theme.wallFace.light, theme.wallFace.shade, mix(wall, 0x0c0818, 0.72),
                     mix(wall, 0x0c0818, 0.88)};
    return theme;
}

// Works on a dungeon and on a crypt alike. Clutter is not touched, so a mossy crypt keeps its urns
// and tombstones and a mossy dungeon its barrels and crates.
Theme mossy(const Theme& vault) {
    Theme theme = quarried(vault, 0xa0ac90, 0x4c7058);
    theme.growth = Tones{0xa8d080, 0x78a868, 0x588c60, 0x3c6c54};
    theme.litter = {"moss", "glowcaps", "toadstools", "clover"};
    theme.litterDensity = 1;
    theme.hangings = {"ivy", "ivy", "grate"};
    theme.lamp = "wisp";
    theme.lamplight = 0x50b060;
    return theme;
}

// The lamp and its light stay those of the vault passed in, so a flooded crypt keeps its ghost
// torches.
Theme flooded(const Theme& vault) {
    Theme theme = quarried(vault, 0x9cbcc0, 0x30647c);
    theme.litter = {"puddle", "puddle", "puddle", "moss", "pebbles"};
    // High enough that noise near 1 makes litter all but certain: (1 - 0.3) * 1.4 is 0.98.
    theme.litterDensity = 1.4;
    theme.hangings = {"grate", "grate", "chains"};
    return theme;
}

Theme scorched(const Theme& vault) {
    Theme theme = quarried(vault, 0xbca49c, 0x803c3c);
    theme.warmth = 0xf08848;
    theme.litter = {"embers", "embers", "bones", "pebbles"};
    theme.litterDensity = 0.9;
    theme.hangings = {"chains", "banner"};
    // Named outright although it is the default, because a crypt comes in with ghost torches.
    theme.lamp = "torch";
    theme.lamplight = 0xff7018;
    return theme;
}

// Changes the light but not the lamp, so the crypt's ghost torches stay. The low litter density of
// the underground base holds as well.
Theme frosted(const Theme& vault) {
    Theme theme = quarried(vault, 0xb4c0d8, 0x6080bc);
    theme.warmth = 0xf0f8ff;
    theme.growth = Tones{0xffffff, 0xe4ecf8, 0xc8d4f0, 0x8898c8};
    theme.litter = {"pebbles"};
    theme.hangings = {"gems", "gems", "chains"};
    theme.lamplight = 0x2860a0;
    return theme;
}

Theme gilded(const Theme& vault) {
    Theme theme = quarried(vault, 0xccb890, 0xa07c44);
    theme.floor = Floor::Tiles;
    // Clears the bones and pebbles that come with the crypt; with an empty list the litter painter
    // returns at once.
    theme.litter = {};
    theme.hangings = {"relief", "banner", "relief"};
    theme.lamp = "lantern";
    theme.lamplight = 0xc07018;
    return theme;
}

Theme crypt() {
    Theme theme = underground();
    theme.ground = {0xaca0b4, 0x9c90a8, 0x90849e, 0x605474};
    theme.wallTop = {0x8c6890, 0x543c64, 0x261a36, 0x140c20};
    theme.wallFace = {0x8c6c98, 0x684c7c, 0x483460, 0x1e122e};
    theme.clutter = {"urn", "broken_column", "tombstone"};
    theme.litter = {"bones", "pebbles"};
    theme.hangings = {"bats", "banner", "chains"};
    theme.lamp = "ghost_torch";
    theme.lamplight = 0x40b0c0;
    return theme;
}

// Replaces the built parts of the base: earth for flagstones, a dirt road for carpet, rock for
// masonry.
Theme cave() {
    Theme theme = underground();
    theme.floor = Floor::Earth;
    theme.ground = {0x9894a8, 0x86829a, 0x76728e, 0x4c486c};
    theme.warmth = 0xb88cb0;
    theme.chill = 0x288c98;
    theme.growth = Tones{0xc8f0a8, 0x78a07c, 0x648c78, 0x48646c};
    theme.litterDensity = 0.9;
    theme.road = Road::Dirt;
    theme.paving = {0xb4a4a4, 0xa49498, 0x908490, 0x685c78};
    theme.wall = Wall::Rock;
    theme.wallTop = {0x483c64, 0x342a50, 0x261e3e, 0x161028};
    theme.wallFace = {0x8878ac, 0x625488, 0x403462, 0x181228};
    theme.clutter = {"crystal", "stalagmites", "boulders", "stalagmites", "mushrooms"};
    theme.litter = {"pebbles", "moss", "bones", "puddle", "glowcaps", "glowcaps", "pebbles"};
    theme.hangings = {"bats", "gems"};
    theme.beyond = Beyond::Rock;
    return theme;
}

// Floor, walls, bats and gems come from the cave unaltered. `clutter` is replaced whole, which
// drops the glowing crystals along with the mushrooms and stalagmites.
Theme lava() {
    Theme theme = cave();
    theme.ground = {0x8c747c, 0x7c6672, 0x6e5a6a, 0x483648};
    theme.warmth = 0xe86838;
    theme.chill = 0x443868;
    theme.growth = Tones{0xff9850, 0x5c4858, 0x4c384c, 0x94504c};
    theme.paving = {0xac9490, 0x9c8484, 0x887078, 0x604c58};
    theme.high = {0xd4b498, 0xc4a28c, 0xb49282, 0x704c4c};
    theme.cliff = {0xb0705c, 0x844c48, 0x583040, 0x2c1624};
    theme.steps = {0xe0c4a4, 0xbc9c88, 0x806064, 0x442c38};
    theme.spires = {0xb87c80, 0x5c4060, 0x342440, 0x180e22};
    theme.depths = 0xf87428;
    // `water` and `shore` hold the colours of the liquid whatever its kind, so the lava tones go
    // into them.
    theme.liquid = Liquid::Lava;
    theme.water = {0xffe070, 0xff9428, 0xe85420, 0x7c2424};
    theme.shore = {0xa85848, 0x784450, 0x48242c, 0x2c1420};
    theme.trees = {"tree_dead"};
    theme.clutter = {"boulders"};
    theme.litter = {"embers", "pebbles", "pebbles", "embers", "pebbles", "bones"};
    return theme;
}

Theme otherDimension() {
    Theme theme = underground();
    theme.floor = Floor::Tiles;
    theme.ground = {0x9490c4, 0x8480b8, 0x7470ac, 0x4c4888};
    theme.warmth = 0xd090d8;
    theme.paving = {0x7c68c0, 0x604ca4, 0x483884, 0x281c54};
    theme.wall = Wall::Abyss;
    // The abyss is painted from these: clouds blend between light and base, ink is the sky behind
    // them, and shade and light line its rim.
    theme.wallTop = {0xa45cf0, 0x3860c8, 0x1c1440, 0x0c0824};
    theme.wallFace = {0x8078c0, 0x585098, 0x383070, 0x181038};
    theme.clutter = {"crystal"};
    theme.lamp = "obelisk";
    theme.lamplight = 0x402888;
    theme.beyond = Beyond::Abyss;
    return theme;
}

}  // namespace

// The table is built once, on the first call, and then kept. Callers get their own copy, so
// changing it leaves the table alone. Names must match exactly, capitals included, and an unknown
// one gives an empty optional, not a default look. A new look needs a row here, as the functions
// above can't be reached from outside.
std::optional<Theme> themeNamed(const std::string& name) {
    static const std::map<std::string, Theme> themes{{"cabin", cabin()},
                                                     {"village", village()},
                                                     {"forest", forest()},
                                                     {"mountain", mountain()},
                                                     {"palace", palace()},
                                                     {"river", river()},
                                                     {"camp", camp()},
                                                     {"town", town()},
                                                     {"cave", cave()},
                                                     {"lava", lava()},
                                                     {"library", library()},
                                                     {"fairywood", fairywood()},
                                                     {"void", otherDimension()},
                                                     {"dungeon", dungeon()},
                                                     {"mossy_dungeon", mossy(dungeon())},
                                                     {"flooded_dungeon", flooded(dungeon())},
                                                     {"scorched_dungeon", scorched(dungeon())},
                                                     {"crypt", crypt()},
                                                     {"mossy_crypt", mossy(crypt())},
                                                     {"flooded_crypt", flooded(crypt())},
                                                     {"scorched_crypt", scorched(crypt())},
                                                     {"frosted_crypt", frosted(crypt())},
                                                     {"gilded_crypt", gilded(crypt())}};
    const auto found = themes.find(name);
    if (found == themes.end()) return std::nullopt;
    return found->second;
}

}  // namespace bake::maps
