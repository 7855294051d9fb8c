#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"

namespace hdi::core {

/// A point on the artboard, in points. == is exact; equalWithin compares per axis.
struct ArtboardPoint {
    double x = 0.0;
    double y = 0.0;

    constexpr ArtboardPoint() noexcept = default;
    constexpr ArtboardPoint(double px, double py) noexcept
        : x(px)
        , y(py) {}

    /// Direction from this point to b, counter-clockwise on screen, in (-180, 180] degrees.
    [[nodiscard]] Angle angleTo(ArtboardPoint b) const noexcept;
    [[nodiscard]] double distanceTo(ArtboardPoint b) const noexcept;
    /// The point length L away in direction a; a sine or cosine below 1e-10 counts as 0.
    [[nodiscard]] ArtboardPoint movedPolar(double length, Angle a) const noexcept;
    /// This point turned by a about pin, counter-clockwise on screen.
    [[nodiscard]] ArtboardPoint rotated(ArtboardPoint pin, Angle a) const noexcept;
    [[nodiscard]] constexpr ArtboardPoint offset(double dx, double dy) const noexcept {
        return {x + dx, y + dy};
    }
    /// True when both coordinates differ by at most tol.
    [[nodiscard]] bool equalWithin(ArtboardPoint b, double tol) const noexcept;

    constexpr ArtboardPoint operator+(ArtboardPoint o) const noexcept { return {x + o.x, y + o.y}; }
    constexpr ArtboardPoint operator-(ArtboardPoint o) const noexcept { return {x - o.x, y - o.y}; }
    constexpr ArtboardPoint operator*(double f) const noexcept { return {x * f, y * f}; }
    constexpr bool operator==(const ArtboardPoint&) const noexcept = default;
};

/// How far the host's canvas reaches from the origin along each axis, in points.
inline constexpr double kCanvasExtent = 100000.0;

/// Both coordinates lie on the host's canvas (NaN does not).
[[nodiscard]] constexpr bool onCanvas(ArtboardPoint p) noexcept {
    return p.x >= -kCanvasExtent && p.x <= kCanvasExtent && p.y >= -kCanvasExtent &&
           p.y <= kCanvasExtent;
}

} // namespace hdi::core
