/*
 * Plays the game through a driver that taps, clicks, types and runs frames, and checks the scenes,
 * sounds and saves that result. Sound is watched at two ends: game.takeSounds() gives what was
 * asked for, such as "m_片头曲", and heard() the assets that reached the recorder, such as
 * "music.Begin". Other tests hold the package against the code, so that its sounds, maps, margins
 * and frame scripts match what the game names. Brightness paints a map and its margin into one
 * field of grey values, from which the detail on both sides of an edge is measured.
 */
#include "GameTest.h"
#include "game/Gd.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/clips/FrameScripts.h"
#include "game/fight/Blows.h"
#include "game/maps/Camera.h"
#include "game/plots/Plot.h"
#include "platform/Baked.h"
#include "platform/PictureData.h"
#include "platform/Timeline.h"
#include "platform/render/Bitmap.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SoundRecorder recorder;

class ShellTest : public GameTest {
protected:
    explicit ShellTest(Driver::Options options = {.packageFolder = MISTIDE_PACKAGE_FOLDER,
                                                  .sound = &recorder,
                                                  .debugControls = true})
        : GameTest(std::move(options)) {}

    // Taking empties the list, so a bare call throws away what earlier steps played.
    // recorder.latest() still answers afterwards: tests read the volume of a sound whose name they
    // have already taken.
    static std::vector<std::string> heard() { return recorder.takeHeard(); }
};

/// The brightness of pictures as the battle draws them at `density`, texel by texel over `area`:
/// each point from the tile that shows it, filtered as the renderer filters a coarser tile.
struct Brightness {
    // In the map's pixels; `density` is the number of texels to a pixel. Both stand before the
    // members below, whose initializers call texel() and run in the order of declaration.
    Rect area;
    double density;
    int width = texel(area.width);
    int height = texel(area.height);
    std::vector<float> values = std::vector<float>(width * height);

    double at(int x, int y) const { return values[y * width + x]; }

    /// The texels that `pictures` show, but for those within `unwanted`.
    void draw(const std::vector<const platform::PictureData*>& pictures, const Rect& unwanted) {
        for (const platform::PictureData* picture : pictures) {
            for (const auto& tile : picture->tiles) {
                const Rect part = tile.shown.overlap(area);
                if (part.empty() || unwanted.overlap(part) == part) continue;
                const platform::Bitmap image = platform::Bitmap::decode(tile.image, tile.mask);
                // Reading past the image repeats its outermost texel. The filter below needs this
                // at the rims, where it asks for column -1 or for one past the last.
                const auto grey = [&](int x, int y) {
                    const auto* texel = image.at(std::clamp(x, 0, image.width - 1),
                                                 std::clamp(y, 0, image.height - 1));
                    return 0.299 * texel[0] + 0.587 * texel[1] + 0.114 * texel[2];
                };
                // Texels of the tile to one texel of the field. For a tile of density 1 in a field
                // of density 2 it is 0.5, so each tile texel spreads over two.
                const double scale = tile.density / density;
                // Where the image starts, in the tile's own texels from the corner of the area.
                // The image spans `covered`, so sampling counts from there, while the loops run
                // over `shown`.
                const double left = (tile.covered.x - area.x) * tile.density;
                const double top = (tile.covered.y - area.y) * tile.density;
                const int skipFrom = texel(unwanted.x - area.x);
                const int skipTo = texel(unwanted.right() - area.x);
                for (int y = texel(part.y - area.y); y < texel(part.bottom() - area.y); ++y) {
                    const double down = area.y + (y + 0.5) / density;
                    const bool skips = down >= unwanted.y && down < unwanted.bottom();
                    const int end = texel(part.right() - area.x);
                    for (int x = texel(part.x - area.x); x < end; ++x) {
                        // The jump can land at or beyond the tile's end, hence the second check of
                        // x before anything is written.
                        if (skips && x >= skipFrom && x < skipTo) x = skipTo;
                        if (x >= end) break;
                        // Texel centres lie at halves, so a half is added in the field and taken
                        // off again in the tile. With scale 0.5 and left 0, x = 0 gives u = -0.25:
                        // column is -1, across is 0.75, and clamping turns both columns into the
                        // image's first.
                        const double u = (x + 0.5) * scale - left - 0.5;
                        const double v = (y + 0.5) * scale - top - 0.5;
                        const int column = static_cast<int>(std::floor(u));
                        const int row = static_cast<int>(std::floor(v));
                        const double across = u - column, below = v - row;
                        values[y * width + x] = static_cast<float>(
                            scale == 1 ? grey(column, row)
                                       : std::lerp(std::lerp(grey(column, row),
                                                             grey(column + 1, row), across),
                                                   std::lerp(grey(column, row + 1),
                                                             grey(column + 1, row + 1), across),
                                                   below));
                    }
                }
            }
        }
    }

    // Rounds to the nearest texel. Tiles that share an edge get the same number for it, so their
    // loops meet without a gap or a double row.
    int texel(double pixels) const { return static_cast<int>(std::lround(pixels * density)); }
};

TEST_F(ShellTest, TheIntrosMusicPlaysOnIntoTheTitleAndRestartsOnAReturn) {
    game.frames(200);
    EXPECT_EQ(Game::zt, SceneIntro);
    toTitle();
    // One request serves both scenes: the title finds the intro's music playing and does not start
    // it again.
    EXPECT_THAT(game.takeSounds(), ElementsAre("m_片头曲"));
    // Differs from the 10000 expected below, which shows that going back to the title resets the
    // money.
    Game::money = 1;
    Game::switchTo(SceneTitle);
    game.frames();
    EXPECT_THAT(heard(), ElementsAre("music.Begin", "music.Begin"));
    EXPECT_EQ(Game::money, 10000);
}

TEST_F(ShellTest, TheStartStageFieldHasNoSayOnceTheGameHasBegun) {
    toTitle();
    tap("newGame");
    tap("JobMC.ok");
    game.type("xg.t", "1");
    EXPECT_EQ(Game::gameStage, 1);
}

TEST_F(ShellTest, TheStartStageFieldChoosesTheRoster) {
    toTitle();
    // 0 and 14 are numbers that the field refuses, and "3x" begins with a number but is none.
    // After each the field reads "1".
    for (const char* rubbish : {"0", "14", "x", "3x"}) {
        game.type("xg.t", rubbish);
        EXPECT_EQ(textOf("xg.t"), "1");
    }
    toCamp(10, 3);
    EXPECT_EQ(Game::zt, SceneCamp);
    EXPECT_EQ(Rw::t_rw.size(), 13u);
    EXPECT_EQ(Rw::findIn(Rw::t_rw, 0)->job, 3);
    EXPECT_EQ(Rw::findIn(Rw::t_rw, 11)->ztt, 0);
    EXPECT_EQ(Rw::findIn(Rw::t_rw, 11)->level, 16);
    EXPECT_EQ(Game::money, 210000);
    EXPECT_EQ(Plot::em_rcq, 10);
}

TEST_F(ShellTest, TheJobChoiceGoesBackToAWorkingTitle) {
    toTitle();
    tap("newGame");
    tap("JobMC.back");
    EXPECT_FALSE(shown("JobMC"));
    tap("newGame");
    EXPECT_TRUE(shown("JobMC"));
}

TEST_F(ShellTest, OneClickDoesNotSkipThePrologueWhichEndsInStageOne) {
    toTitle();
    tap("newGame");
    tap("JobMC.ok");
    // Had the click skipped the prologue, it would be gone before these 2000 frames are over;
    // instead it is still there and then ends by itself.
    game.click({400, 250});
    game.frames(2000);
    ASSERT_TRUE(shown("QianYan"));
    EXPECT_EQ(Game::qianyan->frame(), 1);
    EXPECT_EQ(heard().back(), "music.QianYan");
    until([] { return Game::zt == SceneBattle && !Game::turn; }, 500);
    EXPECT_FALSE(shown("QianYan"));
    EXPECT_EQ(Game::gameStage, 1);
}

TEST_F(ShellTest, TheCurtainGivesTheBattleBackOnlyWhereItsModeSays) {
    const struct {
        Gd::Mode mode;
        SideCode turn;
        BattleState after;
    } cases[] = {{Gd::Phase, SideEnemy, BattleIdle},
                 {Gd::Phase, SideAlly, BattleBusy},
                 {Gd::NewPage, SidePlayer, BattleIdle}};
    for (const auto& each : cases) {
        Main::turn = each.turn;
        make<Gd>(each.mode);
        // Set after the curtain is made, so the busy state found 57 frames later is the curtain's
        // own doing and not a leftover.
        Main::zt = BattleIdle;
        game.tap("b_startGame");
        game.frames(57);
        EXPECT_EQ(Main::zt, BattleBusy);
        EXPECT_TRUE(shown("Gd"));
        EXPECT_TRUE(shown("b_startGame")) << "a click went through";
        // The curtain goes with frame 58, and the state then becomes what the case expects: still
        // busy in an ally's phase, idle in the other two cases.
        game.frames();
        EXPECT_FALSE(shown("Gd"));
        EXPECT_EQ(Main::zt, each.after);
    }
}

TEST_F(ShellTest, MusicRestartsOnlyAfterSilenceAndVoicesNeedVolume) {
    // Scripted draws, used up in order: 0.9 picks EnemyAttack2, 0.1 EnemyAttack1 and 0.7 the voice
    // yunche_2. The second request for the same music takes no draw, since that music is playing
    // already; after "clear" it starts anew.
    const Draws draws{0.9, 0.1, 0.7};
    for (const char* key : {"m_敌人攻击", "m_敌人攻击", "确定", "clear", "m_敌人攻击", "m_无"}) {
        Sounds::f_bgm(key);
    }
    Sounds::f_sound("云澈");
    EXPECT_THAT(heard(), ElementsAre("music.EnemyAttack2", "music.EnemyAttack1", "voice.yunche_2"));
    EXPECT_EQ(recorder.latest().playback.volume, 0.3);

    Sounds::setBgsVol(0);
    // At volume 0 these three are not started at all, while the sound after them is started at
    // volume 0.
    for (const char* name : {"云澈", "出招", "蝙蝠"}) Sounds::f_sound(name);
    EXPECT_THAT(heard(), IsEmpty());
    Sounds::f_sound("解锁");
    EXPECT_EQ(recorder.latest().playback.volume, 0);
    EXPECT_EQ(recorder.latest().playback.startMilliseconds, 200);
    heard();

    // A weapon's own sound goes by its asset, and the effects' switch holds for it as well.
    game.takeSounds();
    Sounds::f_effect("BlowFire");
    EXPECT_THAT(heard(), ElementsAre("sound.BlowFire"));
    EXPECT_EQ(recorder.latest().playback.volume, 0);
    EXPECT_THAT(game.takeSounds(), ElementsAre("sound.BlowFire"));
    Sounds::setBgsVol();
    Sounds::f_effect("BlowFire");
    EXPECT_EQ(recorder.latest().playback.volume, Sounds::kNormalVolume);
    heard();
    game.takeSounds();

    // A shot that a burst repeats goes through its takes in turn, and is heard by its asset's name.
    for (int round = 0; round < 6; ++round) Sounds::f_effect("LaunchGun");
    const std::vector<std::string> takes = heard();
    EXPECT_EQ(std::set(takes.begin(), takes.end()).size(), 3u);
    for (size_t i = 1; i < takes.size(); ++i) EXPECT_NE(takes[i], takes[i - 1]);
    EXPECT_THAT(game.takeSounds(), testing::Each("sound.LaunchGun"));
}

TEST_F(ShellTest, EverySoundInThePackageHasAKeyAndEveryKeyItsSound) {
    for (const double draw : {0.0, 0.5, 0.99}) {
        // With no scripted draws the fallback answers the rolls, and 0, 0.5 and 0.99 reach the
        // first, the middle and the last of three takes.
        const Draws draws({}, draw);
        for (int character = 0; character < Rw::kCharacters; ++character) {
            Sounds::f_sound(Rw::nameOf(character));
        }
        for (const char* key : {"片头曲", "前言音乐", "休整音乐", "过场音乐", "危机音乐1",
                                "战场音乐", "战场音乐3", "敌人攻击", "片尾音乐"}) {
            Sounds::f_bgm(cat("m_", key));
        }
    }
    for (const char* key : {"对战",   "击中", "躲闪", "抵挡", "死亡", "登场", "装备", "装备2",
                            "锁住了", "解锁", "精神", "水中", "开炮", "打开", "关闭", "选择",
                            "确定",   "待命", "武士", "射手", "巫师", "牧师"}) {
        Sounds::f_sound(key);
    }
    for (const BlowFamily& family : blowFamilies()) {
        for (const std::string_view asset : {family.landing, family.launch}) {
            // Often enough to hear every take.
            for (int take = 0; take < 3 && !asset.empty(); ++take) Sounds::f_effect(asset);
        }
    }
    // Reads the recorder's list itself, so no call to heard() may empty it before. The set sorts
    // and the comparison is in order, so list() has to give sorted names too. A file that nothing
    // plays fails the test just as a key without a file does.
    const std::set<std::string> played(recorder.heard.begin(), recorder.heard.end());
    EXPECT_THAT(platform::package().list("sound/"), testing::ElementsAreArray(played));
}

TEST_F(ShellTest, EveryMapHasAPictureOfItsGridsSize) {
    for (const std::string& file : platform::package().list("maps/")) {
        const auto rows = MapFile::parse(platform::package().get("maps/" + file)).rows;
        const auto picture = make<Picture>("maps." + file.substr(0, file.find('.')));
        EXPECT_EQ(picture->width(), rows[0].size() * Main::wh) << file;
        EXPECT_EQ(picture->height(), rows.size() * Main::wh) << file;
    }
}

TEST_F(ShellTest, EveryMapHasTheWorldAroundItAsFarAsTheCameraLooks) {
    for (const std::string& file : platform::package().list("maps/")) {
        const std::string name = file.substr(0, file.find('.'));
        const auto rows = MapFile::parse(platform::package().get("maps/" + file)).rows;
        const Rect inside{0, 0, 1.0 * Main::wh * rows[0].size(), 1.0 * Main::wh * rows.size()};
        const auto& map = platform::baked<platform::PictureData>("maps." + name);
        const auto& margin = platform::baked<platform::PictureData>("margins." + name);
        // As far on every side, and at least as far as the camera sees, which is further than
        // it may scroll.
        const double reach = -margin.box.x;
        EXPECT_EQ(margin.box, inside.grown(reach)) << name;
        EXPECT_GE(reach, camera::kFarthest) << name;
        // The tiles tile the frame exactly: each outside the map, none over another.
        double covered = 0;
        for (size_t i = 0; i < margin.tiles.size(); ++i) {
            const Rect& shown = margin.tiles[i].shown;
            covered += shown.width * shown.height;
            EXPECT_EQ(shown.overlap(margin.box), shown) << name;
            EXPECT_TRUE(shown.overlap(inside).empty()) << name;
            for (size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(shown.overlap(margin.tiles[j].shown).empty()) << name;
            }
            // Where it meets the map, it is as fine as the map.
            if (!shown.grown(1).overlap(inside).empty()) {
                EXPECT_EQ(margin.tiles[i].density, map.tiles[0].density) << name;
            }
        }
        // Tiles that keep within the box, off the map and off one another can fill the frame's
        // area only if they leave no hole, so comparing the areas completes the proof.
        const double frame = margin.box.width * margin.box.height - inside.width * inside.height;
        EXPECT_NEAR(covered, frame, 1e-6) << name;
    }
}

TEST_F(ShellTest, PastEveryEdgeOfGroundOrFloorTheWorldIsAsDetailedAsTheMapForTwoCells) {
    // Detail is the mean change of brightness between a texel and its neighbours, where it is
    // not the dark, compared in the band from half a cell to two cells on either side of an edge.
    constexpr double kFrom = 16, kTo = 64, kAround = 80, kDark = 40;
    for (const std::string& file : platform::package().list("maps/")) {
        const std::string name = file.substr(0, file.find('.'));
        const MapFile grid = MapFile::parse(platform::package().get("maps/" + file));
        const auto& map = platform::baked<platform::PictureData>("maps." + name);
        const auto& margin = platform::baked<platform::PictureData>("margins." + name);
        const Rect inside = map.box;
        Brightness seen{inside.grown(kAround), map.tiles[0].density};
        // The middle of the map, from 66 pixels inwards, is never read and so not painted. The two
        // pixels beyond the band's 64 keep room for the neighbours of its innermost texels.
        seen.draw({&map, &margin}, inside.grown(-kTo - 2));

        const int rows = static_cast<int>(grid.rows.size());
        const int cols = static_cast<int>(grid.rows[0].size());
        const int first = seen.texel(kAround);  // The map's first texel, across and down.
        for (const Cell outward : {Cell{0, -1}, Cell{0, 1}, Cell{-1, 0}, Cell{1, 0}}) {
            // Walls, crags and the deep run on as they are; ground and floor are painted on them.
            const bool across = outward.col != 0;
            const int length = across ? rows : cols;
            int walls = 0;
            for (int i = 0; i < length; ++i) {
                const int row = across ? i : outward.row < 0 ? 0 : rows - 1;
                const int col = across ? (outward.col < 0 ? 0 : cols - 1) : i;
                walls += MapFile::terrainOf(grid.rows[row][col]) == TerrainCode::Barrier;
            }
            // An edge with walls along half of it or more is left out: 10 of 20 cells are enough,
            // 9 are not.
            if (2 * walls >= length) continue;

            const int step = across ? outward.col : outward.row;
            const int last = first + seen.texel(across ? inside.width : inside.height) - 1;
            const int edge = step < 0 ? first : last;  // The map's texel by the edge.
            const auto detail = [&](double from, double to) {
                double sum = 0;
                int counted = 0;
                // At one texel to a pixel the outer band runs over depths 17 to 64 and the inner
                // over -64 to -17, 48 texels each. Multiplying by `step` points positive depths
                // outwards on all four sides.
                for (int depth = seen.texel(from); depth < seen.texel(to); ++depth) {
                    const int alongs = seen.texel(across ? inside.height : inside.width);
                    for (int along = first + 1; along < first + alongs - 1; ++along) {
                        const int x = across ? edge + step * depth : along;
                        const int y = across ? along : edge + step * depth;
                        const double here = seen.at(x, y);
                        if (here < kDark) continue;
                        // Four times the texel less its four neighbours: 0 on flat or evenly
                        // shaded ground, 40 where a texel of 100 stands among neighbours of 90.
                        sum += std::abs(4 * here - seen.at(x - 1, y) - seen.at(x + 1, y) -
                                        seen.at(x, y - 1) - seen.at(x, y + 1));
                        ++counted;
                    }
                }
                EXPECT_GT(counted, 0) << name;
                return sum / std::max(counted, 1);
            };
            // Depths from the map's texel by the edge: 1 is the first past it, -1 the next in.
            EXPECT_GE(detail(kFrom + 1, kTo + 1), 0.6 * detail(-kTo, -kFrom))
                << name << " past the edge towards " << outward.row << ',' << outward.col;
        }
    }
}

TEST_F(ShellTest, EveryFrameScriptThatAClipNamesIsDefined) {
    // The bake lets a clip name these and no others.
    for (const std::string_view name : kFrameScripts) EXPECT_TRUE(Clip::isScript(name)) << name;
    int asked = 0;
    for (const std::string& name : platform::package().list(platform::Timeline::kFolder)) {
        for (const auto& script : platform::baked<platform::Timeline>(name).scripts) {
            EXPECT_TRUE(Clip::isScript(script.name)) << name << " asks for " << script.name;
            ++asked;
        }
    }
    EXPECT_GT(asked, 0);
}

TEST_F(ShellTest, ACloudSlotThatIsNoSlotLeavesMemoryAsItIs) {
    toBattle(1);
    const std::string autosave = Game::sl->cloudSlotJson();
    const auto arrive = [](int index, std::string json) {
        Game::portalEvents(
            {std::string(PortalEvent::kSlotArrived), PortalEvent::Slot{index, json}});
    };
    for (const char* rubbish : {"\"rubbish\"", "[]", "{ }", R"({"money": 1})", " 5", "null", ""}) {
        arrive(0, rubbish);
        EXPECT_TRUE(Game::sl->memorySlot(1).slot.saved) << rubbish;
    }
    // Unlike {"money": 1}, which has no `saved`, this reaches memory: the slot is then marked as
    // damaged, and the whole slot sent next has to replace it.
    arrive(0, R"({"saved": 1})");
    EXPECT_TRUE(Game::sl->memorySlot(1).damage);
    arrive(0, autosave);
    EXPECT_TRUE(Game::sl->memorySlot(1).slot.saved);
}

class PhoneShellTest : public ShellTest {
protected:
    PhoneShellTest()
        : ShellTest(
              {.packageFolder = MISTIDE_PACKAGE_FOLDER, .phone = true, .debugControls = true}) {}
};

TEST_F(PhoneShellTest, TheIntroSpeaksToThePhoneAndTheCampTakesNoScore) {
    tap("b_startGame");
    EXPECT_EQ(Game::MC->clip("tips").frame(), 2);
    tap("b_know");
    until([] { return Game::zt == SceneTitle; });
    ScoreKeeper sister;
    toCamp(1);
    Game::setService(&sister);
    const Node& submit = Game::MC->child("submit");
    EXPECT_FALSE(submit.visible);
    // The button is hidden but still has a place, and a click there must not send a score.
    game.click(Driver::centreOf(submit));
    // The service is a local of this test, so the game has to let go of it before the test
    // returns.
    Game::setService(nullptr);
    EXPECT_THAT(sister.scores, IsEmpty());
}

}  // namespace
