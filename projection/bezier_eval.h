#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/artboard_point.h"
#include "kit/artboard_seg_point.h"

#include <cstddef>
#include <span>

namespace kyn {

// Cubic Bezier curves of a path, evaluated on the plug-in side for the walks that sample a
// path densely (the tangent-point search) and for end directions read from segment points.
//
//   B(t)  = (1-t)^3*p0 + 3*(1-t)^2*t*p1 + 3*(1-t)*t^2*p2 + t^3*p3,   t in [0, 1]
//   B'(t) = 3*[(1-t)^2*(p1-p0) + 2*(1-t)*t*(p2-p1) + t^2*(p3-p2)]
//
// A path of n segment points has n - 1 curves when open and n when closed; curve k runs
// p[k].p, p[k].out, p[k+1].in, p[k+1].p, the closing curve wrapping to p[0].

/// One cubic curve from p0 to p3 with control points p1 and p2.
struct CubicBezier {
    hdi::core::ArtboardPoint p0;
    hdi::core::ArtboardPoint p1;
    hdi::core::ArtboardPoint p2;
    hdi::core::ArtboardPoint p3;

    constexpr bool operator==(const CubicBezier&) const noexcept = default;
};

/// Control points within this distance of the chord's line count as on it.
inline constexpr double kBezierStraightTolerance = 1e-9;

/// The number of curves of a path of n segment points.
[[nodiscard]] constexpr std::size_t bezierCount(std::size_t n, bool closed) noexcept {
    return n == 0 ? 0 : (closed ? n : n - 1);
}
/// Curve k of a path; k must be below bezierCount.
[[nodiscard]] CubicBezier bezierOf(std::span<const hdi::core::ArtboardSegPoint> points,
                                   std::size_t k) noexcept;

/// The point at parameter t.
[[nodiscard]] hdi::core::ArtboardPoint bezierPoint(const CubicBezier& c, double t) noexcept;
/// The direction of motion at t. Where B'(t) vanishes (a retracted handle at an end) it comes
/// from B''(t), then from the chord; 0 degrees for a curve that is one point.
[[nodiscard]] hdi::core::Angle bezierTangent(const CubicBezier& c, double t) noexcept;
/// Arc length (composite Gauss-Legendre; the same curve always gives the same bits).
[[nodiscard]] double bezierLength(const CubicBezier& c) noexcept;
/// True when both control points lie on the chord's line within kBezierStraightTolerance
/// (retracted handles included); a curve that is one point is straight.
[[nodiscard]] bool isStraightBezier(const CubicBezier& c) noexcept;

} // namespace kyn
