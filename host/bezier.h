#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/geometry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace host {

/// One anchor of a path with its two handles. A handle equal to its anchor is retracted.
struct SegPoint {
    Vec2 p;
    Vec2 in;
    Vec2 out;
    bool corner = true;

    constexpr bool operator==(const SegPoint&) const noexcept = default;
};

/// The anchor and both handles are finite.
[[nodiscard]] inline bool isFinite(const SegPoint& s) noexcept {
    return isFinite(s.p) && isFinite(s.in) && isFinite(s.out);
}

/// A cubic Bezier curve from p0 to p3 with control points p1 and p2.
struct Cubic {
    Vec2 p0;
    Vec2 p1;
    Vec2 p2;
    Vec2 p3;

    constexpr bool operator==(const Cubic&) const noexcept = default;
};

// Cubic Bezier operations.
//
//   B(t)   = (1-t)^3*p0 + 3*(1-t)^2*t*p1 + 3*(1-t)*t^2*p2 + t^3*p3,   t in [0, 1]
//   B'(t)  = 3*[(1-t)^2*(p1-p0) + 2*(1-t)*t*(p2-p1) + t^2*(p3-p2)]
//   B''(t) = 6*[(1-t)*(p2 - 2*p1 + p0) + t*(p3 - 2*p2 + p1)]

/// Handles within this distance of the chord count as on it (the straight test).
inline constexpr double kStraightTolerance = 1e-9;

/// The point at parameter t.
[[nodiscard]] Vec2 pointAt(const Cubic& c, double t) noexcept;
/// B'(t): the velocity at t (not normalised).
[[nodiscard]] Vec2 derivativeAt(const Cubic& c, double t) noexcept;
/// The direction of motion at t. Where B'(t) vanishes (a retracted handle at an end) the
/// direction comes from B''(t), then from the chord; a zero vector only for a point curve.
[[nodiscard]] Vec2 tangentAt(const Cubic& c, double t) noexcept;
/// Arc length, within about 1e-11 of the control polygon's length: the parameter range is cut
/// at the zeros of B'(t) taken as a complex quadratic, and each piece gets the cheapest
/// Gauss-Legendre rule whose error bound from those zeros meets the tolerance (halved where
/// none does). A fixed sequence of operations: the same curve always gives the same bits.
[[nodiscard]] double arcLength(const Cubic& c) noexcept;
/// The two halves at t (de Casteljau); first.p3 == second.p0 exactly.
[[nodiscard]] std::pair<Cubic, Cubic> split(const Cubic& c, double t) noexcept;
/// The tight bounds of the curve (not of its control polygon).
[[nodiscard]] Rect bounds(const Cubic& c) noexcept;

/// The point of a curve nearest to a given point.
struct NearestPoint {
    double t = 0.0;
    double distance = 0.0;
    Vec2 point;
};
/// The nearest point of c to p, its parameter and distance.
[[nodiscard]] NearestPoint nearestPoint(const Cubic& c, Vec2 p) noexcept;
/// True when both handles coincide with their anchors or lie on the chord's line within
/// kStraightTolerance.
[[nodiscard]] bool isStraight(const Cubic& c) noexcept;

// Paths of segment points. A path of n points has n - 1 curves when open and n when closed;
// curve k runs p[k].p, p[k].out, p[k+1].in, p[k+1].p, the closing curve wrapping to p[0].

/// The number of curves of a path of n points.
[[nodiscard]] constexpr std::size_t curveCount(std::size_t n, bool closed) noexcept {
    return n == 0 ? 0 : (closed ? n : n - 1);
}
/// Curve k of a path; k must be below curveCount.
[[nodiscard]] Cubic curveAt(std::span<const SegPoint> points, std::size_t k) noexcept;
/// The sum of the curves' arc lengths, in curve order.
[[nodiscard]] double pathLength(std::span<const SegPoint> points, bool closed) noexcept;
/// Tight bounds of a path; a one-point path is its anchor; absent for no points.
[[nodiscard]] std::optional<Rect> pathBounds(std::span<const SegPoint> points,
                                             bool closed) noexcept;
/// The area enclosed by the path taken as closed; positive when it turns counter-clockwise on
/// screen. Exact for cubics (3-point Gauss-Legendre integrates the degree-5 integrand).
[[nodiscard]] double signedArea(std::span<const SegPoint> points) noexcept;
/// Point in the path taken as closed, by an odd count of crossings of a ray towards +x.
[[nodiscard]] bool containsPoint(std::span<const SegPoint> points, Vec2 p) noexcept;

} // namespace host
