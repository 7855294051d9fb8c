#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/artboard_point.h"

namespace hdi::core {

/// One cubic Bezier curve of a path: from p0 to p3 with control points p1 and p2.
///   B(t) = (1-t)^3 p0 + 3 (1-t)^2 t p1 + 3 (1-t) t^2 p2 + t^3 p3,  t in [0, 1]
class Bezier {
public:
    constexpr Bezier() noexcept = default;
    constexpr Bezier(ArtboardPoint start, ArtboardPoint startHandle, ArtboardPoint endHandle,
                     ArtboardPoint end) noexcept
        : p0(start)
        , p1(startHandle)
        , p2(endHandle)
        , p3(end) {}

    [[nodiscard]] ArtboardPoint pointAt(double t) const noexcept;
    /// The direction of motion at t. A retracted handle at an end gives the direction the
    /// curve leaves or reaches that end with; a point curve gives 0.
    [[nodiscard]] Angle tangentAt(double t) const noexcept;
    /// Arc length; the same curve always gives the same value.
    [[nodiscard]] double length() const noexcept;
    /// False when both handles are retracted or lie on the chord within 1e-9.
    [[nodiscard]] bool isCurved() const noexcept;

    [[nodiscard]] constexpr ArtboardPoint start() const noexcept { return p0; }
    [[nodiscard]] constexpr ArtboardPoint startHandle() const noexcept { return p1; }
    [[nodiscard]] constexpr ArtboardPoint endHandle() const noexcept { return p2; }
    [[nodiscard]] constexpr ArtboardPoint end() const noexcept { return p3; }

    constexpr bool operator==(const Bezier&) const noexcept = default;

private:
    ArtboardPoint p0;
    ArtboardPoint p1;
    ArtboardPoint p2;
    ArtboardPoint p3;
};

} // namespace hdi::core
