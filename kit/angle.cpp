#include "kit/angle.h"

#include <cmath>

namespace hdi::core {

namespace {

constexpr double kTwoPi = 2.0 * Angle::kPi;

double zeroBelow(double v, double tol) noexcept {
    return std::fabs(v) < tol ? 0.0 : v;
}

// Remainder of r modulo one full turn, in [0, 2 pi).
double wrapTwoPi(double r) noexcept {
    double w = std::fmod(r, kTwoPi);
    if (w < 0.0) {
        w += kTwoPi;
    }
    // fmod of a value just below a multiple of 2 pi can round up to 2 pi after the add.
    return w >= kTwoPi ? 0.0 : w;
}

} // namespace

Angle Angle::fromArcSine(double v, double tol) noexcept {
    const double clamped = v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v);
    return fromRadians(zeroBelow(std::asin(clamped), tol));
}

Angle Angle::fromArcTangent(double v, double tol) noexcept {
    return fromRadians(zeroBelow(std::atan(v), tol));
}

double Angle::sin(double tol) const noexcept {
    return zeroBelow(std::sin(radians), tol);
}

double Angle::cos(double tol) const noexcept {
    return zeroBelow(std::cos(radians), tol);
}

double Angle::tan(double tol) const noexcept {
    return zeroBelow(std::tan(radians), tol);
}

Angle Angle::absDifference(Angle other) const noexcept {
    double d = wrapTwoPi(radians - other.radians);
    if (d > kPi) {
        d = kTwoPi - d;
    }
    return fromRadians(d);
}

bool Angle::equalWithin(Angle other, Angle tol) const noexcept {
    return absDifference(other).radians < tol.radians;
}

Angle Angle::normalized() const noexcept {
    return fromRadians(wrapTwoPi(radians));
}

Angle Angle::normalizedPlusMinusPi() const noexcept {
    double w = wrapTwoPi(radians);
    if (w > kPi) {
        w -= kTwoPi;
    }
    return fromRadians(w);
}

Angle Angle::lineDirectionHalfPi() const noexcept {
    double w = normalizedPlusMinusPi().radians;
    if (w > kPi / 2.0) {
        w -= kPi;
    } else if (w < -kPi / 2.0) {
        w += kPi;
    }
    return fromRadians(w);
}

Angle Angle::lineDirection0ToPi() const noexcept {
    double w = wrapTwoPi(radians);
    if (w >= kPi) {
        w -= kPi;
    }
    return fromRadians(w);
}

Angle Angle::lineDirectionPiTo2Pi() const noexcept {
    double w = wrapTwoPi(radians);
    if (w < kPi) {
        w += kPi;
    }
    // w just below pi can round up to a full turn, which names the same line as pi.
    return fromRadians(w >= kTwoPi ? kPi : w);
}

Angle Angle::nearestOctant() const noexcept {
    const double octant = kPi / 4.0;
    const double steps = std::floor(wrapTwoPi(radians) / octant + 0.5);
    return fromRadians(wrapTwoPi(steps * octant));
}

int Angle::quadrant() const noexcept {
    // Compared rather than divided and truncated, so that a NaN angle cannot reach an
    // undefined float-to-int conversion; it falls through to the fourth quadrant.
    const double w = wrapTwoPi(radians);
    if (w < kPi / 2.0) {
        return 1;
    }
    if (w < kPi) {
        return 2;
    }
    if (w < 1.5 * kPi) {
        return 3;
    }
    return 4;
}

} // namespace hdi::core
