#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Host.h"
#include "platform/Node.h"
#include "platform/Package.h"

namespace platform {

class Font;

// For the game.

/// The root of the display tree.
Node& display();
/// In view pixels.
Point pointer();
/// The button is down. A release ends it wherever it lands, even where no handler hears it.
bool pointerHeld();
/// The node follows the pointer from where it is now, until `stopDrag`.
void startDrag(Node& node);
void stopDrag();

/// Returns the channel, for `stopSound` and `setSoundVolume`.
int playSound(std::string_view name, const Playback& playback);
void stopSound(int channel);
void setSoundVolume(int channel, double volume);
/// How long a sound of the package plays once.
int soundMilliseconds(std::string_view name);

Package& package();
const Font& font();
Storage& storage();
const std::string& version();
/// The wall clock, which nothing but a save's stamp may read.
std::tm localTime();

// For hosts. They mount the package, attach themselves, make the game and then drive it.

void attach(Host host);
/// A streamed sound that has not ended on the game clock nor been stopped, and its volume as the
/// game last set it.
struct Streamed {
    std::string name;
    double volume = 0;
};
std::optional<Streamed> streamedSound();
/// One frame: the due timers in time order, one step of every playing clip, the frame handlers.
void runFrame();
void movePointer(Point to);
void pressPointer();
void releasePointer();
/// Gives the keyboard to an input field, as a press on it does.
void focusOn(Text& field);
/// Edits the field that has the keyboard, if any; '\b' takes a character back.
void typeText(std::string_view text);
void releaseKey();

}  // namespace platform
