#pragma once

// All of the platform layer that the game uses.

#include "platform/Clip.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Shape.h"
#include "platform/Strings.h"
#include "platform/Text.h"
