#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/bezier.h"

#include <array>

namespace host {

/// Handle length of a quarter circle of radius 1 drawn as one cubic: 4/3 * (sqrt 2 - 1).
inline constexpr double kCircleKappa = 0.55228474983079339840;

/// The four corners of a rectangle, clockwise on screen from the top left, handles retracted.
[[nodiscard]] std::array<SegPoint, 4> rectanglePoints(const Rect& r) noexcept;
/// The closed four-curve ellipse the host draws: width by height about center, starting at
/// its right end and running counter-clockwise on screen. A negative width or height mirrors
/// it (and so reverses its direction).
[[nodiscard]] std::array<SegPoint, 4> ellipsePoints(Vec2 center, double width,
                                                    double height) noexcept;

} // namespace host
