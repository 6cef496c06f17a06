#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/Game.h"
#include "game/plots/Plot.h"
#include "hosts/common/Files.h"
#include "hosts/headless/Driver.h"
#include "platform/Archive.h"
#include "platform/PictureData.h"

namespace {

using platform::Package;

/// Changes the bytes of an entry.
using Change = std::function<void(std::string&)>;

Change replacing(std::string what, std::string with) {
    return [=](std::string& bytes) {
        const size_t at = bytes.find(what);
        if (at == bytes.npos) throw std::runtime_error(cat("no ", what, " to replace"));
        bytes.replace(at, what.size(), with);
    };
}

Change cutTo(size_t size) {
    return [=](std::string& bytes) { bytes.resize(std::min(bytes.size(), size)); };
}

Change overwriting(size_t at, std::string with) {
    return [=](std::string& bytes) { bytes.replace(at, with.size(), with); };
}

/// Drops the first bytes of the image of every tile of a picture.
void cutTiles(std::string& bytes) {
    auto picture = platform::unpack<platform::PictureData>(bytes);
    for (auto& tile : picture.tiles) tile.image.remove_prefix(4);
    if (picture.thumbnail) picture.thumbnail->image.remove_prefix(4);
    bytes = platform::pack(picture);
}

/// The game's package, with a change to the entry or to all in the folder, as "clip/", and sealed
/// as the bake seals it, in a new folder.
std::filesystem::path resealed(std::string_view entry, const Change& change) {
    std::string folder = testing::TempDir() + "mistide-resealed-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for the package");

    Package original;
    EXPECT_TRUE(original.mount(*readWholeFile(MISTIDE_PACKAGE_FOLDER "/mistide.pak")));
    Package::Entries entries;
    for (const std::string& name : original.list("")) {
        std::string& bytes = entries[name] = std::string(original.get(name));
        const bool changed = name == entry || (entry.ends_with('/') && name.starts_with(entry));
        if (changed && change) change(bytes);
    }
    std::ofstream(std::filesystem::path(folder) / "mistide.pak", std::ios::binary)
        << Package::build(entries);
    return folder;
}

/// Starts the game on the package, builds a stage and draws the view; whatever of the package is
/// damaged is met on the way. The game ends with 0 if it is not.
[[noreturn]] void play(const std::filesystem::path& folder) {
    Driver game({.packageFolder = folder});
    game.frames(30);
    Plot::create("plots.Plot3");
    game.shot(folder / "view.png");
    std::exit(0);
}

struct Case {
    const char* what;
    const char* entry;
    Change change;
};

TEST(DamagedPackage, AnEntryThatCannotBeReadEndsTheGameWithTheWordForADamagedPackage) {
    // A clip begins with its name and its number of frames; then comes the count of its labels.
    constexpr size_t kLabels = 4 + std::string_view("Game").size() + 4;
    const Case cases[] = {
        {"a name's key renamed", "story/characters.json", replacing("\"id\"", "\"ID\"")},
        {"an origin's key renamed", "story/characters.json", replacing("\"origin\"", "\"0rigin\"")},
        {"a personality's key renamed", "story/characters.json",
         replacing("\"personality\"", "\"personal1ty\"")},
        {"a list of lines that is text", "story/characters.json",
         replacing("\"t_zd\": [", "\"t_zd\": \"\", \"x\": [")},
        {"bytes that break a name", "story/characters.json",
         replacing("\"id\": \"云澈\"", "\"id\": \"\xE4\xBA\xFF\xBE\"")},
        {"a character too few", "story/characters.json",
         [](std::string& bytes) { bytes.replace(bytes.rfind(",\n  {"), bytes.npos, "]"); }},
        {"text cut short", "story/characters.json", cutTo(5000)},
        {"a clip cut short", "clip/", cutTo(30)},
        {"a clip whose list is longer than its bytes", "clip/Game",
         overwriting(kLabels, platform::pack(std::uint32_t{0xFFFFFF00}))},
        {"a flag that is neither", "picture/", overwriting(sizeof(platform::Rect), "\x07")},
        {"a picture that does not decode", "picture/", cutTiles},
        {"a story's line that is no line", "story/Plot3.story", replacing("title ", "titel ")},
        {"a map's unknown ground", "maps/Map3.map", replacing("grid\nT", "grid\n?")},
        {"a font that is none", "font", replacing("cmap", "cmaq")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cat(c.entry, ": ", c.what));
        const std::filesystem::path folder = resealed(c.entry, c.change);
        EXPECT_EXIT(
            play(folder), testing::ExitedWithCode(1),
            testing::MatchesRegex(
                "mistide: the package .*/mistide.pak is damaged; delete it and run make\n"));
        std::filesystem::remove_all(folder);
    }
    // All that the cases reach is read without a word, as long as it is whole.
    const std::filesystem::path whole = resealed("", {});
    EXPECT_EXIT(play(whole), testing::ExitedWithCode(0), testing::IsEmpty());
    std::filesystem::remove_all(whole);
}

}  // namespace
