#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/artboard_point.h"

#include <type_traits>

namespace kyn {

/// One axonometric projection: how the model axes X, Y (vertical) and Z are inclined to the
/// picture plane, where they run on the page and how much each is foreshortened. All plain
/// numbers are degrees except the three scalers. Fields 4 to 8 keep what 11 to 15 held before
/// the last rotation; after a build both groups agree and lastRotation is 0. Every record a
/// builder makes satisfies sin^2 zInclination + sin^2 xInclination + sin^2 yInclination = 1,
/// tilt == yInclination, turn == yAzimuth and spin == pageSpin. Copied as a whole.
struct ProjectionRecord {
    double zInclination = 0.0;
    double xInclination = 0.0;
    double yInclination = 0.0;
    double baseZDirection = 0.0;
    double baseXDirection = 0.0;
    double baseZAzimuth = 0.0;
    double baseXAzimuth = 0.0;
    double baseYAzimuth = 0.0;
    double lastRotation = 0.0;
    double pageSpin = 0.0;
    double zDirection = 0.0;
    double xDirection = 0.0;
    double zAzimuth = 0.0;
    double xAzimuth = 0.0;
    double yAzimuth = 0.0;
    double xScaler = 0.0;
    double yScaler = 0.0;
    double zScaler = 0.0;
    hdi::core::Angle xAxisAngle;
    hdi::core::Angle yAxisAngle;
    hdi::core::Angle zAxisAngle;
    double tilt = 0.0;
    double turn = 0.0;
    double spin = 0.0;
    hdi::core::ArtboardPoint refPoint;

    bool operator==(const ProjectionRecord&) const noexcept = default;
};

static_assert(std::is_trivially_copyable_v<ProjectionRecord>);

/// The steepest tilt a projection is used with, degrees: the Projection panel holds the tilt
/// within -kMaxTilt to kMaxTilt, and flattening refuses a steeper one.
inline constexpr double kMaxTilt = 89.0;

} // namespace kyn
