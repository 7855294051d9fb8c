#include "host/bezier.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {

// 8-point Gauss-Legendre on [-1, 1]: nodes +-x[i] with weights w[i].
constexpr std::array<double, 4> kGauss8X = {0.1834346424956498, 0.5255324099163290,
                                            0.7966664774136267, 0.9602898564975363};
constexpr std::array<double, 4> kGauss8W = {0.3626837833783620, 0.3137066458778873,
                                            0.2223810344533745, 0.1012285362903763};
// 3-point Gauss-Legendre: exact for polynomials up to degree 5.
constexpr double kGauss3X = 0.7745966692414834; // sqrt(3/5)
constexpr double kGauss3W0 = 8.0 / 9.0;
constexpr double kGauss3W1 = 5.0 / 9.0;

// The adaptive length rule: accept a span when its two halves agree with the whole within
// this relative tolerance, and never split deeper than kMaxLengthDepth. 1e-10 of a length is
// far below anything a drawing can show, and eight Gauss points on a cubic's speed reach it
// within a few splits.
constexpr double kLengthTolerance = 1e-8;
constexpr int kMaxLengthDepth = 16;

constexpr int kNearestSamples = 64;
constexpr int kGoldenSteps = 100;
constexpr int kBisectionSteps = 64;

double speedIntegral(const Cubic& c, double a, double b) noexcept {
    const double half = (b - a) * 0.5;
    const double mid = (a + b) * 0.5;
    double sum = 0.0;
    for (std::size_t i = 0; i < kGauss8X.size(); ++i) {
        sum += kGauss8W[i] * (length(derivativeAt(c, mid - half * kGauss8X[i])) +
                              length(derivativeAt(c, mid + half * kGauss8X[i])));
    }
    return sum * half;
}

double adaptiveLength(const Cubic& c, double a, double b, double whole, int depth) noexcept {
    const double mid = (a + b) * 0.5;
    const double left = speedIntegral(c, a, mid);
    const double right = speedIntegral(c, mid, b);
    const double halves = left + right;
    if (depth >= kMaxLengthDepth ||
        std::abs(halves - whole) <= kLengthTolerance * std::max(1.0, halves)) {
        return halves;
    }
    return adaptiveLength(c, a, mid, left, depth + 1) + adaptiveLength(c, mid, b, right, depth + 1);
}

// Roots of qa*t^2 + qb*t + qc strictly inside (0, 1), ascending; returns their count.
int rootsInUnit(double qa, double qb, double qc, std::array<double, 2>& out) noexcept {
    int n = 0;
    auto keep = [&](double t) {
        if (t > 0.0 && t < 1.0) {
            out[static_cast<std::size_t>(n++)] = t;
        }
    };
    const double scale = std::abs(qa) + std::abs(qb) + std::abs(qc);
    if (scale == 0.0) {
        return 0;
    }
    if (std::abs(qa) <= 1e-12 * scale) {
        if (qb != 0.0) {
            keep(-qc / qb);
        }
        return n;
    }
    const double disc = qb * qb - 4.0 * qa * qc;
    if (disc < 0.0) {
        return 0;
    }
    // The stable form avoids cancellation between -qb and the root of the discriminant.
    const double q = -0.5 * (qb + std::copysign(std::sqrt(disc), qb));
    const double r1 = q / qa;
    const double r2 = q != 0.0 ? qc / q : r1;
    keep(std::min(r1, r2));
    if (r1 != r2) {
        keep(std::max(r1, r2));
    }
    return n;
}

// Parameters where one coordinate of B'(t) vanishes, inside (0, 1).
int extremaOf(double p0, double p1, double p2, double p3, std::array<double, 2>& out) noexcept {
    const double a = p1 - p0;
    const double b = p2 - p1;
    const double c = p3 - p2;
    return rootsInUnit(a - 2.0 * b + c, 2.0 * (b - a), a, out);
}

double squaredDistance(Vec2 a, Vec2 b) noexcept {
    const Vec2 d = a - b;
    return dot(d, d);
}

} // namespace

Vec2 pointAt(const Cubic& c, double t) noexcept {
    const double s = 1.0 - t;
    const double b0 = s * s * s;
    const double b1 = 3.0 * s * s * t;
    const double b2 = 3.0 * s * t * t;
    const double b3 = t * t * t;
    return {b0 * c.p0.x + b1 * c.p1.x + b2 * c.p2.x + b3 * c.p3.x,
            b0 * c.p0.y + b1 * c.p1.y + b2 * c.p2.y + b3 * c.p3.y};
}

Vec2 derivativeAt(const Cubic& c, double t) noexcept {
    const double s = 1.0 - t;
    return (s * s * (c.p1 - c.p0) + 2.0 * s * t * (c.p2 - c.p1) + t * t * (c.p3 - c.p2)) * 3.0;
}

Vec2 tangentAt(const Cubic& c, double t) noexcept {
    const Vec2 d = derivativeAt(c, t);
    if (d != Vec2{}) {
        return d;
    }
    // B'(t) ~ B''(t0) * (t - t0) near a zero of B', so at the end of the curve the motion
    // runs against B''.
    const double s = 1.0 - t;
    const Vec2 dd = (s * (c.p2 - 2.0 * c.p1 + c.p0) + t * (c.p3 - 2.0 * c.p2 + c.p1)) * 6.0;
    if (dd != Vec2{}) {
        return t >= 1.0 ? -dd : dd;
    }
    return c.p3 - c.p0;
}

double arcLength(const Cubic& c) noexcept {
    // A segment with both handles on its anchors is its chord (measured as length() does: the
    // plain root, as a run of straight segments would otherwise spend most of its time in hypot).
    if (c.p1 == c.p0 && c.p2 == c.p3) {
        return length(c.p3 - c.p0);
    }
    return adaptiveLength(c, 0.0, 1.0, speedIntegral(c, 0.0, 1.0), 0);
}

std::pair<Cubic, Cubic> split(const Cubic& c, double t) noexcept {
    const Vec2 p01 = lerp(c.p0, c.p1, t);
    const Vec2 p12 = lerp(c.p1, c.p2, t);
    const Vec2 p23 = lerp(c.p2, c.p3, t);
    const Vec2 p012 = lerp(p01, p12, t);
    const Vec2 p123 = lerp(p12, p23, t);
    const Vec2 mid = lerp(p012, p123, t);
    return {Cubic{c.p0, p01, p012, mid}, Cubic{mid, p123, p23, c.p3}};
}

Rect bounds(const Cubic& c) noexcept {
    Rect r = Rect::fromCorners(c.p0, c.p3);
    std::array<double, 2> ts{};
    const int nx = extremaOf(c.p0.x, c.p1.x, c.p2.x, c.p3.x, ts);
    for (int i = 0; i < nx; ++i) {
        r.include(pointAt(c, ts[static_cast<std::size_t>(i)]));
    }
    const int ny = extremaOf(c.p0.y, c.p1.y, c.p2.y, c.p3.y, ts);
    for (int i = 0; i < ny; ++i) {
        r.include(pointAt(c, ts[static_cast<std::size_t>(i)]));
    }
    return r;
}

NearestPoint nearestPoint(const Cubic& c, Vec2 p) noexcept {
    // Coarse samples find the basin; the bracket of the best sample is then refined.
    int best = 0;
    double bestD2 = squaredDistance(pointAt(c, 0.0), p);
    for (int i = 1; i <= kNearestSamples; ++i) {
        const double d2 = squaredDistance(pointAt(c, double(i) / kNearestSamples), p);
        if (d2 < bestD2) {
            bestD2 = d2;
            best = i;
        }
    }
    double lo = double(std::max(best - 1, 0)) / kNearestSamples;
    double hi = double(std::min(best + 1, kNearestSamples)) / kNearestSamples;
    // g(t) = (B(t) - p) . B'(t) rises through zero at an inner minimum; bisecting on its sign
    // reaches full precision where the flat distance itself cannot.
    auto slope = [&](double t) { return dot(pointAt(c, t) - p, derivativeAt(c, t)); };
    if (slope(lo) < 0.0 && slope(hi) > 0.0) {
        for (int i = 0; i < kBisectionSteps; ++i) {
            const double mid = (lo + hi) * 0.5;
            (slope(mid) < 0.0 ? lo : hi) = mid;
        }
    } else {
        const double ratio = (std::sqrt(5.0) - 1.0) * 0.5;
        double x1 = hi - ratio * (hi - lo);
        double x2 = lo + ratio * (hi - lo);
        double f1 = squaredDistance(pointAt(c, x1), p);
        double f2 = squaredDistance(pointAt(c, x2), p);
        for (int i = 0; i < kGoldenSteps; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - ratio * (hi - lo);
                f1 = squaredDistance(pointAt(c, x1), p);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + ratio * (hi - lo);
                f2 = squaredDistance(pointAt(c, x2), p);
            }
        }
    }
    double t = (lo + hi) * 0.5;
    double d2 = squaredDistance(pointAt(c, t), p);
    if (bestD2 < d2) {
        t = double(best) / kNearestSamples;
        d2 = bestD2;
    }
    const Vec2 at = pointAt(c, t);
    return {t, std::sqrt(d2), at};
}

bool isStraight(const Cubic& c) noexcept {
    if (c.p1 == c.p0 && c.p2 == c.p3) {
        return true;
    }
    const Vec2 chord = c.p3 - c.p0;
    const double len = length(chord);
    if (len == 0.0) {
        return false;
    }
    return std::abs(cross(chord, c.p1 - c.p0)) / len <= kStraightTolerance &&
           std::abs(cross(chord, c.p2 - c.p0)) / len <= kStraightTolerance;
}

Cubic curveAt(std::span<const SegPoint> points, std::size_t k) noexcept {
    const SegPoint& a = points[k];
    // The closing curve of a closed path ends at the first point (no division per curve).
    const SegPoint& b = points[k + 1 < points.size() ? k + 1 : 0];
    return {a.p, a.out, b.in, b.p};
}

double pathLength(std::span<const SegPoint> points, bool closed) noexcept {
    double sum = 0.0;
    const std::size_t n = curveCount(points.size(), closed);
    for (std::size_t k = 0; k < n; ++k) {
        const SegPoint& a = points[k];
        const SegPoint& b = points[k + 1 < points.size() ? k + 1 : 0];
        // A straight segment is measured here as arcLength measures it, without building the
        // curve or a call: plans and elevations are runs of them.
        if (a.out == a.p && b.in == b.p) {
            sum += length(b.p - a.p);
        } else {
            sum += arcLength(Cubic{a.p, a.out, b.in, b.p});
        }
    }
    return sum;
}

std::optional<Rect> pathBounds(std::span<const SegPoint> points, bool closed) noexcept {
    if (points.empty()) {
        return std::nullopt;
    }
    Rect r = Rect::fromCorners(points[0].p, points[0].p);
    const std::size_t n = curveCount(points.size(), closed);
    for (std::size_t k = 0; k < n; ++k) {
        r = r.united(bounds(curveAt(points, k)));
    }
    return r;
}

double signedArea(std::span<const SegPoint> points) noexcept {
    // -1/2 * integral of (x*y' - y*x') dt over every curve; the minus turns the y-down
    // shoelace sign into counter-clockwise-on-screen positive.
    double sum = 0.0;
    const std::size_t n = curveCount(points.size(), true);
    for (std::size_t k = 0; k < n; ++k) {
        const Cubic c = curveAt(points, k);
        auto integrand = [&](double t) {
            const Vec2 q = pointAt(c, t);
            const Vec2 d = derivativeAt(c, t);
            return q.x * d.y - q.y * d.x;
        };
        sum += 0.5 * (kGauss3W0 * integrand(0.5) + kGauss3W1 * integrand(0.5 - 0.5 * kGauss3X) +
                      kGauss3W1 * integrand(0.5 + 0.5 * kGauss3X));
    }
    return -0.5 * sum;
}

bool containsPoint(std::span<const SegPoint> points, Vec2 p) noexcept {
    // Each curve is cut into y-monotone spans at the zeros of y'(t). A span counts when p.y
    // lies in its half-open y range [min, max), so a ray through a shared anchor or a
    // tangent touch is counted consistently.
    int crossings = 0;
    const std::size_t n = curveCount(points.size(), true);
    for (std::size_t k = 0; k < n; ++k) {
        const Cubic c = curveAt(points, k);
        std::array<double, 2> ts{};
        const int m = extremaOf(c.p0.y, c.p1.y, c.p2.y, c.p3.y, ts);
        std::array<double, 4> cuts{0.0, 1.0, 1.0, 1.0};
        for (int i = 0; i < m; ++i) {
            cuts[static_cast<std::size_t>(i + 1)] = ts[static_cast<std::size_t>(i)];
        }
        cuts[static_cast<std::size_t>(m + 1)] = 1.0;
        for (int s = 0; s <= m; ++s) {
            double ta = cuts[static_cast<std::size_t>(s)];
            double tb = cuts[static_cast<std::size_t>(s + 1)];
            double ya = pointAt(c, ta).y;
            double yb = pointAt(c, tb).y;
            if (ya == yb) {
                continue;
            }
            if (ya > yb) {
                std::swap(ta, tb);
                std::swap(ya, yb);
            }
            if (!(p.y >= ya && p.y < yb)) {
                continue;
            }
            for (int i = 0; i < kBisectionSteps; ++i) {
                const double mid = (ta + tb) * 0.5;
                if (pointAt(c, mid).y < p.y) {
                    ta = mid;
                } else {
                    tb = mid;
                }
            }
            if (pointAt(c, (ta + tb) * 0.5).x > p.x) {
                ++crossings;
            }
        }
    }
    return crossings % 2 == 1;
}

} // namespace host
