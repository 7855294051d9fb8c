#include "kit/artboard_point.h"

#include <cmath>

namespace hdi::core {

Angle ArtboardPoint::angleTo(ArtboardPoint b) const noexcept {
    // y - b.y rather than -(b.y - y): equal y then gives +0, so a point straight to the left is
    // 180 degrees, not -180, and the result lies in (-180, 180].
    return Angle::fromRadians(std::atan2(y - b.y, b.x - x));
}

double ArtboardPoint::distanceTo(ArtboardPoint b) const noexcept {
    return std::hypot(b.x - x, b.y - y);
}

ArtboardPoint ArtboardPoint::movedPolar(double length, Angle a) const noexcept {
    return {x + length * a.cos(kTrigTolerance), y - length * a.sin(kTrigTolerance)};
}

ArtboardPoint ArtboardPoint::rotated(ArtboardPoint pin, Angle a) const noexcept {
    const double c = std::cos(a.asRadians());
    const double s = std::sin(a.asRadians());
    const double dx = x - pin.x;
    const double dy = y - pin.y;
    return {pin.x + dx * c + dy * s, pin.y - dx * s + dy * c};
}

bool ArtboardPoint::equalWithin(ArtboardPoint b, double tol) const noexcept {
    return std::fabs(b.x - x) <= tol && std::fabs(b.y - y) <= tol;
}

} // namespace hdi::core
