#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The web portal that embeds the game. A host may hand one over; the game runs in full without.
class PortalService {
public:
    virtual ~PortalService() = default;

    virtual void showSort() = 0;  ///< The leaderboard.
    virtual void showGameList() = 0;
    virtual void showRefer(int score) = 0;  ///< Offers to submit the score.
    virtual void saveData(std::string_view title, std::string_view slotJson) = 0;
    /// The slot comes later, as a PortalEvent.
    virtual void getData(bool flag, int index) = 0;
};

/// The portal's sister site.
class SisterService {
public:
    virtual ~SisterService() = default;

    virtual void recomGame() = 0;
    virtual void submitScore(int score) = 0;
};

struct PortalEvent {
    static constexpr std::string_view kSlotArrived = "slotArrived";

    struct Slot {
        int index = 0;  ///< From 0.
        std::string json;
    };

    std::string type;
    std::optional<Slot> result;
};
