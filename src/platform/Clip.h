#pragma once

#include "platform/Node.h"

namespace platform {

struct Placement;
struct Timeline;

/// A node with a timeline from assets/clips/. Frames count from 1. It plays in a loop until it is
/// stopped. Going to a frame builds that frame's children at once, keeps those that the frame left
/// also had, and then runs the frame's scripts; going to the frame already shown does none of this.
class Clip : public Node {
public:
    using Script = std::function<void(Clip&)>;

    /// With `firstFrame` 0 nothing is built and no script runs until the first `show`.
    explicit Clip(std::string_view timeline, int firstFrame = 1);

    /// Gives a name to a frame script. "stop" is built in.
    static void defineScript(std::string name, Script script);
    static bool isScript(std::string_view name);

    std::string_view className() const override;

    int frame() const { return frame_; }
    int frameCount() const;
    bool atLastFrame() const { return frame_ == frameCount(); }
    /// Of this very frame; empty when it has none.
    std::string_view label() const;
    std::optional<int> frameOf(std::string_view label) const;
    bool playing() const { return playing_; }

    void play();
    void stop();
    /// Goes to a frame and stops. A number outside the timeline means its nearest end.
    void show(int frame);
    void show(std::string_view label);
    void showNext() { show(frame_ + 1); }
    void playFrom(int frame);
    void playFrom(std::string_view label);

    /// Moves every playing clip on by one frame, on the display or not.
    static void stepAll();

protected:
    ~Clip() override;

private:
    int labelledFrame(std::string_view label) const;
    void goTo(int frame);
    std::vector<Clip*> placeChildren();
    void runScripts();
    Ref<Node> build(const Placement& placement);

    const Timeline& timeline_;
    const std::uint64_t serial_;
    std::vector<Ref<Node>> placed_;  ///< By placement; null while the frame does not carry it.
    int frame_ = 0;
    std::uint64_t movedInStep_ = 0;
    bool playing_ = false;
    bool isPart_ = false;  ///< Placed by another clip's timeline.
};

}  // namespace platform
