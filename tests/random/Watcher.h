#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/SL.h"
#include "hosts/common/MemoryStorage.h"

/// The windows on the three layers that wait for the player or keep input away, topmost first.
std::vector<Node*> openWindows();
/// The game's states and open windows, in a line.
std::string describeGame();

/// Knows what must hold however the game is played, and throws when something does not.
class Watcher {
public:
    explicit Watcher(const MemoryStorage& store) : store_(store) {}

    void afterFrame();
    /// Of all that it has seen so far: two games that differ anywhere differ in this.
    std::uint64_t digest() const { return digest_; }

private:
    void checkSaves();
    void takeIn();

    const MemoryStorage& store_;
    std::string checkedStore_;
    std::array<std::string, SL::kMemorySlots + 1> checkedSlots_;
    bool wasIdle_ = false;
    std::uint64_t digest_ = 0;
};
