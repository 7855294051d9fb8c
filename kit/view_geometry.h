#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// View coordinates are window pixels and widget coordinates are points from the window's
// top left; in both x grows right and y grows down, and direction angle a is the vector
// (cos a, -sin a).

#include "kit/angle.h"

namespace hdi::core {

/// A point in view or widget space. == is exact.
struct Point {
    double x = 0.0;
    double y = 0.0;

    constexpr Point() noexcept = default;
    constexpr Point(double px, double py) noexcept
        : x(px)
        , y(py) {}

    /// The point length away in direction a; a sine or cosine below 1e-10 counts as 0.
    [[nodiscard]] Point movedPolar(double length, Angle a) const noexcept;

    constexpr Point operator+(Point o) const noexcept { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const noexcept { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Point&) const noexcept = default;
};

/// A width and height in view or widget space.
struct Size {
    double width = 0.0;
    double height = 0.0;

    constexpr bool operator==(const Size&) const noexcept = default;
};

/// An axis-aligned rectangle in view or widget space: its top-left origin and its size.
/// The rectangle is closed: its edges belong to it. A negative width or height spans back
/// from the origin; the queries work on the region either way.
struct Rect {
    Point origin;
    Size size;

    [[nodiscard]] constexpr double left() const noexcept { return origin.x; }
    [[nodiscard]] constexpr double top() const noexcept { return origin.y; }
    [[nodiscard]] constexpr double right() const noexcept { return origin.x + size.width; }
    [[nodiscard]] constexpr double bottom() const noexcept { return origin.y + size.height; }

    /// True when p lies inside or on an edge.
    [[nodiscard]] bool contains(Point p) const noexcept;
    /// The rectangle moved in by dx on the left and right and dy on the top and bottom, with
    /// a non-negative size; negative values grow it. Insetting past the middle leaves zero
    /// extent there.
    [[nodiscard]] Rect inset(double dx, double dy) const noexcept;

    constexpr bool operator==(const Rect&) const noexcept = default;
};

} // namespace hdi::core
