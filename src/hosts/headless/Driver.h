#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "game/Common.h"
#include "hosts/common/MemoryStorage.h"

class Offscreen;

/// The headless host: the whole game from its intro, on the game clock. The game's state is static,
/// so a process has one.
class Driver {
public:
    struct Options {
        std::filesystem::path packageFolder;
        platform::Storage* storage = nullptr;  ///< Null: in memory.
        platform::SoundDevice* sound = nullptr;
        std::uint64_t seed = 1;
        bool phone = false;
        bool debugControls = false;
    };

    explicit Driver(const Options& options);
    ~Driver();

    void frames(int count = 1);
    void move(Point to);
    void press(Point at);
    void release(Point at);
    /// Move, press, release, then one frame.
    void click(Point at);
    /// Clicks the centre of what `find` finds. False when there is nothing.
    bool tap(std::string_view path);
    /// Centres the camera on a cell and clicks it. False outside a battle or its grid.
    bool cell(Cell cell);
    /// Replaces an input field's text and releases a key.
    bool type(std::string_view path, std::string_view text);
    /// Writes the view as a PNG. False without graphics or when the file cannot be written.
    bool shot(const std::filesystem::path& file);
    /// Null without graphics.
    Offscreen* offscreen();

    /// The topmost shown node (visible, alpha above 0) that dotted names lead to, each anywhere
    /// below the one before. A node made from a class also goes by the class's name.
    static Node* find(std::string_view path);
    static Point centreOf(const Node& node);
    /// The class names of the objects on the display.
    static std::vector<std::string> open();
    /// Every shown text field, by its path.
    static std::map<std::string, std::string> texts();
    /// The talk box's text; empty while it is hidden.
    static std::string talk();
    /// The sound keys asked for since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }

private:
    MemoryStorage memory_;
    std::vector<std::string> sounds_;
    std::unique_ptr<Offscreen> offscreen_;
};
