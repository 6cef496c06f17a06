#pragma once

#include <functional>

#include "bake/Json.h"
#include "platform/Timeline.h"

namespace bake {

/// How one copy of a repeated child differs from the first.
struct CopyOffset {
    platform::Point shift;
    double turn = 0;  ///< Degrees about the parent's origin.
    int delay = 0;
};

platform::Point pointFrom(const Json& pair);

/// The tracks of a child that first appears on frame `first`.
std::vector<platform::Track> tracksOf(const Json& child, int first,
                                      const std::function<int(const Json&)>& frameNamed);

/// The offset of copy number `copy`, from 0.
CopyOffset offsetOf(const Json& repeat, int copy);
void applyOffset(const CopyOffset& offset, platform::Placement& placement);

}  // namespace bake
