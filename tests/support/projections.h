/*
 * Builds a ProjectionRecord from fixed literal values for tests to compare against.
 */
#pragma once

#include "projection/projection_record.h"

#include "kit/angle.h"

namespace kyn::test {

/// The isometric record as the settings reset writes it, from literals.
inline ProjectionRecord isometricRecord() {
    ProjectionRecord r;
    // The chained assignments give all three axes the same inclination, azimuth and scaler, and
    // set each base field equal to its current one.
    r.zInclination = r.xInclination = r.yInclination = 35.26439;
    r.baseZDirection = r.zDirection = 30.0;
    r.baseXDirection = r.xDirection = -30.0;
    r.baseZAzimuth = r.baseXAzimuth = r.baseYAzimuth = 45.0;
    r.zAzimuth = r.xAzimuth = r.yAzimuth = 45.0;
    r.xScaler = r.yScaler = r.zScaler = 0.8165;
    r.xAxisAngle = hdi::core::Angle::fromDegrees(-30.0);
    r.yAxisAngle = hdi::core::Angle::fromDegrees(-90.0);
    r.zAxisAngle = hdi::core::Angle::fromDegrees(30.0);
    r.tilt = 35.26439;
    r.turn = 45.0;
    return r;
}

} // namespace kyn::test
