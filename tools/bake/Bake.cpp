// Turns assets/ into the game's package. docs/assets.md describes the sources.

#include <iostream>

#include "bake/FontBaker.h"
#include "bake/Oven.h"
#include "bake/StoryCheck.h"
#include "bake/clips/ClipBaker.h"
#include "bake/maps/Margin.h"
#include "bake/pictures/Encoding.h"
#include "bake/pictures/SvgBaker.h"
#include "bake/sound/SoundBaker.h"

namespace bake {

namespace {

using platform::cat;
using platform::Package;
using platform::PictureData;

// These numbers change the baked maps, so they belong to the ingredients in addMaps too. kCellSize
// gets there through kBlurWidth, which is derived from it: 32 / 2 = 16.
constexpr double kMapDensity = 1.5;
constexpr int kMapQuality = 68;
constexpr double kCellSize = 32;
/// The world around a map is as sharp as the map where it meets it, and blurs from a little
/// further out than it keeps the map's look. Beyond, it is seen only at the edges, and it sinks
/// into the distance.
constexpr int kNearQuality = 45;
constexpr double kBlurWidth = kCellSize / 2;
constexpr double kFarDensity = 0.25;
constexpr int kFarQuality = 80;

/// A stage of several pages names their maps with a number at the end: FB_Map2_3 is page 3.
int pageOf(const std::string& mapName) {
    // Without an underscore rfind gives npos, and npos + 1 wraps to 0, so the whole name is looked
    // at.
    const std::string last = mapName.substr(mapName.rfind('_') + 1);
    // FB_Map2_3 ends in "3" and is page 3; FB_Map2 ends in "Map2", which has letters, and is page
    // 0.
    const bool numbered = !last.empty() && last.find_first_not_of("0123456789") == last.npos;
    return numbered ? std::stoi(last) : 0;
}

// Gathers the package's entries in entries_ and writes the two packages. Sounds, maps and pictures
// become jobs of the oven, which may take them from its cache; texts, clips and the font are made
// anew in each run, on the main thread.
class Bake {
public:
    Bake(const fs::path& project, const fs::path& cache)
        : project_(project), assets_(project / "assets"), oven_(cache) {}

    void run(const fs::path& output) {
        // The slowest first, so that none is left running alone.
        addSounds();
        // Adding a job bakes nothing yet. The oven hands jobs out in the order in which they were
        // added.
        addMaps();
        addPictures();
        // This assigns entries_ rather than adding to it, so whatever does not come from the oven
        // has to follow.
        entries_ = oven_.run();
        addTexts();
        // Needs the oven's results, because clips are checked against the names of the baked
        // pictures.
        const Entries debugClips = addClips();
        addFont();

        const std::string package = Package::build(entries_);
        // The check throws on a mistake, and it comes before both writes, so a failed check leaves
        // the earlier packages in place.
        check(package);
        replaceFile(output / "mistide.pak", package);
        replaceFile(output / "debug.pak", Package::build(debugClips));
    }

private:
    /// Changes with these files, and when a file in these folders is edited, added or renamed.
    std::string fingerprint(std::initializer_list<const char*> paths) const {
        std::string all;
        for (const char* name : paths) {
            const fs::path path = project_ / name;
            // filesUnder sorts what it finds, so the same files give the same text whatever order
            // the disk lists them in.
            for (const auto& file : fs::is_directory(path) ? filesUnder(path) : std::vector{path}) {
                // The name goes in without its folder, so the result does not depend on where the
                // project lies.
                all += file.filename().string() + readFile(file);
            }
        }
        return cat(platform::checksum(all));
    }

    // Shared by maps and pictures, since both end up as encoded pictures: an edit to one of these
    // sources bakes both kinds again.
    std::string pictureTools() const {
        return fingerprint({"tools/bake/pictures", "src/platform/Archive.h",
                            "src/platform/Geometry.h", "src/platform/PictureData.h",
                            "src/platform/render/Bitmap.cpp"});
    }

    void addSounds() {
        const std::string tools =
            cat(fingerprint({"tools/bake/sound"}), fs::file_size(MISTIDE_SOUND_FONT));
        for (const fs::path& file : filesUnder(assets_ / "sound")) {
            // The job runs after this loop has ended, so it holds its own copy of the path.
            oven_.add(file, tools + readFile(file), [file] {
                Entries sounds;
                for (auto& [name, ogg] : bakeSounds(file, MISTIDE_SOUND_FONT)) {
                    // Catches a name made twice by one file. Twins from two different files are
                    // found by Oven::run.
                    if (!sounds.emplace("sound/" + name, std::move(ogg)).second) {
                        throw AssetError(file, 1, name + " is made twice");
                    }
                }
                return sounds;
            });
        }
    }

    /// Each map's picture and the world around it, in one painting.
    void addMaps() {
        const std::string tools =
            cat(std::to_string(kMapDensity), kMapQuality, kNearQuality, kBlurWidth,
                std::to_string(kFarDensity), kFarQuality, pictureTools(),
                fingerprint({"tools/bake/maps", "assets/maps/props", "src/game/maps/MapFile.cpp",
                             "src/game/maps/Camera.h"}));
        for (const fs::path& file : filesUnder(assets_ / "maps", ".map")) {
            const std::string source = readFile(file);
            // Works on copies, and the folder of props is worked out here, so the job does not
            // reach into this object from its thread.
            oven_.add(file, tools + source, [=, props = assets_ / "maps/props"] {
                const MapFile map = MapFile::parse(source);
                const std::string name = file.stem().string();
                // The first row gives the width: 20 columns and 15 rows make a box of 640 by 480.
                // A map needs at least one row.
                const platform::Rect inside{0, 0, kCellSize * map.rows[0].size(),
                                            kCellSize * map.rows.size()};
                // Painted larger than the map by camera::kFarthest. Both pictures below are taken
                // from this one painting, so they agree where they meet.
                const Painting world =
                    paint(inside.grown(camera::kFarthest), kMapDensity,
                          [&](cairo_t* cr) { paintWorld(cr, map, pageOf(name), props); });
                const PictureRecipe picture{
                    .box = inside, .density = kMapDensity, .quality = kMapQuality};
                // Covers the whole painted area except the hole, which is exactly the box of the
                // map's own picture.
                const PictureRecipe margin{.box = world.area,
                                           .density = kMapDensity,
                                           .quality = kNearQuality,
                                           .hole = inside,
                                           .sharpWidth = sharpnessOf(map),
                                           .blurWidth = kBlurWidth,
                                           .farDensity = kFarDensity,
                                           .farQuality = kFarQuality};
                return Entries{
                    {cat(PictureData::kFolder, "maps.", name), encodePicture(picture, world)},
                    {cat(PictureData::kFolder, "margins.", name), encodePicture(margin, world)}};
            });
        }
    }

    void addPictures() {
        const std::string tools = pictureTools();
        for (const fs::path& file : filesUnder(assets_ / "pictures", ".svg")) {
            // The path below assets/pictures without its ending names the picture: a/b.svg becomes
            // a/b.
            const std::string name =
                file.lexically_relative(assets_ / "pictures").replace_extension();
            // Settings apply to the pictures directly in this folder; folders further down do not
            // inherit them.
            const fs::path folder = file.parent_path() / "folder.json";
            const Json settings =
                fs::exists(folder) ? parseJson(folder, readFile(folder)) : Json::object();
            const std::string source = readFile(file);
            // The oven names its cache file by file name and checksum, so without the picture's
            // name here, equal files a/icon.svg and b/icon.svg would share one result. The
            // settings go in as parsed, so a changed comment in folder.json bakes nothing again.
            oven_.add(file, cat(tools, name, settings.dump(), source),
                      [=] { return bakeSvg(name, source, settings); });
        }
    }

    /// The game reads these as they are written.
    void addTexts() {
        for (const auto& files :
             {filesUnder(assets_ / "maps", ".map"), filesUnder(assets_ / "story")}) {
            for (const fs::path& file : files) {
                // The key is the path below assets, ending included, such as story/prologue.txt.
                entries_[file.lexically_relative(assets_).string()] = readFile(file);
            }
        }
    }

    // Adds the clips for the game to entries_ and returns those for debug.pak, which stay out of
    // the main package.
    Entries addClips() {
        std::set<std::string> pictures;
        for (const auto& [name, bytes] : entries_) {
            if (name.starts_with(PictureData::kFolder)) {
                // Map pictures and margins lie in the same folder of the package, so clips can
                // name them as well, as in maps.FB_Map2_3.
                pictures.insert(name.substr(PictureData::kFolder.size()));
            }
        }
        std::vector<ClipFile> files;
        for (const fs::path& file : filesUnder(assets_ / "clips", ".json")) {
            files.push_back({file, readFile(file)});
        }
        BakedClips clips = bakeClips(files, pictures);
        entries_.merge(clips.shipped);
        return std::move(clips.debug);
    }

    // Text can come from the story, the clips or the game's own code, so the sources of all three
    // are read. A character that the font lacks stops the bake with its file and line.
    void addFont() {
        FontBaker font(readFile(MISTIDE_FONT));
        for (const char* folder : {"assets/story", "assets/clips", "src/game"}) {
            for (const fs::path& file : filesUnder(project_ / folder)) {
                whileReading(file, [&] { font.need(readFile(file)); });
            }
        }
        entries_["font"] = font.subset();
    }

    /// The checks that need the finished package.
    void check(const std::string& file) const {
        // Mounts the bytes that are about to be written, so the checks see the same clips and font
        // as the game.
        Package package;
        package.mount(file);
        for (const fs::path& json : filesUnder(assets_ / "story", ".json")) {
            // The result is dropped; the call is here for the AssetError that it throws on broken
            // JSON or a top-level name given twice.
            parseJson(json, readFile(json));
        }
        for (const fs::path& story : filesUnder(assets_ / "story", ".story")) {
            whileReading(story, [&] { checkStory(readFile(story), package); });
        }
        const fs::path prologue = assets_ / "story/prologue.txt";
        whileReading(prologue, [&] { checkPrologue(readFile(prologue), package); });
    }

    fs::path project_;
    fs::path assets_;
    Oven oven_;
    Entries entries_;
};

}  // namespace

}  // namespace bake

// Exits with 0 after a full bake, 1 after a mistake and 2 when the arguments are wrong.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bake PROJECT OUTPUT_FOLDER CACHE_FOLDER\n";
        return 2;
    }
    try {
        // The cache folder comes last on the command line but second in the constructor.
        bake::Bake(argv[1], argv[3]).run(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
