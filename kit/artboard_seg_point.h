#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"

namespace hdi::core {

/// One point of a path: its anchor p, the handle in of the curve that ends at it, the handle out
/// of the curve that starts at it, and whether the handles may point different ways.
struct ArtboardSegPoint {
    ArtboardPoint p;
    ArtboardPoint in;
    ArtboardPoint out;
    bool corner = false;

    constexpr bool operator==(const ArtboardSegPoint&) const noexcept = default;
};

} // namespace hdi::core
