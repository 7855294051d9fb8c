#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"

namespace kyn {

/// Marks reference points, anchors, markers and common points as not set.
inline constexpr hdi::core::ArtboardPoint kUnsetPoint{2048.0, 2048.0};

/// The one test for the unset marker.
[[nodiscard]] constexpr bool isUnset(hdi::core::ArtboardPoint p) noexcept {
    return p == kUnsetPoint;
}

} // namespace kyn
