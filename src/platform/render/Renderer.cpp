/*
 * Walks the display tree depth first and turns what the nodes paint into textured quads. visit
 * combines a node's transform, tint, alpha and window with its parents' in state_, and the
 * painting methods called back by the node read them there. They fetch a region from textures_ and
 * hand it to batch_, which draws later. A region must be added right after it is fetched, since
 * the next fetch may flush and reuse its place. Glyphs, glows and solids are stored white, so
 * their colour comes from the ink.
 */
#include "platform/render/Renderer.h"

#include "platform/Font.h"
#include "platform/Runtime.h"

namespace platform {

namespace {

constexpr int kLargestGlyph = 256;
/// How far a text's shadow falls, in font sizes.
constexpr double kShadowDrop = 0.07;

// Their addresses are the keys of the bitmaps that are made here rather than baked.
constexpr char kWhite = 0;
constexpr char kHalo = 1;

/// The rectangle that is to `to` what `part` is to `from`.
Rect carry(const Rect& part, const Rect& from, const Rect& to) {
    // Carrying 0 to 100 onto 0 to 50 takes a part at 10, 20 wide, to 5, 10 wide. `from` must not
    // be empty, as its size divides.
    const double wider = to.width / from.width;
    const double taller = to.height / from.height;
    return {to.x + (part.x - from.x) * wider, to.y + (part.y - from.y) * taller, part.width * wider,
            part.height * taller};
}

/// The four cuts across a sliced length. Edges give way when there is no room for both.
std::array<double, 4> cuts(double start, double length, double near, double far) {
    // With a length of 30, edges of 20 and 40 shrink by half to 10 and 20, leaving nothing in the
    // middle.
    const double squeeze = near + far > length ? length / (near + far) : 1;
    return {start, start + near * squeeze, start + length - far * squeeze, start + length};
}

void setWhite(Bitmap& bitmap, int x, int y, std::uint8_t alpha) {
    std::fill_n(bitmap.at(x, y), 4, alpha);
}

Textures::Source loadHalo() {
    constexpr int kSize = 64;
    Bitmap halo(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double away = std::hypot(2 * x + 1 - kSize, 2 * y + 1 - kSize) / kSize;
            const double near = std::max(0.0, 1 - away);
            setWhite(halo, x, y, static_cast<std::uint8_t>(170 * near * near * (3 - 2 * near)));
        }
    }
    return {halo, {}};
}

/// `edge` is the outline's width in hundredths of the font size; 0 is the letter itself.
Textures::Source loadGlyph(char32_t character, int pixelSize, int edge) {
    // An outline is at least one pixel wide: 4 hundredths at 20 pixels would be 0.8.
    const double spread = edge > 0 ? std::max(1.0, pixelSize * edge / 100.0) : 0;
    const GlyphBitmap glyph = font().rasterize(character, pixelSize, spread);
    Bitmap bitmap(glyph.width + 2, glyph.height + 2);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            setWhite(bitmap, x + 1, y + 1, glyph.pixels[y * glyph.width + x]);
        }
    }
    const Rect covered{glyph.left - 1.0, glyph.top - 1.0, glyph.width + 2.0, glyph.height + 2.0};
    return {std::move(bitmap), covered};
}

// Stretches what the tile covers to match the rounding: 101 pixels at density 2, halved once,
// become 51 and cover 51 units, not 50.5.
Textures::Source loadTile(const PictureData::Tile& tile, int halvings) {
    Textures::Source source{Bitmap::decode(tile.image, tile.mask), tile.covered};
    for (int i = 0; i < halvings; ++i) source.bitmap = source.bitmap.halved();
    // Halving rounds odd sizes up.
    source.covered.width = (source.bitmap.width << halvings) / tile.density;
    source.covered.height = (source.bitmap.height << halvings) / tile.density;
    return source;
}

}  // namespace

Renderer::Renderer() : textures_([this] { batch_.flush(); }) {}

void Renderer::draw(const Node& root, int width, int height) {
    const Transform toSurface = letterbox(width, height);
    viewScale_ = toSurface.scale();
    state_ = {toSurface, {}, toSurface(kView)};
    batch_.begin(width, height);
    batch_.confine(state_.confines);
    visit(root);
    batch_.flush();
}

void Renderer::visit(const Node& node) {
    if (!node.visible || node.alpha <= 0 || node.scaleX == 0 || node.scaleY == 0) return;
    // Put off until the rest of the layer is painted. Outside a layer, or once the layer goes
    // through its list, raised_ is null and the node is painted in place.
    if (node.raised && raised_) return raised_->push_back({&node, state_});
    const State outer = state_;
    state_.toSurface = outer.toSurface * node.toParent();
    state_.ink = {outer.ink.tint * node.tint, outer.ink.alpha * std::min(node.alpha, 1.0),
                  outer.ink.additive || node.additive};
    // Only ever narrowed, so a child's window cannot reach outside its parent's.
    if (node.window) state_.confines = outer.confines.overlap(state_.toSurface(*node.window));

    if (!state_.confines.empty()) {
        // A change of the scissor ends the batch, so nodes without a window leave it alone.
        if (node.window) batch_.confine(state_.confines);
        for (const Glow& each : node.glows) glow(node.bounds(), each);
        node.paint(*this);
        node.isLayer ? visitLayer(node) : visitChildren(node);
        if (node.window) batch_.confine(outer.confines);
    }
    state_ = outer;
}

void Renderer::visitChildren(const Node& node) {
    for (const auto& child : node.children()) visit(*child);
}

// Paints the children, gathering raised nodes in a list of its own, then paints those in the order
// they were met. A layer inside another keeps its raised nodes to itself. state_ is left as the
// last raised node had it; visit restores it.
void Renderer::visitLayer(const Node& layer) {
    std::vector<Raised> raised;
    auto* const outer = std::exchange(raised_, &raised);
    visitChildren(layer);
    raised_ = nullptr;
    for (const Raised& each : raised) {
        state_ = each.state;
        visit(*each.node);
    }
    raised_ = outer;
}

bool Renderer::inSight(const Rect& area) const {
    return !state_.toSurface(area).overlap(state_.confines).empty();
}

Batch::Ink Renderer::inked(Color color, double alpha) const {
    return {state_.ink.tint * Tint{Channels::of(color), {}}, state_.ink.alpha * alpha,
            state_.ink.additive};
}

void Renderer::glow(const Rect& around, const Glow& glow) {
    // Our glows are blurred wider than the figures they surround, which leaves no outline to trace.
    const auto halo = textures_.get({&kHalo, 0}, loadHalo);
    batch_.add(halo.texture, halo.uv, state_.toSurface, around.grown(glow.blur / 3),
               inked(glow.color, 1));
}

void Renderer::picture(const PictureData& picture, const Rect& area) {
    const Rect& box = picture.box;
    if (area.empty()) return;
    if (!picture.slices) {
        // Posed figures reach beyond their box.
        const Rect all = box.grown(std::max(box.width, box.height));
        // Reaches past the box at the scale of box to area: for a box of 100 by 50 drawn at 200 by
        // 100, 300 by 250 goes to 600 by 500.
        return picturePart(picture, all, carry(all, box, area));
    }
    const auto [left, top, right, bottom] = *picture.slices;
    const auto fromX = cuts(box.x, box.width, left, right);
    const auto fromY = cuts(box.y, box.height, top, bottom);
    // The same margins cut both, so corners keep their size: margins of 10 on a box 30 wide, drawn
    // 100 wide, stretch the middle from 10 to 80.
    const auto toX = cuts(area.x, area.width, left, right);
    const auto toY = cuts(area.y, area.height, top, bottom);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            picturePart(picture,
                        Rect::between(fromX[col], fromY[row], fromX[col + 1], fromY[row + 1]),
                        Rect::between(toX[col], toY[row], toX[col + 1], toY[row + 1]));
        }
    }
}

void Renderer::picturePart(const PictureData& picture, const Rect& part, const Rect& area) {
    if (part.empty() || area.empty()) return;
    const double stretch =
        picture.slices ? 1 : std::max(area.width / part.width, area.height / part.height);
    const double wantedDensity = state_.toSurface.scale() * stretch;
    const auto drawTile = [&](const PictureData::Tile& tile) {
        const Rect piece = tile.shown.overlap(part);
        const Rect target = carry(piece, part, area);
        if (piece.empty() || !inSight(target)) return;
        // The filter reads four texels; further out than that a picture would sparkle.
        int halvings = 0;
        while (halvings < 4 && tile.density > wantedDensity * 2.05 * (1 << halvings)) ++halvings;
        // Each halving has an entry of its own. With density 2 and 0.5 wanted, one halving leaves
        // density 1, within 2.05 times the wanted one.
        const auto region = textures_.get({&tile, static_cast<std::uint64_t>(halvings)},
                                          [&] { return loadTile(tile, halvings); });
        batch_.add(region.texture, carry(piece, region.covered, region.uv), state_.toSurface,
                   target, state_.ink);
    };
    // The thumbnail stands in for all the tiles while it is magnified no more than 1.25 times.
    if (picture.thumbnail && wantedDensity <= picture.thumbnail->density * 1.25) {
        drawTile(*picture.thumbnail);
    } else {
        for (const auto& tile : picture.tiles) drawTile(tile);
    }
}

void Renderer::solid(const Transform& toSurface, const Rect& area, const Batch::Ink& ink) {
    const auto white = textures_.get({&kWhite, 0}, [] {
        Bitmap texel(1, 1);
        setWhite(texel, 0, 0, 255);
        return Textures::Source{texel, {}};
    });
    // The lone texel is small enough for the atlas, so solids can share a batch with letters and
    // small pictures.
    batch_.add(white.texture, white.uv, toSurface, area, ink);
}

void Renderer::fill(const Rect& area, Color color, double alpha) {
    if (inSight(area)) solid(state_.toSurface, area, inked(color, alpha));
}

void Renderer::line(Point from, Point to, double width, Color color, double alpha) {
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    if (length == 0) return;
    const double thickness = std::max(width, 1 / state_.toSurface.scale());
    // Maps a unit square onto the line. From 0,0 to 30,40 with thickness 2, the second axis is
    // -1.6,1.2, which is 2 long.
    const Transform onLine{along, Point{-along.y, along.x} * (thickness / length), from};
    solid(state_.toSurface * onLine, {0, -0.5, 1, 1}, inked(color, alpha));
}

void Renderer::text(const TextLayout& layout, const TextStyle& style, Color color) {
    // Kept above 0, which would mean the plain letter, and within the eight bits the glyph key has
    // for it.
    const int edge =
        style.outline ? std::clamp(static_cast<int>(std::lround(style.outlineWidth * 100)), 1, 255)
                      : 0;
    if (style.shadow) {
        const double drop = kShadowDrop * layout.fontSize;
        glyphs(layout, *style.shadow, edge, {drop, drop});
    }
    if (style.outline) glyphs(layout, *style.outline, edge, {});
    glyphs(layout, color, 0, {});
}

void Renderer::glyphs(const TextLayout& layout, Color color, int edge, Point shift) {
    const Transform toSurface = state_.toSurface * Transform::place(shift);
    const double size = layout.fontSize * toSurface.scale();
    // Text at rest is set on whole pixels. Text that zooms or turns is stretched from a few sizes.
    const bool atRest = toSurface.xAxis == Point{viewScale_, 0} &&
                        toSurface.yAxis == Point{0, viewScale_} && size <= kLargestGlyph;
    // Sizes go up by half powers of two: 20 is drawn from 23 pixels (2 to the 4.5), so a zoom
    // needs few sets of glyphs.
    const double rasterSize = atRest ? size : std::exp2(std::ceil(2 * std::log2(size)) / 2);
    const int pixels = std::clamp(static_cast<int>(std::lround(rasterSize)), 4, kLargestGlyph);
    const Batch::Ink ink = inked(color, 1);

    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (!inSight(Rect{glyph.pen.x, glyph.pen.y, 0, 0}.grown(layout.fontSize * 1.2))) continue;
        // Packed without overlap: pixels, up to 256, in the low nine bits, edge in the next eight,
        // the character from bit 24.
        const std::uint64_t variant = std::uint64_t{glyph.character} << 24 | edge << 9 | pixels;
        const auto region = textures_.get({&font(), variant},
                                          [&] { return loadGlyph(glyph.character, pixels, edge); });
        const Point pen = toSurface(glyph.pen);
        const double shrink = layout.fontSize / pixels;
        // At rest the glyph's pixels fall one to one on the surface's; otherwise they are first
        // scaled back to the font size.
        const Transform place = atRest ? Transform::place({std::round(pen.x), std::round(pen.y)})
                                       : toSurface * Transform::place(glyph.pen, shrink, shrink);
        batch_.add(region.texture, region.uv, place, region.covered, ink);
    }
}

}  // namespace platform
