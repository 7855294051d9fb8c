/*
 * Degree trigonometry over the kit's Angle, each result snapped to 0 below kTrigTolerance. The
 * reciprocal functions test the raw argument for 0 first, then the snapped denominator, and give 0
 * instead of dividing.
 */
#include "projection/degree_trig.h"

#include "kit/angle.h"

namespace kyn {

using hdi::core::Angle;
using hdi::core::kTrigTolerance;

double sinDeg(double x) noexcept {
    return Angle::fromDegrees(x).sin(kTrigTolerance);
}

double cosDeg(double x) noexcept {
    return Angle::fromDegrees(x).cos(kTrigTolerance);
}

double tanDeg(double x) noexcept {
    return Angle::fromDegrees(x).tan(kTrigTolerance);
}

double cscDeg(double x) noexcept {
    if (x == 0.0) {
        return 0.0;
    }
    const double s = sinDeg(x);
    // For example, cscDeg(180) finds a snapped sine of exactly 0 and returns 0, not an infinite
    // value.
    return s == 0.0 ? 0.0 : 1.0 / s;
}

double cotDeg(double x) noexcept {
    if (x == 0.0) {
        return 0.0;
    }
    const double t = tanDeg(x);
    return t == 0.0 ? 0.0 : 1.0 / t;
}

double asinDeg(double v) noexcept {
    return Angle::fromArcSine(v, kTrigTolerance).asDegrees();
}

double atanDeg(double v) noexcept {
    return Angle::fromArcTangent(v, kTrigTolerance).asDegrees();
}

} // namespace kyn
