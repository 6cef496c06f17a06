/*
 * Draws scenes on an offscreen screen and judges the pixels read back after a draw. Colours are
 * compared as 0xRRGGBB, and the picture has two device pixels to a view unit in both directions.
 * The scenes cover nested tints, windows and added light, a crowd of pictures competing for
 * texture memory, and text with an outline and a shadow.
 */
#include <gmock/gmock.h>

#include "hosts/common/Files.h"
#include "hosts/headless/Offscreen.h"
#include "platform/Platform.h"

namespace platform {
namespace {

Color colorAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = bitmap.at(2 * x, 2 * y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

TEST(Renderer, TintsNestWindowsCutAndLightAdds) {
    const auto screen = Offscreen::open();
    ASSERT_TRUE(screen);
    const auto square = [](Node& parent, double x, Color color) {
        const auto shape = make<Shape>();
        shape->fill({x, 0, 10, 10}, color);
        parent.add(shape);
        return shape;
    };
    const auto dusk = square(display(), 0, 0xFFFFFF);
    dusk->tint = Tint::multiply(1, 0, 1);
    // The child's own tint comes first and turns it to 00FFFF; the parent's then takes out the
    // green, which leaves the 0000FF expected at x 15.
    square(*dusk, 10, 0x123456)->tint = Tint::solid(0x00FFFF);
    square(display(), 20, 0xFF0000)->window = {20, 0, 5, 10};
    square(display(), 30, 0x0000FF);
    square(display(), 30, 0x00FF00)->additive = true;

    screen->draw();
    const Bitmap picture = screen->pixels();
    const std::pair<int, Color> expected[] = {
        {5, 0xFF00FF}, {15, 0x0000FF}, {22, 0xFF0000}, {27, 0}, {35, 0x00FFFF}};
    for (const auto& [x, color] : expected) EXPECT_EQ(colorAt(picture, x, 5), color) << x;
}

TEST(Renderer, DrawsTheSameAfterEveryPictureHasPassedThroughItsTextures) {
    mountPackage(MISTIDE_PACKAGE_FOLDER "/mistide.pak");
    const auto screen = Offscreen::open();
    ASSERT_TRUE(screen);
    const auto portrait = make<Picture>("portraits/00_yunche");
    display().add(portrait);
    screen->draw();
    const Bitmap before = screen->pixels();

    const auto crowd = make<Node>();
    crowd->window = {0, 0, 800, 2};
    for (const std::string& name : package().list("picture/")) crowd->add(make<Picture>(name));
    display().add(crowd);
    // The limit is 128 MiB for all the pictures together, so the portrait may lose its texture
    // here and must look the same once it has it back.
    EXPECT_LE(screen->draw().textureBytes(), 128u << 20);
    crowd->dismiss();

    screen->draw();
    const Bitmap after = screen->pixels();
    // A byte may differ by up to 2. The length comes from before alone, so both pictures must be
    // of one size, as they are from the same screen.
    EXPECT_TRUE(std::equal(before.bytes.begin(), before.bytes.end(), after.bytes.begin(),
                           [](int a, int b) { return std::abs(a - b) <= 2; }));
}

TEST(Renderer, OutlinesTextAsWideAsAskedAndDropsItsShadowToTheLowerRight) {
    mountPackage(MISTIDE_PACKAGE_FOLDER "/mistide.pak");
    const auto screen = Offscreen::open();
    ASSERT_TRUE(screen);
    struct Ink {
        int count = 0;
        Point sum;
        Point middle() const { return sum * (1.0 / count); }
    };
    // Draws an 8 and finds the pixels of each colour in its box, in device pixels.
    constexpr Rect kBox{300, 200, 120, 120};
    const auto inks = [&](TextStyle style) {
        const auto text = make<Text>(Point{kBox.width, kBox.height}, style);
        text->moveTo({kBox.x, kBox.y});
        text->text = "8";
        display().add(text);
        screen->draw();
        // What was drawn stays on the screen for pixels to read; removing the text here keeps it
        // out of the next call's picture.
        text->dismiss();
        const Bitmap picture = screen->pixels();
        std::map<Color, Ink> found;
        for (int y = 2 * kBox.y; y < 2 * kBox.bottom(); ++y) {
            for (int x = 2 * kBox.x; x < 2 * kBox.right(); ++x) {
                const std::uint8_t* pixel = picture.at(x, y);
                const Color color = pixel[0] << 16 | pixel[1] << 8 | pixel[2];
                // Pixels share an entry only if their colours are exactly equal, so blended ones
                // at a glyph's rim do not count as edge or shade.
                Ink& ink = found[color];
                ++ink.count;
                ink.sum = ink.sum + Point{1.0 * x, 1.0 * y};
            }
        }
        return found;
    };
    constexpr Color kEdge = 0xFF0000;
    constexpr Color kShade = 0x0000FF;
    const TextStyle thin{.fontSize = 60, .align = Align::Center, .outline = kEdge};
    TextStyle wide = thin;
    wide.outlineWidth = 0.2;
    TextStyle shaded = wide;
    shaded.shadow = kShade;

    const auto plain = inks(thin);
    const auto bold = inks(wide);
    EXPECT_GT(bold.at(kEdge).count, 2 * plain.at(kEdge).count);
    // This counts map entries, not pixels: 0 means the colour does not appear at all.
    EXPECT_EQ(bold.count(kShade), 0u);

    const auto dropped = inks(shaded);
    // The outline loses no pixel to the shadow, so the shadow has to lie beneath it.
    EXPECT_EQ(dropped.at(kEdge).count, bold.at(kEdge).count);
    ASSERT_GT(dropped.count(kShade), 0u);
    const Point below = dropped.at(kShade).middle() - dropped.at(kEdge).middle();
    // These are device pixels, so the shadow's middle sits more than one view unit to the right
    // and below.
    EXPECT_GT(below.x, 2);
    EXPECT_GT(below.y, 2);
}

}  // namespace
}  // namespace platform
