/*
 * Paints stripes of known colours, encodes them, and measures what the encoded picture shows.
 * `stripes` is the painter for the tests that encode or cut a painting; `Shown` decodes an
 * unpacked picture's tiles and samples them, so that sharpness, blur and seams become differences
 * of brightness. Cutting from a larger painting is held to the same packed bytes as painting
 * directly, and cuts that cannot be exact must throw. The last test needs a mounted package,
 * because a refused mask is reported through the package's failure handler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "bake/pictures/Encoding.h"
#include "bake/pictures/ImageFiles.h"
#include "platform/Archive.h"
#include "platform/Package.h"
#include "platform/Runtime.h"

namespace bake {
namespace {

using platform::PictureData;
using platform::Point;
using platform::Rect;

/// Stripes two pixels wide, dark and light by turns: detail as fine as a picture's gets, and
/// grey from a little way off.
void stripes(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.2, 0.3, 0.4);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.9, 0.8, 0.6);
    // The pattern repeats every 4 pixels, so points 2 apart lie in stripes of opposite colour. The
    // bars run from -400 to 800 both ways, past the largest area painted here.
    for (double x = -400; x < 800; x += 4) cairo_rectangle(cr, x, -400, 2, 1200);
    cairo_fill(cr);
}

/// What a picture shows, as the renderer filters it.
class Shown {
public:
    explicit Shown(const PictureData& picture) : picture_(picture) {
        for (const PictureData::Tile& tile : picture.tiles) {
            images_.push_back(platform::Bitmap::decode(tile.image, tile.mask));
        }
    }

    /// The brightness at `at`, from the tile whose shown part holds it.
    double at(Point at) const {
        for (size_t i = 0; i < picture_.tiles.size(); ++i) {
            const PictureData::Tile& tile = picture_.tiles[i];
            if (!tile.shown.contains(at)) continue;
            const platform::Bitmap& image = images_[i];
            // Texel centres lie at half steps, hence the 0.5. At density 1.5, a point 1 pixel
            // inside `covered` gives 1 * 1.5 - 0.5 = 1, the very centre of texel 1.
            const double u = (at.x - tile.covered.x) * tile.density - 0.5;
            const double v = (at.y - tile.covered.y) * tile.density - 0.5;
            const int left = static_cast<int>(std::floor(u));
            const int top = static_cast<int>(std::floor(v));
            // Clamping repeats the border texel, since a point within half a texel of the edge
            // asks for a neighbour outside the image.
            const auto grey = [&](int x, int y) {
                const auto* texel =
                    image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
                return 0.299 * texel[0] + 0.587 * texel[1] + 0.114 * texel[2];
            };
            return std::lerp(std::lerp(grey(left, top), grey(left + 1, top), u - left),
                             std::lerp(grey(left, top + 1), grey(left + 1, top + 1), u - left),
                             v - top);
        }
        ADD_FAILURE() << "nothing shows " << at.x << ',' << at.y;
        return 0;
    }

private:
    // Held by reference: the picture must outlive this object, and `images_` runs parallel to its
    // tiles.
    const PictureData& picture_;
    std::vector<platform::Bitmap> images_;
};

TEST(Encoding, AFrameKeepsThePicturesDetailByTheHoleAndBlursWithoutASeamIntoItsFarPart) {
    const Rect hole{0, 0, 320, 320};
    const PictureRecipe recipe{.box = hole.grown(240),
                               .density = 1.5,
                               .quality = 60,
                               .hole = hole,
                               .sharpWidth = 64,
                               .blurWidth = 32,
                               .farDensity = 0.25,
                               .farQuality = 80};
    const std::string packed = encodePicture(recipe, stripes);
    const auto picture = platform::unpack<PictureData>(packed);
    const Shown shown(picture);
    // Across the stripes left of the hole, from a stripe to the next one: sharp up to
    // sharpWidth, grey in the far part, and no step where the two meet, 96 pixels out.
    const auto change = [&](double from, double to) {
        // The stripes have a brightness of about 206 and 72, so a perfectly sharp picture would
        // change by about 134 and an even grey by 0. The rows from 20 to 293 stay beside the hole,
        // clear of its corners.
        double sum = 0;
        int count = 0;
        for (double x = from; x < to; x += 1) {
            for (double y = 20; y < 300; y += 7) {
                sum += std::abs(shown.at({x, y}) - shown.at({x + 2, y}));
                ++count;
            }
        }
        return sum / count;
    };
    EXPECT_GT(change(-62, -4), 50);
    EXPECT_LT(change(-180, -120), 6);
    // Compares -98 with -96 and -97 with -95, pairs that reach across the line where the parts
    // meet.
    EXPECT_LT(change(-98, -96), 8);
    for (const PictureData::Tile& tile : picture.tiles) {
        EXPECT_TRUE(tile.shown.overlap(hole).empty());
        // 64 sharp and 32 blurred pixels make the 96. Tiles showing some of that band keep 1.5;
        // those wholly beyond it have 0.25, a sixth as many texels each way.
        const bool near = !tile.shown.overlap(hole.grown(96)).empty();
        EXPECT_EQ(tile.density, near ? 1.5 : 0.25);
    }
}

TEST(Encoding, APictureCutFromALargerPaintingIsThePicturePaintedAlone) {
    const PictureRecipe recipe{.box = {32, 16, 300, 200}, .density = 1.5, .quality = 60};
    // The box starts 132 pixels right of the painting's corner and 116 below it: 198 and 174
    // texels at 1.5, both whole, so nothing needs resampling.
    const Painting painting = paint({-100, -100, 600, 500}, 1.5, stripes);
    EXPECT_EQ(encodePicture(recipe, painting), encodePicture(recipe, stripes));
}

TEST(Encoding, RefusesWhatItCannotCut) {
    const Painting painting = paint({0, 0, 200, 200}, 1.5, stripes);
    // Beyond the painting, at another density, or off its texels.
    for (const PictureRecipe& recipe : {PictureRecipe{.box = {100, 100, 200, 50}, .density = 1.5},
                                        PictureRecipe{.box = {0, 0, 100, 100}, .density = 2},
                                        PictureRecipe{.box = {0.5, 0, 100, 100}, .density = 1.5}}) {
        // In turn: 100 + 200 passes the painting's 200; 2 is not 1.5; and 0.5 * 1.5 puts the left
        // edge at 0.75 of a texel.
        EXPECT_THROW(encodePicture(recipe, painting), std::invalid_argument);
    }
    // A frame whose far density does not divide its density.
    const PictureRecipe frame{
        .box = {0, 0, 200, 200}, .density = 1.5, .hole = Rect{50, 50, 100, 100}, .farDensity = 0.4};
    // 1.5 / 0.4 is 3.75 texels to one, where 0.25 would give a whole 6.
    EXPECT_THROW(encodePicture(frame, painting), std::invalid_argument);
}

TEST(Encoding, APictureWhoseMaskIsOfAnotherSizeIsRefusedWithItsPackage) {
    platform::Bitmap small(8, 8), wide(16, 8);
    for (platform::Bitmap* bitmap : {&small, &wide})
        std::fill(bitmap->bytes.begin(), bitmap->bytes.end(), 128);
    // A type of its own, so that only the package's handler can satisfy the expectation below.
    struct Refused {};
    platform::Package& package = platform::package();
    ASSERT_TRUE(package.mount(platform::Package::build({{"picture/image", encodeJpeg(small, 80)},
                                                        {"picture/mask", encodeAlphaPng(small)},
                                                        {"picture/wide", encodeAlphaPng(wide)}}),
                              [] { throw Refused{}; }));
    const auto decode = [&](const char* mask) {
        return platform::Bitmap::decode(package.get("picture/image"), package.get(mask));
    };
    // Only the alpha is compared exactly: it comes from the PNG mask, which is lossless, while the
    // JPEG may shift the colours.
    EXPECT_EQ(decode("picture/mask").at(3, 3)[3], 128);
    EXPECT_THROW(decode("picture/wide"), Refused) << "a mask wider than its picture";
}

}  // namespace
}  // namespace bake
