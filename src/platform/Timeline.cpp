/*
 * Eases a keyed property's value from key to key; the ease belongs to the key being approached, so
 * a Jump holds the old value until that key's frame.
 */
#include "platform/Timeline.h"

namespace platform {

namespace {

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Back: return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7);
        case Ease::Jump: return 0;
    }
    return t;
}

}  // namespace

double Track::at(int frame) const {
    const auto to = std::find_if(keys.begin(), keys.end(),
                                 [frame](const Key& key) { return key.frame > frame; });
    // Needs at least one key. Frames before the first key take its value.
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;
    // Linear keys of 0 at frame 1 and 10 at frame 5 give 5 at frame 3.
    const double t = static_cast<double>(frame - from->frame) / (to->frame - from->frame);
    return from->value + (to->value - from->value) * eased(to->ease, t);
}

}  // namespace platform
