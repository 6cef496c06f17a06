#pragma once

#include <span>
#include <string_view>

/// What a kind of weapon sounds like: the blow where it lands, and the shot, release or charge that
/// sends it, if it has one. Both are effect assets, played by name over the body's "击中".
struct BlowFamily {
    std::string_view name;
    std::string_view landing;
    std::string_view launch;  ///< Empty: the blow comes straight from the striker's hand.
};

/// The family of an animation, or of the weapon that plays it where its name, or its owner's, says
/// more than the animation does: the plain blow is a fist, or a sword's cut, a staff's crack, a
/// shield's bash or the priest's blessed staff. Null for an animation that no weapon uses.
const BlowFamily* blowFamilyOf(int animation, std::string_view weapon, int character);

/// Every family, and every animation that has one.
std::span<const BlowFamily> blowFamilies();
std::span<const int> soundedAnimations();
