#include "projection/angle_snap.h"

#include "projection/degree_trig.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kyn {

namespace {

using hdi::core::Angle;

constexpr double kHalfTurn = 180.0;
const Angle kQuarter = Angle::fromDegrees(90.0);
const Angle kEighth = Angle::fromDegrees(45.0);
const Angle kHalf = Angle::fromDegrees(kHalfTurn);
// Axis offsets closer than this are a tie: two axes drawn symmetrically about d come out a few
// ulps apart after the radian round trip.
constexpr double kAxisTieDegrees = 1e-9;

// Into [-180, 180]; fmod keeps huge values from costing a step per turn.
double intoHalfTurns(double degrees) noexcept {
    double r = std::fmod(degrees, kFullTurn);
    if (r > kHalfTurn) {
        r -= kFullTurn;
    } else if (r < -kHalfTurn) {
        r += kFullTurn;
    }
    return r;
}

} // namespace

Angle alignDirection(Angle a, Angle b) noexcept {
    return b.equalWithin(a, kQuarter) ? b : b + kHalf;
}

double snapAngleToIncrement(double value, double base, double increment,
                            double tolerance) noexcept {
    if (tolerance == 0.0 || !(increment > 0.0) || !std::isfinite(value) || !std::isfinite(base) ||
        !std::isfinite(increment) || !std::isfinite(tolerance)) {
        return value;
    }
    const double v = intoHalfTurns(value);
    const double first = intoHalfTurns(base) - kFullTurn;
    const double half = tolerance / 2.0;

    // The grid g_k = first + k * increment rises with k, so the first g_k whose window
    // [g_k - half, g_k + half] holds v is the first with g_k + half >= v, if that one holds it.
    // Computing k directly, rather than stepping, keeps a tiny increment from stalling.
    const auto holds = [&](double k) {
        const double g = first + k * increment;
        return g - half <= v && v <= g + half;
    };
    double k = std::max(0.0, std::ceil((v - half - first) / increment));
    if (k > 0.0 && holds(k - 1.0)) {
        k -= 1.0; // the division rounded up past the first grid angle that fits
    }
    const double g = first + k * increment;
    if (g > v + kFullTurn || !holds(k)) {
        return v;
    }
    double snapped = g;
    if (snapped > kHalfTurn) {
        snapped -= kFullTurn;
    } else if (snapped < -kHalfTurn) {
        snapped += kFullTurn;
    }
    return snapped == -kHalfTurn ? kHalfTurn : snapped;
}

bool liesClockwiseOf(hdi::core::ArtboardPoint p2, hdi::core::ArtboardPoint p1, Angle a) noexcept {
    const Angle theta = (p1.angleTo(p2) - a).normalized();
    return theta.isInThirdQuadrant() || theta.isInFourthQuadrant();
}

Angle snapToProjectionAxis(Angle d, const ProjectionRecord& projection) noexcept {
    // Ties keep the earlier axis: X, then Z, then Y.
    const std::array<Angle, 3> axes = {projection.xAxisAngle, projection.zAxisAngle,
                                       projection.yAxisAngle};
    Angle best = axes[0];
    double bestOff = kFullTurn;
    for (const Angle axis : axes) {
        double off = axis.absDifference(d).asDegrees();
        if (off > 90.0) {
            off = kHalfTurn - off; // the angle to the axis line, whichever sense
        }
        if (off < bestOff - kAxisTieDegrees) {
            bestOff = off;
            best = axis;
        }
    }
    return d.equalWithin(best, kQuarter) ? best : best + kHalf;
}

Angle snapToRightAngle(Angle a) noexcept {
    for (const double degrees : {0.0, 90.0, 180.0, 270.0}) {
        const Angle right = Angle::fromDegrees(degrees);
        if (a.equalWithin(right, kEighth)) {
            return right;
        }
    }
    return Angle::zero();
}

} // namespace kyn
