#include "projection/projection_rotation.h"

#include "projection/degree_trig.h"

#include "kit/angle.h"

namespace kyn {

namespace {

// Brings an angle back into range by one full turn at most; strict bounds keep +-360 itself.
double wrapOnceStrict(double degrees) noexcept {
    if (degrees < -360.0) {
        return degrees + 360.0;
    }
    if (degrees > 360.0) {
        return degrees - 360.0;
    }
    return degrees;
}

// The same with inclusive bounds: exactly +-360 becomes 0.
double wrapOnceInclusive(double degrees) noexcept {
    if (degrees >= 360.0) {
        return degrees - 360.0;
    }
    if (degrees <= -360.0) {
        return degrees + 360.0;
    }
    return degrees;
}

// The two-sided rule shared by the Z and Y solvers: the angle whose tangent is
// sin(numerator) / sin(denominator).
double azimuthFromRatio(double numerator, double denominator) noexcept {
    if (numerator == 0.0) {
        return (denominator == 0.0 || (denominator > 0.0 && denominator <= 90.0)) ? 0.0 : 180.0;
    }
    if (denominator == 0.0) {
        return (numerator > 0.0 && numerator <= 90.0) ? 90.0 : -90.0;
    }
    const double v = sinDeg(numerator) * cscDeg(denominator);
    const double t = atanDeg(v);
    return (denominator > 0.0 && denominator < 90.0) ? t : t + 180.0;
}

} // namespace

double determineZAzimuth(double b, double c) noexcept {
    return azimuthFromRatio(b, c);
}

double determineYAzimuth(double a, double b) noexcept {
    return azimuthFromRatio(a, b);
}

double determineXAzimuth(double a, double b, double c) noexcept {
    if (c == 0.0) {
        if (a == 0.0) {
            return (b > 0.0 && b <= 90.0) ? -90.0 : 0.0;
        }
        return (a > 0.0 && a <= 90.0) ? 0.0 : 180.0;
    }
    if (a == 0.0) {
        return (c > 0.0 && c <= 90.0) ? 90.0 : -90.0;
    }
    const double t = atanDeg(sinDeg(c) * cscDeg(a));
    return (a > 0.0 && a <= 90.0) ? t : t + 180.0;
}

void determinePageDirections(double a, double b, double c, double s, double& zDirection,
                             double& xDirection) noexcept {
    if (a != 0.0 && b == 0.0) {
        zDirection = ((a > 0.0 && c >= 0.0) || (a < 0.0 && c < 0.0)) ? 90.0 : -90.0;
    } else {
        zDirection = atanDeg(sinDeg(c) * tanDeg(s));
        if (b < 0.0) {
            zDirection += 180.0;
        }
    }

    if (a > 0.0) {
        xDirection = b == 0.0 ? 0.0 : -atanDeg(sinDeg(c) * cotDeg(s));
    } else if (a < 0.0) {
        xDirection = b == 0.0 ? 180.0 : 180.0 - atanDeg(sinDeg(c) * cotDeg(s));
    } else if (b >= 0.0) {
        xDirection = c <= 0.0 ? 90.0 : -90.0;
    } else if (c == 0.0) {
        xDirection = 0.0;
    } else {
        xDirection = c < 0.0 ? -90.0 : 90.0;
    }
}

double determineSpin(ProjectionRecord record, int axis) noexcept {
    const double u = record.pageSpin;
    const double t = record.lastRotation;
    // Turning about an axis that points straight at the viewer turns the page itself.
    const auto turnOrKeep = [u, t](double inclination, double keep) {
        if (inclination == 90.0) {
            return u + t;
        }
        if (inclination == -90.0) {
            return u - t;
        }
        return keep;
    };
    switch (axis) {
    case 1:
        return turnOrKeep(record.xInclination, u + record.baseXDirection - record.xDirection);
    case 2:
        return turnOrKeep(record.yInclination, u);
    case 3:
        return turnOrKeep(record.zInclination, u + record.baseZDirection - record.zDirection);
    default:
        return u;
    }
}

ProjectionRecord rotateProjection(ProjectionRecord record, int axis, double angle,
                                  hdi::core::ArtboardPoint point) noexcept {
    ProjectionRecord& p = record;
    p.baseZDirection = p.zDirection;
    p.baseXDirection = p.xDirection;
    p.baseZAzimuth = p.zAzimuth;
    p.baseXAzimuth = p.xAzimuth;
    p.baseYAzimuth = p.yAzimuth;

    const double t = wrapOnceInclusive(angle);
    p.lastRotation = t;
    p.refPoint = point;

    double& a = p.zInclination;
    double& b = p.xInclination;
    double& c = p.yInclination;
    // Turning about an axis keeps that axis's inclination; the view direction's azimuth about
    // it grows by t, and the other two inclinations follow:
    //   about X: a = asin(cos b * cos xAz), c = asin(cos b * sin xAz)
    //   about Y: a = asin(cos c * sin yAz), b = asin(cos c * cos yAz)
    //   about Z: b = asin(cos a * sin zAz), c = asin(cos a * cos zAz)
    const bool turned = axis >= 1 && axis <= 3;
    if (axis == 1) {
        const double az = wrapOnceStrict(p.baseXAzimuth + t);
        a = asinDeg(cosDeg(b) * cosDeg(az));
        c = asinDeg(cosDeg(b) * sinDeg(az));
    } else if (axis == 2) {
        const double az = wrapOnceStrict(p.baseYAzimuth + t);
        a = asinDeg(cosDeg(c) * sinDeg(az));
        b = asinDeg(cosDeg(c) * cosDeg(az));
    } else if (axis == 3) {
        const double az = wrapOnceStrict(p.baseZAzimuth + t);
        b = asinDeg(cosDeg(a) * sinDeg(az));
        c = asinDeg(cosDeg(a) * cosDeg(az));
    }
    if (turned) {
        p.zAzimuth = determineZAzimuth(b, c);
        p.xAzimuth = determineXAzimuth(a, b, c);
        p.yAzimuth = determineYAzimuth(a, b);
    }

    determinePageDirections(a, b, c, p.yAzimuth, p.zDirection, p.xDirection);
    p.pageSpin = wrapOnceInclusive(determineSpin(p, axis));
    p.spin = p.pageSpin;
    p.tilt = c;
    p.turn = p.yAzimuth;

    p.xScaler = cosDeg(b);
    p.yScaler = cosDeg(c);
    p.zScaler = cosDeg(a);

    using hdi::core::Angle;
    p.yAxisAngle = Angle::fromDegrees(p.pageSpin - 90.0).normalizedPlusMinusPi();
    p.xAxisAngle = Angle::fromDegrees(p.pageSpin + p.xDirection);
    p.zAxisAngle = Angle::fromDegrees(p.pageSpin + p.zDirection);
    return record;
}

} // namespace kyn
