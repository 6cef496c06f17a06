#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/TextStyle.h"

namespace platform {

enum class Property : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha, Flash };

/// How a value travels to a key from the key before it.
enum class Ease : std::uint8_t { Linear, In, Out, InOut, Back, Jump };

/// The course of one property. With a single key it is set once, and is the code's from then on.
struct Track {
    struct Key {
        int frame = 1;
        double value = 0;
        Ease ease = Ease::Linear;

        void transfer(auto& archive) { archive(frame, value, ease); }
    };

    Property property{};
    std::vector<Key> keys;  ///< In frame order.

    double at(int frame) const;
    void transfer(auto& archive) { archive(property, keys); }
};

/// One child of a clip, over a span of its frames.
struct Placement {
    enum class Kind : std::uint8_t { Clip, Picture, Text, Input, Fill, Area };

    Kind kind{};
    std::string name;
    std::string source;  ///< The clip's or picture's name, or the text.
    int first = 1;
    int last = 1;
    std::vector<Track> tracks;
    std::optional<Point> size;
    Color color = 0xFFFFFF;  ///< Of a text or fill; other kinds are multiplied by it.
    TextStyle style;
    std::string plate;  ///< A picture behind a text.
    std::string lit;    ///< The picture, or the plate, under the pointer.
    std::optional<Rect> window;
    bool additive = false;
    bool ignoresPointer = false;
    bool stopped = false;

    void transfer(auto& archive) {
        archive(kind, name, source, first, last, tracks, size, color, style, plate, lit, window,
                additive, ignoresPointer, stopped);
    }
};

/// A baked clip.
struct Timeline {
    static constexpr std::string_view kFolder = "clip/";

    /// A label or a frame script.
    struct Cue {
        int frame = 1;
        std::string name;

        void transfer(auto& archive) { archive(frame, name); }
    };

    std::string name;
    int frames = 1;
    std::vector<Cue> labels;
    std::vector<Cue> scripts;
    std::vector<Placement> placements;  ///< Back to front.

    void transfer(auto& archive) { archive(name, frames, labels, scripts, placements); }
};

}  // namespace platform
