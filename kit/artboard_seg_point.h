#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"
#include "kit/view_geometry.h"

namespace hdi::core {

/// One anchor of a Bézier path on the artboard: the anchor p, the handle in (towards the
/// previous anchor) and the handle out (towards the next). A handle equal to p is retracted.
/// corner is false when the two handles are kept in line (a smooth point).
struct ArtboardSegPoint {
    ArtboardPoint p;
    ArtboardPoint in;
    ArtboardPoint out;
    bool corner = true;

    constexpr bool operator==(const ArtboardSegPoint&) const noexcept = default;
};

/// The same anchor in view coordinates, for curves drawn by an annotator.
struct SegPoint {
    Point p;
    Point in;
    Point out;
    bool corner = true;

    constexpr bool operator==(const SegPoint&) const noexcept = default;
};

} // namespace hdi::core
