#include "host/bezier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <span>

namespace host {

namespace {

// 3-point Gauss-Legendre: exact for polynomials up to degree 5.
constexpr double kGauss3X = 0.7745966692414834; // sqrt(3/5)
constexpr double kGauss3W0 = 8.0 / 9.0;
constexpr double kGauss3W1 = 5.0 / 9.0;

constexpr int kNearestSamples = 64;
constexpr int kGoldenSteps = 100;
constexpr int kBisectionSteps = 64;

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

// Arc length
// ----------
// The length is the integral of the speed |B'(t)| over [0, 1]. Written as a complex number
// x + iy, B'(t) is a quadratic with complex coefficients, so the speed factors as
//
//   |B'(t)| = |qa| * |t - z1| * |t - z2|
//
// where z1, z2 are the complex zeros of B'. As a function of t the speed is analytic except at
// the branch points z1, z2 and their conjugates: a cusp is a zero on the real axis, and a loop
// or a sharp turn puts one close to it. Gauss-Legendre converges fast on an interval exactly
// when these points lie far from it, in the sense of the Bernstein ellipse: for f analytic
// inside the ellipse with foci u, v and axis sum rho * (v - u) / 2, where |f| <= M, the
// n-point rule errs by at most (v - u) / 2 * 64/15 * M * rho^(-2n) / (rho^2 - 1).
//
// So the range is cut at the real parts of z1 and z2 (a zero then sits at the end of a piece
// instead of inside it), each piece takes the lowest rule of kLengthRules whose bound meets
// its share of the tolerance, and a piece that no rule can serve is halved. Halving a piece
// next to a nearly real zero grades the pieces geometrically towards it, so a near-cusp costs
// a few pieces per factor of two in its distance from the axis. A zero within
// kZeroAtEndFraction of a piece's width from its end is left out of the bound: there the speed
// is |t - end| times a smooth factor up to an error of the order of that distance squared,
// which no rule sees.
//
// Everything is a fixed sequence of operations on the control points: the same curve always
// gives the same bits.

// One node pair +-x of a symmetric Gauss-Legendre rule on [-1, 1] with its weight.
struct GaussNode {
    double x;
    double w;
};

constexpr std::array<GaussNode, 2> kGauss4 = {{
    {0.33998104358485626, 0.65214515486254614},
    {0.86113631159405258, 0.34785484513745386},
}};
constexpr std::array<GaussNode, 4> kGauss8 = {{
    {0.1834346424956498, 0.36268378337836198},
    {0.52553240991632899, 0.31370664587788729},
    {0.79666647741362674, 0.22238103445337447},
    {0.96028985649753623, 0.10122853629037626},
}};
constexpr std::array<GaussNode, 6> kGauss12 = {{
    {0.12523340851146892, 0.24914704581340278},
    {0.36783149899818019, 0.23349253653835481},
    {0.58731795428661745, 0.20316742672306592},
    {0.76990267419430469, 0.16007832854334623},
    {0.90411725637047486, 0.10693932599531843},
    {0.98156063424671925, 0.047175336386511827},
}};
constexpr std::array<GaussNode, 8> kGauss16 = {{
    {0.09501250983763744, 0.1894506104550685},
    {0.28160355077925891, 0.18260341504492359},
    {0.45801677765722739, 0.16915651939500254},
    {0.61787624440264375, 0.14959598881657673},
    {0.75540440835500303, 0.12462897125553387},
    {0.86563120238783174, 0.095158511682492785},
    {0.94457502307323258, 0.062253523938647893},
    {0.98940093499164993, 0.027152459411754095},
}};
constexpr std::array<GaussNode, 12> kGauss24 = {{
    {0.064056892862605626, 0.12793819534675216},
    {0.19111886747361631, 0.1258374563468283},
    {0.31504267969616337, 0.12167047292780339},
    {0.43379350762604514, 0.1155056680537256},
    {0.54542147138883954, 0.10744427011596563},
    {0.64809365193697557, 0.097618652104113888},
    {0.74012419157855436, 0.086190161531953276},
    {0.82000198597390292, 0.073346481411080306},
    {0.88641552700440103, 0.059298584915436781},
    {0.93827455200273276, 0.044277438817419806},
    {0.9747285559713095, 0.028531388628933663},
    {0.99518721999702136, 0.012341229799987199},
}};

// The rules a piece may take, cheapest first; the order n is twice the node pairs.
constexpr std::array<std::span<const GaussNode>, 5> kLengthRules = {
    std::span<const GaussNode>(kGauss4), std::span<const GaussNode>(kGauss8),
    std::span<const GaussNode>(kGauss12), std::span<const GaussNode>(kGauss16),
    std::span<const GaussNode>(kGauss24)};

static_assert(std::ranges::all_of(kLengthRules, [](auto rule) { return rule.size() % 2 == 0; }),
              "the error bound steps through orders that are multiples of 4");

// The error bound of the whole length, relative to the control polygon's length (which is at
// least the arc length and at most a small multiple of it). The bound is pessimistic: actual
// errors run orders of magnitude below it.
constexpr double kLengthTolerance = 1e-11;
// Halving stops here; the deepest useful level is about log2 of 1 / kZeroAtEndFraction.
constexpr int kMaxLengthDepth = 32;
constexpr double kZeroAtEndFraction = 1e-6;
// The ellipse bound gains nothing from a larger ellipse once the rule is this far inside it.
constexpr double kMaxEllipse = 16.0;

using Complex = std::complex<double>;

// B'(t) = qa*t^2 + qb*t + qc, its coefficients as vectors, with its zeros.
struct Velocity {
    Vec2 qa;
    Vec2 qb;
    Vec2 qc;
    std::array<Complex, 2> zeros{};
    int zeroCount = 0;

    explicit Velocity(const Cubic& c) noexcept {
        const Vec2 a = c.p1 - c.p0;
        const Vec2 b = c.p2 - c.p1;
        const Vec2 d = c.p3 - c.p2;
        qa = (a - 2.0 * b + d) * 3.0;
        qb = (b - a) * 6.0;
        qc = a * 3.0;
        // The stable quadratic formula in complex arithmetic: q takes the root of the
        // discriminant on the side of qb, so neither zero comes from a cancellation.
        const Complex ca{qa.x, qa.y};
        const Complex cb{qb.x, qb.y};
        const Complex cc{qc.x, qc.y};
        Complex root = principalRoot(cb * cb - 4.0 * ca * cc);
        if ((std::conj(cb) * root).real() < 0.0) {
            root = -root;
        }
        const Complex q = -0.5 * (cb + root);
        if (q != Complex{}) {
            if (ca != Complex{}) {
                keep(quotient(q, ca));
            }
            keep(quotient(cc, q));
        } else if (cc == Complex{} && ca != Complex{}) {
            keep(Complex{}); // B'(t) = qa*t^2
        }
    }

    // The library's complex root and division guard against overflow and infinities at
    // several times the cost; a curve's coefficients are far from both, so the plain forms
    // serve (a zero divisor gives a non-finite zero, which keep drops).
    static Complex principalRoot(Complex w) noexcept {
        const double r = std::sqrt(w.real() * w.real() + w.imag() * w.imag());
        if (r == 0.0) {
            return {};
        }
        const double s = std::sqrt((r + std::abs(w.real())) * 0.5);
        return w.real() >= 0.0
                   ? Complex{s, w.imag() / (2.0 * s)}
                   : Complex{std::abs(w.imag()) / (2.0 * s), std::copysign(s, w.imag())};
    }
    static Complex quotient(Complex n, Complex d) noexcept {
        const double norm = d.real() * d.real() + d.imag() * d.imag();
        return {(n.real() * d.real() + n.imag() * d.imag()) / norm,
                (n.imag() * d.real() - n.real() * d.imag()) / norm};
    }

    void keep(Complex z) noexcept {
        if (std::isfinite(z.real()) && std::isfinite(z.imag())) {
            zeros[static_cast<std::size_t>(zeroCount++)] = z;
        }
    }

    [[nodiscard]] Vec2 at(double t) const noexcept { return (qa * t + qb) * t + qc; }
};

double gaussLength(const Velocity& v, std::span<const GaussNode> rule, double a,
                   double b) noexcept {
    const double half = (b - a) * 0.5;
    const double mid = (a + b) * 0.5;
    double sum = 0.0;
    for (const GaussNode& node : rule) {
        sum += node.w * (length(v.at(mid - half * node.x)) + length(v.at(mid + half * node.x)));
    }
    return sum * half;
}

// The length over [a, b], which holds no zero's real part inside; tolerance is the allowed
// error per unit of t.
double pieceLength(const Velocity& v, double a, double b, double tolerance, int depth) noexcept {
    const double width = b - a;
    // The ellipse with foci a and b through the nearest zero: its semi-major axis in
    // half-widths is (|z - a| + |z - b|) / width, and rho = axis + sqrt(axis^2 - 1).
    double axis = std::numeric_limits<double>::infinity();
    for (int i = 0; i < v.zeroCount; ++i) {
        const Complex z = v.zeros[static_cast<std::size_t>(i)];
        const double y2 = z.imag() * z.imag();
        const double toA = std::sqrt((z.real() - a) * (z.real() - a) + y2);
        const double toB = std::sqrt((z.real() - b) * (z.real() - b) + y2);
        if (std::min(toA, toB) > kZeroAtEndFraction * width) {
            axis = std::min(axis, (toA + toB) / width);
        }
    }
    const double rho = std::min(axis + std::sqrt(std::max(axis * axis - 1.0, 0.0)), kMaxEllipse);
    // Every point of the ellipse lies within r of the middle m, and there
    // B'(m + s) = qa*s^2 + B''(m)*s + B'(m) bounds |B'| coordinate by coordinate.
    const double mid = (a + b) * 0.5;
    const double r = 0.25 * (rho + 1.0 / rho) * width;
    const Vec2 d1 = v.qa * (2.0 * mid) + v.qb;
    const Vec2 d0 = v.at(mid);
    const double bx = std::abs(v.qa.x) * r * r + std::abs(d1.x) * r + std::abs(d0.x);
    const double by = std::abs(v.qa.y) * r * r + std::abs(d1.y) * r + std::abs(d0.y);
    const double most = std::sqrt(bx * bx + by * by);

    // The rules' orders are multiples of 4, so the bound steps by rho^-4 (one short chain of
    // multiplications rather than one per order).
    const double shrink = 1.0 / (rho * rho);
    const double shrink4 = shrink * shrink * (shrink * shrink);
    double bound = width * (32.0 / 15.0) * most / (rho * rho - 1.0);
    std::size_t order = 0;
    for (const std::span<const GaussNode> rule : kLengthRules) {
        for (; order < 2 * rule.size(); order += 4) {
            bound *= shrink4;
        }
        if (bound <= tolerance * width) {
            return gaussLength(v, rule, a, b);
        }
    }
    if (depth >= kMaxLengthDepth) {
        return gaussLength(v, kLengthRules.back(), a, b);
    }
    return pieceLength(v, a, mid, tolerance, depth + 1) +
           pieceLength(v, mid, b, tolerance, depth + 1);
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
    const Velocity v(c);
    std::array<double, 4> cuts{0.0, 1.0, 1.0, 1.0};
    int count = 1;
    for (int i = 0; i < v.zeroCount; ++i) {
        const double t = v.zeros[static_cast<std::size_t>(i)].real();
        if (t > 0.0 && t < 1.0) {
            // Insertion keeps the cuts ascending.
            auto k = static_cast<std::size_t>(count++);
            for (; k > 1 && cuts[k - 1] > t; --k) {
                cuts[k] = cuts[k - 1];
            }
            cuts[k] = t;
        }
    }
    cuts[static_cast<std::size_t>(count)] = 1.0;
    const double tolerance =
        kLengthTolerance * (length(c.p1 - c.p0) + length(c.p2 - c.p1) + length(c.p3 - c.p2));
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const double a = cuts[static_cast<std::size_t>(i)];
        const double b = cuts[static_cast<std::size_t>(i + 1)];
        if (a < b) {
            sum += pieceLength(v, a, b, tolerance, 0);
        }
    }
    return sum;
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
