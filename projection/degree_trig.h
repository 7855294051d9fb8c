#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

namespace kyn {

/// Degrees in one full turn.
inline constexpr double kFullTurn = 360.0;

// Degree trigonometry of the projection core. Every function goes through the kit's Angle with
// hdi::core::kTrigTolerance: a result of smaller magnitude becomes exactly 0 (the arc functions
// test their result in radians), so a sine of 180 is exactly 0 and the solvers can test
// inclinations with ==. The reciprocal functions give 0 where the snapped denominator is 0
// instead of dividing.

/// sin x, x in degrees.
[[nodiscard]] double sinDeg(double x) noexcept;
/// cos x, x in degrees.
[[nodiscard]] double cosDeg(double x) noexcept;
/// tan x, x in degrees; tan 90 is large and finite.
[[nodiscard]] double tanDeg(double x) noexcept;
/// 1 / sin x; 0 when x is 0 or its snapped sine is 0.
[[nodiscard]] double cscDeg(double x) noexcept;
/// 1 / tan x; 0 when x is 0 or its snapped tangent is 0.
[[nodiscard]] double cotDeg(double x) noexcept;
/// Arc sine of v (clamped to -1..1), in degrees.
[[nodiscard]] double asinDeg(double v) noexcept;
/// Arc tangent of v, in degrees.
[[nodiscard]] double atanDeg(double v) noexcept;

} // namespace kyn
