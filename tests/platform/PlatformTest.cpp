/*
 * Drives the platform one runFrame at a time and checks the order in which timers, clips and
 * pointer handlers run. Actions made by note append words to a log, from which a test reads the
 * sequence of calls. Clips are built from small timelines, which define has to mount before the
 * clip is made. Shapes hang on the shared display, and clicks go through the shared pointer.
 * Package and FramePacer are tested without the fixture.
 */
#include "platform/Platform.h"

#include <gmock/gmock.h>

#include "hosts/common/Files.h"
#include "platform/Archive.h"
#include "platform/Baked.h"
#include "platform/PictureData.h"
#include "platform/Screen.h"
#include "platform/Timeline.h"
#include "platform/render/Bitmap.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Listener : public Object {};

class PlatformTest : public testing::Test {
protected:
    Action note(std::string word) {
        return [this, word] { log.push_back(word); };
    }

    // The parent holds a reference of its own, so a caller may keep a bare pointer from get()
    // while the shape stays in the tree.
    static Ref<Shape> box(Node& parent, Rect area) {
        auto shape = make<Shape>();
        shape->fill(area, 0);
        parent.add(shape);
        return shape;
    }

    static void clickAt(Point at) {
        movePointer(at);
        pressPointer();
        releasePointer();
    }

    static void frames(int count) {
        while (count-- > 0) runFrame();
    }

    static void define(const Timeline& timeline) {
        package().mount(Package::build({{"clip/" + timeline.name, pack(timeline)}}));
    }

    static Placement area(std::string name, int first, int last) {
        return {.kind = Placement::Kind::Area,
                .name = name,
                .first = first,
                .last = last,
                .size = Point{10, 10}};
    }

    std::vector<std::string> log;
    Ref<Listener> listener = make<Listener>();
};

TEST_F(PlatformTest, AFrameRunsTimersInTimeOrderThenClipsThenHandlers) {
    define({.name = "Two", .frames = 2, .scripts = {{2, "note"}}});
    Clip::defineScript("note", [this](Clip&) { log.push_back("clip"); });
    listener->onFrame(note("handler"));
    const auto clip = make<Clip>("Two");
    listener->after(25, note("25"));
    listener->every(10, note("10"));
    listener->after(34, note("34"));
    runFrame();
    // A frame lasts 33.3 ms: the 10 ms timer fires at 10, 20 and 30 with the 25 ms one in between,
    // and 34 is left for the next frame. The handler was registered first and still runs last.
    EXPECT_THAT(log, ElementsAre("10", "10", "25", "10", "clip", "handler"));
}

TEST_F(PlatformTest, TimersDoNotDriftAndRestartAWholePeriodLater) {
    int ticks = 0;
    const auto timer = listener->every(200, [&] { ++ticks; });
    // 3000 frames make exactly 100,000 ms, or 500 periods of 200. Counting 33 ms a frame would
    // give 495.
    frames(3000);
    EXPECT_EQ(ticks, 500);
    frames(5);
    timer->stop();
    timer->start();
    frames(3);
    // Starting a timer that already runs changes nothing: 3 + 2 frames make 166.7 ms, and the
    // sixth completes the 200. The time gathered before the stop does not count.
    timer->start();
    frames(2);
    EXPECT_EQ(ticks, 500);
    frames(1);
    EXPECT_EQ(ticks, 501);
}

TEST_F(PlatformTest, AFrameTargetKeepsItsPlace) {
    const auto first = make<Node>();
    const auto second = make<Node>();
    // Even cancelled, this handler leaves its target a place ahead of second, and handlers added
    // to first later run from that place.
    listener->onFrame(*first, note("cancelled"))->cancel();
    listener->onFrame(*second, note("second"));
    listener->onFrame(*first, note("first a"));
    listener->onFrame(*first, note("first b"));
    runFrame();
    EXPECT_THAT(log, ElementsAre("first a", "first b", "second"));
}

TEST_F(PlatformTest, AReleaseTakesItsPathFirstAndEachHandlerListOnArrival) {
    const auto scene = box(display(), kView);
    // A bare pointer, since the window's own handler captures it and a Ref there would keep the
    // window alive through itself.
    Node* window = box(*scene, {0, 0, 50, 50}).get();
    window->onRelease(*window, [this, window, scene] {
        log.push_back("window");
        listener->onRelease(*scene, note("added ahead"));
        listener->onRelease(*window, note("added behind"));
        window->dismiss();
    });
    window->onRelease(*window, note("dismissed"));
    listener->onRelease(*scene, [this, scene] {
        log.push_back("scene");
        listener->onRelease(*scene, note("added here"));
    });
    clickAt({10, 10});
    // The scene was on the path before the window went away, so it still hears the release. Its
    // list is taken on arrival: "added ahead" is in it by then, "added here" comes too late. The
    // dismissed window runs nothing more.
    EXPECT_THAT(log, ElementsAre("window", "scene", "added ahead"));
}

TEST_F(PlatformTest, HitsFollowVisibilityWindowsAndShapesButNotAlpha) {
    const auto under = box(display(), kView);
    const auto over = box(display(), {0, 0, 10, 10});
    over->fill({90, 90, 10, 10}, 0);
    over->moveTo({100, 100});
    over->scaleX = over->scaleY = 2;
    over->alpha = 0;
    EXPECT_EQ(display().pick({115, 115}), over.get());

    // Moved by 100 and scaled by 2, this is the local point (50, 50): inside the box around both
    // rectangles but in neither of them.
    movePointer({200, 200});
    EXPECT_TRUE(over->pointerInBox());
    EXPECT_FALSE(over->pointerOnShape());

    over->window = {0, 0, 5, 5};
    EXPECT_EQ(display().pick({115, 115}), under.get());
    over->ignoresPointer = true;
    EXPECT_EQ(display().pick({101, 101}), under.get());

    under->visible = false;
    EXPECT_EQ(display().pick({1, 1}), nullptr);
    EXPECT_FALSE(under->pointerInBox());
}

TEST_F(PlatformTest, NothingIsFreedInsideItsHandlerOrOutlivesItsScene) {
    runFrame();
    const int before = Object::liveCount();
    Node* scene = box(display(), kView).get();
    Node* window = box(*scene, kView).get();
    Ref<Listener> heldElsewhere = make<Listener>();
    heldElsewhere->livesWith(*scene);
    heldElsewhere->every(10, note("outlived"));
    listener->onFrame(*window, note("target gone"));
    window->after(1, [this, scene, window] {
        scene->dismiss();
        // Collecting here must spare the window whose handler is running, as the next line still
        // reads it.
        Object::collect();
        log.push_back(cat(window->children().size()));
    });
    frames(2);
    EXPECT_THAT(log, ElementsAre("0"));
    heldElsewhere = nullptr;
    runFrame();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(PlatformTest, GoingToAFrameBuildsAtOnceKeepsWhatStaysAndNeverRepeats) {
    define({.name = "Panel",
            .frames = 3,
            .labels = {{2, "open"}},
            .scripts = {{1, "stop"}, {2, "note"}},
            .placements = {area("under", 2, 2), area("kept", 1, 2), area("first", 1, 1)}});
    Clip::defineScript("note", [this](Clip& clip) { log.push_back(clip.child("under").name); });
    const auto clip = make<Clip>("Panel");
    clip->child("kept").x = 7;
    frames(3);
    clip->show("open");
    clip->show(2);
    // One entry from two calls: show(2) finds the clip already on frame 2 and does not run the
    // script again. The script could name a child, so children are in place before scripts run.
    EXPECT_THAT(log, ElementsAre("under"));
    EXPECT_EQ(clip->find("first"), nullptr);
    EXPECT_EQ(clip->children().back()->x, 7);
    clip->show(99);
    EXPECT_EQ(clip->frame(), 3);
    EXPECT_EQ(clip->label(), "");
}

TEST_F(PlatformTest, ANewChildKeepsItsDepthWhenTheOneBelowWasTakenAway) {
    define({.name = "Stack",
            .frames = 2,
            .placements = {area("ground", 1, 2), area("taken", 1, 2), area("new", 2, 2)}});
    const auto clip = make<Clip>("Stack");
    clip->child("taken").detach();
    // With "taken" gone, the position in the timeline no longer matches the list of children, yet
    // "new" must land above "ground".
    clip->show(2);
    EXPECT_EQ(clip->children().back()->name, "new");
}

TEST_F(PlatformTest, APartShowsItsFirstFrameAndMaySendItsParentAway) {
    define({.name = "Reaction", .frames = 3, .scripts = {{3, "back"}}});
    define({.name = "Body",
            .frames = 2,
            .scripts = {{2, "stop"}},
            .placements = {{.kind = Placement::Kind::Clip,
                            .name = "mc",
                            .source = "Reaction",
                            .first = 2,
                            .last = 2}}});
    Clip::defineScript("back", [](Clip& clip) { static_cast<Clip*>(clip.parent())->show(1); });
    const auto body = make<Clip>("Body");
    runFrame();
    // The part was placed during this frame and did not advance in it. Two more frames bring it to
    // 3, where its script makes the parent drop it while that script is still running.
    EXPECT_EQ(body->clip("mc").frame(), 1);
    frames(2);
    EXPECT_EQ(body->frame(), 1);
    EXPECT_TRUE(body->children().empty());
}

TEST_F(PlatformTest, ADraggedNodeKeepsItsGrip) {
    const auto map = box(display(), kView);
    movePointer({100, 100});
    startDrag(*map);
    movePointer({130, 90});
    stopDrag();
    movePointer({0, 0});
    EXPECT_EQ(map->position(), (Point{30, -10}));
}

TEST_F(PlatformTest, TheBlackBarsTakeNoClickButADragMayEndOnThem) {
    const auto scene = box(display(), kView);
    listener->onPress(*scene, note("press"));
    listener->onRelease(*scene, note("release"));
    constexpr Point kUpright{400, 850};
    SurfacePointer finger;
    // The view is fitted to the width, which leaves bars above and below. At y 100 the press lands
    // on a bar and its release is dropped too; at 425, the middle, the press counts and so does
    // the release out on the bar.
    for (const double y : {100, 425}) {
        finger.move({200, y}, kUpright);
        finger.press();
        finger.move({200, 100}, kUpright);
        finger.move({200, 100}, {0, 0});
        finger.release();
    }
    EXPECT_THAT(log, ElementsAre("press", "release"));
    EXPECT_EQ(pointer(), (Point{400, 0}));
}

TEST_F(PlatformTest, ChineseWrapsWithoutLeadingPunctuationAndShrinksToFit) {
    mountPackage(MISTIDE_PACKAGE_FOLDER "/mistide.pak");
    const auto lineStarts = [](std::string_view text) {
        std::u32string starts;
        for (const auto& glyph :
             font().layOut(text, {40, 200}, {.fontSize = 10, .wraps = true}).glyphs) {
            if (glyph.pen.x == 0) starts += glyph.character;
        }
        return starts;
    };
    // Four characters of size 10 fill the 40 units. A comma may not begin a line, so 四 goes down
    // with it; an opening bracket may not end one, and 1500 is not split.
    EXPECT_EQ(lineStarts("一二三四，五"), U"一四");
    EXPECT_EQ(lineStarts("一二三【四】"), U"一【");
    EXPECT_EQ(lineStarts("一二三1500\n五"), U"一1五");
    // Five characters at size 16 need 80 units; at 10 they fill the 50 exactly.
    EXPECT_EQ(font().layOut("一二三四五", {50, 20}, {.fontSize = 16}).fontSize, 10);
}

TEST(Package, RefusesAFileThatIsCutShortOrChanged) {
    const std::string whole = Package::build({{"a", "some bytes"}, {"b", "others"}});
    Package package;
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string changed = whole;
        changed[i] ^= 1;
        EXPECT_FALSE(package.mount(changed)) << i;
        EXPECT_FALSE(package.mount(whole.substr(0, i))) << i;
    }
    // A list of entries that ends early, sealed again as a faulty bake would seal it.
    const std::string body = whole.substr(16);  // After the signature and the checksum.
    for (size_t size = 0; size < body.size(); ++size) {
        const std::string cut = body.substr(0, size);
        // The checksum is right for the cut body, so it is the reading of the entries that has to
        // fail, an empty body included.
        EXPECT_FALSE(package.mount(cat("MISTIDE1", pack(checksum(cut)), cut))) << size;
    }
    ASSERT_TRUE(package.mount(whole));
    EXPECT_EQ(package.get("b"), "others");
}

TEST(FramePacer, KeepsThirtyFramesASecondAndDoesNotCatchUpAfterAPause) {
    FramePacer pacer;
    int frames = 0;
    for (int refresh = 0; refresh < 1440; ++refresh)
        frames += pacer.framesDue(refresh * 1000.0 / 144);
    EXPECT_NEAR(frames, 300, 1);
    EXPECT_EQ(pacer.framesDue(600'000), 1);
    EXPECT_EQ(pacer.framesDue(600'070), 2);
    // A machine that draws slowly must not run fewer frames for being further behind.
    EXPECT_EQ(pacer.framesDue(600'270), 4);
}

}  // namespace
}  // namespace platform
