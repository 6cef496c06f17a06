/*
 * Turns the JSON of an animated child into timeline tracks, and moves whole placements when a
 * child is repeated. tracksOf gathers the child's own values and its tweened keys into one map per
 * property, sorted by frame, then flattens each map into a track. For a repeat, offsetOf works out
 * the shift, turn and delay of one copy, and applyOffset adds them to a placement whose tracks
 * already exist. A tween that cannot be read ends in a ClipError carrying the offending word.
 */
#include "bake/clips/Motion.h"

#include <map>

#include "bake/clips/Templates.h"

namespace bake {

namespace {

using platform::Ease;
using platform::Point;
using platform::Property;
using platform::Track;

double restValue(Property property) {
    return property == Property::ScaleX || property == Property::ScaleY ||
           property == Property::Alpha;
}

std::map<Property, double> valuesIn(const Json& source) {
    using enum Property;
    std::map<Property, double> values;
    const auto readPair = [&](const char* key, Property across, Property down) {
        if (!source.contains(key)) return;
        const Json& value = source[key];
        // A lone number serves both axes, so "scale": 2 sets ScaleX and ScaleY to 2.
        const Point pair = value.is_number() ? Point{value, value} : pointFrom(value);
        values[across] = pair.x;
        values[down] = pair.y;
    };
    readPair("at", X, Y);
    readPair("scale", ScaleX, ScaleY);
    // Read after the pairs, so a single axis wins: "at": [3, 4] with "x": 9 gives 9 and 4.
    for (const auto& [key, property] :
         {std::pair{"x", X}, {"y", Y}, {"rot", Rotation}, {"alpha", Alpha}, {"flash", Flash}}) {
        if (source.contains(key)) values[property] = source[key];
    }
    return values;
}

Ease easeOf(const Json& key) {
    static const std::map<std::string, Ease> kEases{
        {"linear", Ease::Linear}, {"in", Ease::In},     {"out", Ease::Out},
        {"inout", Ease::InOut},   {"back", Ease::Back}, {"jump", Ease::Jump}};
    for (const auto& [name, value] : key.items()) {
        // Each name is tried alone through valuesIn; an empty result means that it sets no
        // property.
        if (name != "ease" && valuesIn({{name, value}}).empty()) {
            throw ClipError{name + " cannot be tweened", name};
        }
    }
    const std::string name = key.value("ease", "linear");
    if (!kEases.contains(name)) throw ClipError{"unknown ease " + name, name};
    return kEases.at(name);
}

// Finds the property's track or appends one resting at frame 1. Appending can move the other
// tracks, so a reference from an earlier call may dangle.
Track& trackOf(platform::Placement& placement, Property property) {
    for (Track& track : placement.tracks) {
        if (track.property == property) return track;
    }
    return placement.tracks.emplace_back(Track{property, {{1, restValue(property)}}});
}

/// Turns and shifts the path that the x and y tracks describe together.
void movePath(platform::Placement& placement, const CopyOffset& offset) {
    // Copies, because the keys are emptied below and the old path is still read from here. These
    // calls also create both tracks, so the two references taken later stay valid.
    const Track xs = trackOf(placement, Property::X);
    const Track ys = trackOf(placement, Property::Y);
    std::map<int, Ease> frames;
    for (const Track* track : {&xs, &ys}) {
        // A track with one key is constant and adds no frame of its own. Where both tracks have a
        // key on the same frame, the ease of y wins.
        if (track->keys.size() == 1) continue;
        for (const Track::Key& key : track->keys) frames[key.frame] = key.ease;
    }
    if (frames.empty()) frames[1] = Ease::Linear;

    const auto turn = platform::Transform::place({}, 1, 1, offset.turn);
    auto& newXs = trackOf(placement, Property::X).keys = {};
    auto& newYs = trackOf(placement, Property::Y).keys = {};
    for (const auto& [frame, ease] : frames) {
        // The shift is added before the turn, so the step between copies swings round the origin
        // too.
        const Point at = turn(Point{xs.at(frame), ys.at(frame)} + offset.shift);
        newXs.push_back({frame, at.x, ease});
        newYs.push_back({frame, at.y, ease});
    }
}

void addTo(Track& track, double amount) {
    for (Track::Key& key : track.keys) key.value += amount;
}

/// Fixed, and evenly spread over −1..1 from one copy to the next.
double scattered(int copy, double stride) { return 2 * std::fmod((copy + 1) * stride, 1.0) - 1; }

}  // namespace

Point pointFrom(const Json& pair) { return {pair.at(0), pair.at(1)}; }

std::vector<Track> tracksOf(const Json& child, int first,
                            const std::function<int(const Json&)>& frameNamed) {
    std::map<Property, std::map<int, Track::Key>> keys;
    for (const auto& [property, value] : valuesIn(child)) keys[property][first] = {first, value};
    // Kept in a variable because items() only refers to the object it walks.
    const Json tweens = child.value("keys", Json::object());
    for (const auto& [name, key] : tweens.items()) {
        const int frame = frameNamed(name);
        const Ease ease = easeOf(key);
        for (const auto& [property, value] : valuesIn(key)) {
            // A tween on the first frame replaces the child's own value there.
            keys[property][frame] = {frame, value, ease};
        }
    }

    std::vector<Track> tracks;
    for (auto& [property, byFrame] : keys) {
        // A lone key later on is reached from the property's value at rest.
        if (byFrame.size() == 1 && byFrame.begin()->first > first) {
            // With `first` 1 and a lone alpha of 0 on frame 20, alpha runs from 1 to 0 over frames
            // 1 to 20.
            byFrame[first] = {first, restValue(property)};
        }
        Track& track = tracks.emplace_back(Track{property, {}});
        for (const auto& [frame, key] : byFrame) track.keys.push_back(key);
    }
    return tracks;
}

CopyOffset offsetOf(const Json& repeat, int copy) {
    const Point step = pointFrom(repeat.value("step", Json{0, 0}));
    const Point scatter = pointFrom(repeat.value("scatter", Json{0, 0}));
    const int columns = repeat.value("columns", 0);
    // With 3 columns, copy 5 lands in column 2 of row 1.
    const Point along =
        columns > 0 ? Point{step.x * (copy % columns), step.y * (copy / columns)} : step * copy;
    // Copy 0 is scattered as well, by about 0.51 and 0.14 of the two amounts. The delay is cut to
    // whole frames: 1.5 for copy 3 gives 4.
    return {along + Point{scatter.x * scattered(copy, 0.7548777),
                          scatter.y * scattered(copy, 0.5698403)},
            repeat.value("turn", 0.0) * copy, static_cast<int>(repeat.value("delay", 0.0) * copy)};
}

void applyOffset(const CopyOffset& offset, platform::Placement& placement) {
    if (offset.turn != 0) {
        movePath(placement, offset);
        addTo(trackOf(placement, Property::Rotation), offset.turn);
    } else {
        addTo(trackOf(placement, Property::X), offset.shift.x);
        addTo(trackOf(placement, Property::Y), offset.shift.y);
    }
    placement.first += offset.delay;
    if (placement.last > 0) placement.last += offset.delay;
    for (Track& track : placement.tracks) {
        // A lone key holds at any frame, so the delay leaves it alone.
        if (track.keys.size() == 1) continue;
        for (Track::Key& key : track.keys) key.frame += offset.delay;
    }
}

}  // namespace bake
