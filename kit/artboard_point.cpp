#include "kit/artboard_point.h"

#include <cmath>

namespace hdi::core {

namespace {
constexpr double kTrigTolerance = 1e-10;
}

Angle ArtboardPoint::angleTo(ArtboardPoint b) const noexcept
{
    return Angle::fromRadians(std::atan2(-(b.y - y), b.x - x));
}

double ArtboardPoint::distanceTo(ArtboardPoint b) const noexcept
{
    return std::hypot(b.x - x, b.y - y);
}

ArtboardPoint ArtboardPoint::movedPolar(double length, Angle a) const noexcept
{
    return {x + length * a.cos(kTrigTolerance), y - length * a.sin(kTrigTolerance)};
}

ArtboardPoint ArtboardPoint::rotated(ArtboardPoint pin, Angle a) const noexcept
{
    const double c = std::cos(a.asRadians());
    const double s = std::sin(a.asRadians());
    const double dx = x - pin.x;
    const double dy = y - pin.y;
    return {pin.x + dx * c + dy * s, pin.y - dx * s + dy * c};
}

bool ArtboardPoint::equalWithin(ArtboardPoint b, double tol) const noexcept
{
    return std::fabs(b.x - x) <= tol && std::fabs(b.y - y) <= tol;
}

} // namespace hdi::core
