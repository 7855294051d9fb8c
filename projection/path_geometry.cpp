#include "projection/path_geometry.h"

#include <cmath>

namespace kyn {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;

ArtboardPoint midpoint(ArtboardPoint a, ArtboardPoint b) noexcept {
    return (a + b) * 0.5;
}

ArtboardSegPoint segPointFromHandles(const ArtboardSegPoint& a,
                                     const ArtboardSegPoint& b) noexcept {
    ArtboardSegPoint m;
    m.p = midpoint(a.p, b.p);
    const bool noIn = a.in == a.p && b.in == b.p;
    const bool noOut = a.out == a.p && b.out == b.p;
    m.in = noIn ? m.p : b.in;
    m.out = noOut ? m.p : a.out;
    m.corner = false;
    return m;
}

void joinTangentAngles(ArtboardSegPoint& point, double toleranceDegrees) noexcept {
    if (point.in == point.p || point.out == point.p) {
        return;
    }
    const Angle arriving = point.in.angleTo(point.p).normalized();
    const Angle leaving = point.p.angleTo(point.out).normalized();
    const double k = arriving.absDifference(leaving).asDegrees() / 2.0 / 2.0;
    if (std::fabs(k) > toleranceDegrees) {
        return;
    }
    const Angle through = point.in.angleTo(point.out);
    const double inLength = point.p.distanceTo(point.in);
    const double outLength = point.p.distanceTo(point.out);
    point.in = point.p.movedPolar(inLength, through + Angle::pi());
    point.out = point.p.movedPolar(outLength, through);
    point.corner = false;
}

} // namespace kyn
