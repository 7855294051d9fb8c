/*
 * Builds complete ProjectionRecord values in four ways: from a viewer's tilt, turn and spin; from
 * the on-page angles of the X and Z axes; as a light direction derived from an existing record;
 * and as a fixed flat front view. The first two derive the three inclinations, then the azimuths,
 * page directions, foreshortening scalers and axis Angles from them. Each ends by copying the
 * current directions into the base group with lastRotation 0, the state rotateProjection starts
 * from. lightProjection offsets a record's tilt and turn and then runs projectionFromTiltTurnSpin.
 */
#include "projection/projection_builders.h"

#include "projection/degree_trig.h"
#include "projection/projection_rotation.h"
#include "projection/unset_point.h"

#include "kit/angle.h"

#include <cmath>

namespace kyn {

using hdi::core::Angle;

namespace {

// Copies the current direction and azimuth group into the base group, so a fresh record looks as
// if no rotation has happened yet.
void copyCurrentToBase(ProjectionRecord& p) noexcept {
    p.baseZDirection = p.zDirection;
    p.baseXDirection = p.xDirection;
    p.baseZAzimuth = p.zAzimuth;
    p.baseXAzimuth = p.xAzimuth;
    p.baseYAzimuth = p.yAzimuth;
}

} // namespace

ProjectionRecord projectionFromTiltTurnSpin(double tilt, double turn, double spin) noexcept {
    ProjectionRecord p;
    // Example: tilt 30 and turn 45 give a = b = asin(0.866 * 0.707) = 37.76. Then 0.375 + 0.375 +
    // 0.25 = 1, which is the identity the records keep.
    const double a = asinDeg(cosDeg(tilt) * sinDeg(turn));
    const double b = asinDeg(cosDeg(tilt) * cosDeg(turn));
    const double c = tilt;
    p.zInclination = a;
    p.xInclination = b;
    p.yInclination = c;

    // The page directions use the turn argument as s, while the stored turn below is the derived
    // azimuth.
    determinePageDirections(a, b, c, turn, p.zDirection, p.xDirection);
    p.zAzimuth = determineZAzimuth(b, c);
    p.xAzimuth = determineXAzimuth(a, b, c);
    p.yAzimuth = determineYAzimuth(a, b);
    copyCurrentToBase(p);
    p.lastRotation = 0.0;
    p.pageSpin = spin;

    p.tilt = tilt;
    // With a = b = 37.76, determineYAzimuth forms the ratio sin a / sin b = 1, and atan gives 45
    // again.
    p.turn = p.yAzimuth;
    p.spin = spin;

    p.xAxisAngle = Angle::fromDegrees(p.xDirection + spin);
    p.zAxisAngle = Angle::fromDegrees(p.zDirection + spin);
    // Y's Angle is spin - 90, so with no spin it is the artboard vector (0, 1), down the page.
    p.yAxisAngle = Angle::fromDegrees(spin - 90.0);

    // The derived azimuth, not the turn argument, so that a turn outside -90..90 gives the
    // scalers of the direction the record actually describes.
    p.xScaler = cosDeg(asinDeg(cosDeg(tilt) * cosDeg(p.yAzimuth)));
    p.yScaler = cosDeg(tilt);
    p.zScaler = cosDeg(asinDeg(cosDeg(tilt) * sinDeg(p.yAzimuth)));
    p.refPoint = {0.0, 0.0};
    return p;
}

ProjectionRecord projectionRecordFromAxes(double xAxisDegrees, double zAxisDegrees) noexcept {
    // With the X axis at x' (below the horizontal) and Z at z on the page:
    //   sin^2 tilt = |tan x' * tan z|      tan^2 turn = |cot x' * tan z|
    const double x = -std::fabs(xAxisDegrees);
    const double z = zAxisDegrees;
    // Example: x = -30 and z = 30 give |tan * tan| = 1/3, so tilt = asin(0.577) = 35.26. The
    // cot/tan product has magnitude 1, so turn = 45: the isometric view.
    const double tilt = asinDeg(std::sqrt(std::fabs(tanDeg(x) * tanDeg(z))));
    const double turn = atanDeg(std::sqrt(std::fabs(cotDeg(x) * tanDeg(z))));

    ProjectionRecord p;
    const double a = asinDeg(cosDeg(tilt) * sinDeg(turn));
    const double b = asinDeg(cosDeg(tilt) * cosDeg(turn));
    p.zInclination = a;
    p.xInclination = b;
    p.yInclination = tilt;

    // These azimuths are plain atan values from the inclinations, with no quadrant step of the
    // kind the rotation solver applies.
    p.zAzimuth = atanDeg(sinDeg(b) * cscDeg(tilt));
    p.xAzimuth = atanDeg(sinDeg(tilt) * cscDeg(a));
    p.yAzimuth = turn;
    p.zDirection = z;
    p.xDirection = x;
    copyCurrentToBase(p);
    p.lastRotation = 0.0;
    p.pageSpin = 0.0;
    p.tilt = tilt;
    p.turn = turn;
    p.spin = 0.0;

    p.xAxisAngle = Angle::fromDegrees(x);
    p.zAxisAngle = Angle::fromDegrees(z);
    p.yAxisAngle = Angle::fromDegrees(-90.0);

    p.xScaler = cosDeg(asinDeg(cosDeg(tilt) * cosDeg(turn)));
    p.yScaler = cosDeg(tilt);
    p.zScaler = cosDeg(asinDeg(cosDeg(tilt) * sinDeg(turn)));
    p.refPoint = {0.0, 0.0};
    return p;
}

bool axisAnglesInDomain(double xAxisDegrees, double zAxisDegrees) noexcept {
    constexpr double kMaxAxisDegrees = 90.0;
    // projectionFromAxes calls this first and returns the current projection for any pair it
    // rejects.
    return std::isfinite(xAxisDegrees) && std::isfinite(zAxisDegrees) &&
           std::fabs(xAxisDegrees) <= kMaxAxisDegrees && std::fabs(zAxisDegrees) <= kMaxAxisDegrees;
}

ProjectionRecord lightProjection(const ProjectionRecord& record, double lightTilt,
                                 double lightTurn) noexcept {
    // The rebuilt record's turn is the re-derived azimuth, not necessarily record.turn -
    // lightTurn.
    return projectionFromTiltTurnSpin(record.tilt + lightTilt, record.turn - lightTurn,
                                      record.spin);
}

ProjectionRecord flatProjection() noexcept {
    ProjectionRecord p;
    // Z lies along the view direction, so its inclination is 90 and its scaler is cos 90 = 0.
    p.zInclination = 90.0;
    p.xInclination = 0.0;
    p.yInclination = 0.0;
    p.baseZDirection = 90.0;
    p.zDirection = 90.0;
    p.baseXDirection = 0.0;
    p.xDirection = 0.0;
    p.baseZAzimuth = 0.0;
    p.zAzimuth = 0.0;
    p.baseXAzimuth = 0.0;
    p.xAzimuth = 0.0;
    p.baseYAzimuth = 90.0;
    p.yAzimuth = 90.0;
    p.lastRotation = 0.0;
    p.pageSpin = 0.0;
    p.xScaler = 1.0;
    p.yScaler = 1.0;
    p.zScaler = 0.0;
    // Z points at the viewer and has no length on the page, so its Angle stays 0.
    p.xAxisAngle = Angle::fromDegrees(0.0);
    p.yAxisAngle = Angle::fromDegrees(-90.0);
    p.zAxisAngle = Angle::fromDegrees(0.0);
    p.tilt = 0.0;
    p.turn = 90.0;
    p.spin = 0.0;
    // The other builders leave the origin here; this one leaves the unset point.
    p.refPoint = kUnsetPoint;
    return p;
}

} // namespace kyn
