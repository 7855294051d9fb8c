/*
 * Answers Bezier geometry queries by packing the four points into a host cubic and calling the
 * host's point, tangent, length and straightness functions, then converting results back to
 * artboard values.
 */
#include "kit/bezier.h"

#include "host/bezier.h"
#include "kit/host_values_p.h"

namespace hdi::core {

namespace {

host::Cubic toCubic(ArtboardPoint p0, ArtboardPoint p1, ArtboardPoint p2, ArtboardPoint p3) {
    using internal::toHost;
    return {toHost(p0), toHost(p1), toHost(p2), toHost(p3)};
}

} // namespace

ArtboardPoint Bezier::pointAt(double t) const noexcept {
    return internal::fromHost(host::pointAt(toCubic(p0, p1, p2, p3), t));
}

Angle Bezier::tangentAt(double t) const noexcept {
    const host::Vec2 v = host::tangentAt(toCubic(p0, p1, p2, p3), t);
    // A zero tangent has no direction, so the zero angle is returned instead.
    if (v.x == 0.0 && v.y == 0.0) {
        return Angle::zero();
    }
    return ArtboardPoint().angleTo(internal::fromHost(v));
}

double Bezier::length() const noexcept {
    return host::arcLength(toCubic(p0, p1, p2, p3));
}

bool Bezier::isCurved() const noexcept {
    return !host::isStraight(toCubic(p0, p1, p2, p3));
}

} // namespace hdi::core
