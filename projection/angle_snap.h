#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"

namespace kyn {

// The directions a drag is constrained to: the nearest axis of a projection, the nearest right
// angle, a grid of angles around a base, and the two tests that pick a side or a sense.

/// b when it lies strictly less than 90 degrees from a, else b + 180 degrees (not normalised):
/// the sense of the line through b that points along a.
[[nodiscard]] hdi::core::Angle alignDirection(hdi::core::Angle a, hdi::core::Angle b) noexcept;

/// value snapped to the grid base + k * increment (degrees) when it lies within tolerance / 2
/// of a grid angle, in (-180, 180]; else value brought into [-180, 180]. A tolerance of 0, an
/// increment of 0 or less, or a non-finite argument returns value unchanged.
[[nodiscard]] double snapAngleToIncrement(double value, double base, double increment,
                                          double tolerance) noexcept;

/// True when p2 lies on the clockwise side of the ray from p1 in direction a, as seen on
/// screen; straight behind counts as clockwise, straight ahead does not.
[[nodiscard]] bool liesClockwiseOf(hdi::core::ArtboardPoint p2, hdi::core::ArtboardPoint p1,
                                   hdi::core::Angle a) noexcept;

/// The projection axis line nearest to d (X before Z before Y on ties), in the sense that points
/// the way d points.
[[nodiscard]] hdi::core::Angle snapToProjectionAxis(hdi::core::Angle d,
                                                    const ProjectionRecord& projection) noexcept;

/// 0, 90, 180 or 270 degrees: the first right angle strictly less than 45 degrees from a; 0 for a
/// direction exactly halfway between two.
[[nodiscard]] hdi::core::Angle snapToRightAngle(hdi::core::Angle a) noexcept;

} // namespace kyn
