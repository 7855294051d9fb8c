#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"
#include "kit/artboard_seg_point.h"

namespace kyn {

// Segment-point geometry for joining the ends of two paths that meet.

/// (a + b) / 2.
[[nodiscard]] hdi::core::ArtboardPoint midpoint(hdi::core::ArtboardPoint a,
                                                hdi::core::ArtboardPoint b) noexcept;

/// The end segment points a (end of one path) and b (start of the next) merged into one: the
/// anchor midway between theirs, b's in-handle and a's out-handle, a handle retracted onto the
/// new anchor where neither point had one; a smooth point (corner false).
[[nodiscard]] hdi::core::ArtboardSegPoint
segPointFromHandles(const hdi::core::ArtboardSegPoint& a,
                    const hdi::core::ArtboardSegPoint& b) noexcept;

/// Makes point smooth when both handles are out and the strokes through it nearly continue each
/// other: k, a quarter of the angle between in -> anchor and anchor -> out, at most
/// toleranceDegrees. Both handles then lie on the line in -> out, each at its own distance from
/// the anchor, and corner is cleared. Otherwise point stays as it is.
void joinTangentAngles(hdi::core::ArtboardSegPoint& point, double toleranceDegrees) noexcept;

} // namespace kyn
