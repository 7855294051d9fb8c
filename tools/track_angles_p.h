#pragma once

// The start directions of the arc and tangent tools, shared by the tools, their dialogs and
// their select: only tools/ includes this header.

#include "shell/globals.h"

#include "kit/angle.h"

#include <cstddef>

namespace kyn {

/// Positions of the start-direction seeds among the drag state's track angles: trackAngle4
/// holds the direction taken at mouse down, trackAngle5 the one the drag works with.
inline constexpr std::size_t kTrackAngle4 = 3;
inline constexpr std::size_t kTrackAngle5 = 4;

/// The drag state's track angle at position i.
inline hdi::core::Angle& trackAngle(std::size_t i) {
    return gGlobals.trackAngles[i];
}

} // namespace kyn
