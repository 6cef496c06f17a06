/*
 * Feeds small clips, drawings and characters to the bakers and checks what comes out. The tests of
 * good input unpack the baked timeline and look at its placements. The tests of mistakes put one
 * fault on a known line and expect an AssetError that names the file, the line and the fault.
 */
#include "bake/clips/ClipBaker.h"

#include <gmock/gmock.h>

#include "bake/FontBaker.h"
#include "bake/pictures/SvgBaker.h"
#include "platform/Archive.h"
#include "platform/Timeline.h"

namespace bake {
namespace {

using platform::Property;
using platform::Timeline;
using testing::HasSubstr;
using testing::ThrowsMessage;

// `dot` is the only picture that exists for these clips, so another name in `pic` is a mistake.
BakedClips bakeText(std::string text) { return bakeClips({{"a.json", text}}, {"dot"}); }

// Without such a track the result is NaN, which fails every EXPECT_NEAR instead of passing for 0.
double valueOf(const platform::Placement& placement, Property property, int frame) {
    for (const auto& track : placement.tracks) {
        if (track.property == property) return track.at(frame);
    }
    return NAN;
}

TEST(ClipBaker, TemplatesAndRepeatsBecomePlainPlacements) {
    const auto baked = bakeText(R"({
        "_Spark": {"with": {"reach": 1}, "pic": "dot", "on": [1, 5], "keys": {"5": {"x": "$reach"}}},
        "A": {"scripts": {"last": "stop"}, "children": [
            {"use": "_Spark", "name": "s$i", "with": {"reach": 40},
             "repeat": {"count": 2, "first": 1, "turn": 90, "delay": 3}}]}})");
    const auto clip = platform::unpack<Timeline>(baked.shipped.at("clip/A"));
    // The template runs to frame 5 and the second copy starts 3 later, so the clip grows to 8
    // frames, and `last` means frame 8.
    EXPECT_EQ(clip.frames, 8);
    EXPECT_EQ(clip.scripts.at(0).frame, 8);
    const auto& second = clip.placements.at(1);
    // `$i` counts from `first`, so the two copies are s1 and s2.
    EXPECT_EQ(second.name, "s2");
    EXPECT_EQ(second.first, 4);
    // The second copy moves from 0 on frame 4 to its reach of 40 on frame 8, so it is at 20 on
    // frame 6. Its turn of 90 degrees puts that distance on y and leaves x at 0. The reach of 40
    // given at the use replaces the template's 1.
    EXPECT_NEAR(valueOf(second, Property::X, 6), 0, 1e-9);
    EXPECT_NEAR(valueOf(second, Property::Y, 6), 20, 1e-9);
}

// The inner _Box arrives from outside as a child and is not part of the template's own body, so
// this nesting ends. The _T cases among the mistakes do not.
TEST(ClipBaker, ATemplateMayBeHandedChildrenThatUseItAgain) {
    EXPECT_NO_THROW(bakeText(R"({"_Box": {"frames": 2},
        "A": {"use": "_Box", "children": [{"use": "_Box", "children": [{"pic": "dot"}]}]}})"));
}

TEST(ClipBaker, DebugChildrenAreNotShipped) {
    const auto baked = bakeText(R"({"A": {"children": [{"pic": "dot", "debug": true}]}})");
    EXPECT_TRUE(platform::unpack<Timeline>(baked.shipped.at("clip/A")).placements.empty());
    EXPECT_EQ(platform::unpack<Timeline>(baked.debug.at("clip/A")).placements.size(), 1u);
}

TEST(ClipBaker, MistakesNameTheirFileAndLine) {
    // The name after the line number is the clip being read when the fault is met. When A holds B
    // and B holds A, the circle closes inside B, so B is the place and A the one that contains
    // itself.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"pic": "gone"})", "a.json:2: A: there is no picture gone"},
        {R"({"clip": "Gone"})", "a.json:2: A: there is no clip Gone"},
        {R"({"pic": "dot", "alhpa": 1})", "a.json:2: A: unknown key alhpa"},
        {R"({"pic": "dot", "on": "end"})", "a.json:2: A: end is no frame or label"},
        {R"({"text": "", "outline": "000000", "outlineWidth": 0.8})",
         "a.json:2: A: an outline must be wider than 0 and at most half a font size"},
        {R"(]}, "A": {"children": [)", R"(a.json:2: "A" is defined twice)"},
        {R"({"clip": "A"})", "a.json:2: A: A contains itself"},
        {R"({"clip": "B"}]}, "B": {"children": [{"children": [{"clip": "A"}]})",
         "a.json:2: B: A contains itself"},
        {R"({"use": "_T"}]}, "_T": {"children": [{"use": "_T"})",
         "a.json:2: A: _T contains itself"},
        {R"(]}, "B": {"use": "_T"}, "_T": {"use": "_T", "children": [)",
         "a.json:2: B: _T contains itself"},
        {R"({"pic" "dot"})", "a.json:2:"},
        {R"({"frames": 2, "scripts": {"2": "stop holdBatle"}, "children": []})",
         "a.json:2: A: no frame script is named holdBatle"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { bakeText("{\"A\": {\"children\": [\n" + mistake.first + "]}}"); },
                    ThrowsMessage<AssetError>(HasSubstr(mistake.second)));
    }
}

TEST(SvgBaker, MistakesNameTheirFileAndLine) {
    // The four scales cover text, a number with something after it, zero and a value too large,
    // and all are refused in the same words.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"(<symbol viewBox="0 0 4 4"/>)", "a symbol needs an id"},
        {R"(<symbol id="a" viewBox="0 0 4 4"/><symbol id="a" viewBox="0 0 4 4"/>)",
         "the symbol a is defined twice"},
        {R"(<symbol id="a"/>)", "a picture needs a viewBox"},
        {R"(<symbol id="a" viewBox="0 0 4"/>)", "viewBox needs 4 numbers"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-scale="big"/>)", "data-scale needs"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-scale="1,5"/>)", "data-scale needs"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-scale="0"/>)", "data-scale needs"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-scale="9999"/>)", "data-scale needs"},
        {"<text>word</text>", "words belong to clips"},
    };
    for (const auto& mistake : mistakes) {
        const std::string svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + mistake.first + "</svg>";
        // `bakeSvg` is given no file name with its ending; `whileReading` supplies the c.svg of
        // the message.
        EXPECT_THAT([&] { whileReading("c.svg", [&] { bakeSvg("c", svg, Json::object()); }); },
                    ThrowsMessage<AssetError>(HasSubstr("c.svg:2: " + mistake.second)));
    }
}

TEST(FontBaker, RefusesACharacterThatTheFontLacks) {
    FontBaker font(readFile(MISTIDE_FONT));
    // The first character is in the font and the second is not. The line break between them shows
    // that the report counts lines within the text.
    EXPECT_THAT([&] { whileReading("b.story", [&] { font.need("雾\n\U0001F9CC"); }); },
                ThrowsMessage<AssetError>(HasSubstr("b.story:2: the font lacks U+1F9CC")));
}

}  // namespace
}  // namespace bake
