#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"

#include "kit/artboard_point.h"

namespace kyn {

// The angle solver. A record's view direction v has the components sin a, sin b and sin c
// along the model axes Z, X and Y, where a, b and c are zInclination, xInclination and
// yInclination. Each azimuth is the angle whose tangent is a ratio of two of those sines:
//   about Z: sin b / sin c      about X: sin c / sin a      about Y (the turn): sin a / sin b
// placed in its quadrant by the signs of the inclinations. Zero inclinations are caught
// before a ratio is formed, so the tests on them are exact.

/// Azimuth of the view direction about Z, in degrees.
[[nodiscard]] double determineZAzimuth(double b, double c) noexcept;
/// Azimuth of the view direction about X, in degrees.
[[nodiscard]] double determineXAzimuth(double a, double b, double c) noexcept;
/// Azimuth of the view direction about Y (the turn), in degrees.
[[nodiscard]] double determineYAzimuth(double a, double b) noexcept;
/// On-page directions of the Z and X axes without spin, in degrees, from the inclinations and
/// the azimuth s about Y:  Z = atan(sin c * tan s),  X = -atan(sin c * cot s)  (plus branches).
void determinePageDirections(double a, double b, double c, double s, double& zDirection,
                             double& xDirection) noexcept;

/// The spin after a rotation of record about axis (1 X, 2 Y, 3 Z): the axis turned about keeps
/// its on-page direction, and an axis pointing at the viewer turns the page by lastRotation.
[[nodiscard]] double determineSpin(ProjectionRecord record, int axis) noexcept;

/// The record turned by angle degrees about a model axis (1 X, 2 Y, 3 Z), with point as its new
/// reference point. The axis's inclination stays and its azimuth grows by the angle; every
/// other field is derived again. Another axis value only derives the fields again.
[[nodiscard]] ProjectionRecord rotateProjection(ProjectionRecord record, int axis, double angle,
                                                hdi::core::ArtboardPoint point) noexcept;

} // namespace kyn
