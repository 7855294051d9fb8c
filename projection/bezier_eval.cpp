#include "projection/bezier_eval.h"

#include <array>
#include <cmath>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

// 8-point Gauss-Legendre on [-1, 1]: nodes +-x[i] with weights w[i], applied on
// kLengthPieces equal parameter spans; ample for the handles the host and the tools draw.
constexpr std::array<double, 4> kGauss8X = {0.1834346424956498, 0.5255324099163290,
                                            0.7966664774136267, 0.9602898564975363};
constexpr std::array<double, 4> kGauss8W = {0.3626837833783620, 0.3137066458778873,
                                            0.2223810344533745, 0.1012285362903763};
constexpr int kLengthPieces = 16;

ArtboardPoint derivative(const CubicBezier& c, double t) noexcept {
    const double s = 1.0 - t;
    const ArtboardPoint d =
        (c.p1 - c.p0) * (s * s) + (c.p2 - c.p1) * (2.0 * s * t) + (c.p3 - c.p2) * (t * t);
    return d * 3.0;
}

ArtboardPoint secondDerivative(const CubicBezier& c, double t) noexcept {
    const double s = 1.0 - t;
    const ArtboardPoint a = c.p2 - c.p1 * 2.0 + c.p0;
    const ArtboardPoint b = c.p3 - c.p2 * 2.0 + c.p1;
    return (a * s + b * t) * 6.0;
}

double norm(ArtboardPoint v) noexcept {
    return std::hypot(v.x, v.y);
}

// Distance of q from the line through a and b; the distance from a when they coincide.
double distanceFromLine(ArtboardPoint q, ArtboardPoint a, ArtboardPoint b) noexcept {
    const ArtboardPoint d = b - a;
    const double len = norm(d);
    if (len == 0.0) {
        return norm(q - a);
    }
    return std::fabs(d.x * (q.y - a.y) - d.y * (q.x - a.x)) / len;
}

} // namespace

CubicBezier bezierOf(std::span<const hdi::core::ArtboardSegPoint> points, std::size_t k) noexcept {
    const auto& a = points[k];
    const auto& b = points[(k + 1) % points.size()];
    return {a.p, a.out, b.in, b.p};
}

ArtboardPoint bezierPoint(const CubicBezier& c, double t) noexcept {
    const double s = 1.0 - t;
    return c.p0 * (s * s * s) + c.p1 * (3.0 * s * s * t) + c.p2 * (3.0 * s * t * t) +
           c.p3 * (t * t * t);
}

Angle bezierTangent(const CubicBezier& c, double t) noexcept {
    const ArtboardPoint origin;
    const ArtboardPoint d = derivative(c, t);
    if (d != origin) {
        return origin.angleTo(d);
    }
    // Near a zero of B' at t0, B'(t) ~ B''(t0) * (t - t0): at the end of the curve the motion
    // runs against B''.
    const ArtboardPoint dd = secondDerivative(c, t);
    if (dd != origin) {
        return origin.angleTo(t >= 1.0 ? dd * -1.0 : dd);
    }
    return c.p0.angleTo(c.p3);
}

double bezierLength(const CubicBezier& c) noexcept {
    double sum = 0.0;
    const double half = 0.5 / kLengthPieces;
    for (int piece = 0; piece < kLengthPieces; ++piece) {
        const double mid = (piece + 0.5) / kLengthPieces;
        double part = 0.0;
        for (std::size_t i = 0; i < kGauss8X.size(); ++i) {
            part += kGauss8W[i] * (norm(derivative(c, mid - half * kGauss8X[i])) +
                                   norm(derivative(c, mid + half * kGauss8X[i])));
        }
        sum += part * half;
    }
    return sum;
}

bool isStraightBezier(const CubicBezier& c) noexcept {
    return distanceFromLine(c.p1, c.p0, c.p3) <= kBezierStraightTolerance &&
           distanceFromLine(c.p2, c.p0, c.p3) <= kBezierStraightTolerance;
}

} // namespace kyn
