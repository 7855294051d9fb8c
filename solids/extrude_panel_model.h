#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/widgets.h"

#include <cstdint>

namespace kyn {

/// One of the Extrude panel's six compass icons in a projection: the direction it sets, the
/// face it picks and the angle at which it shows highlighted.
struct CompassIcon {
    hdi::core::Angle direction;
    FaceCode face = FaceCode::ProjectLeft;
    hdi::core::Angle highlight;
};

/// The image set of compass icon 1 to 6: five resolutions for light, dark, light rollover and
/// dark rollover, normal or highlighted.
[[nodiscard]] hdi::core::ImageIDs compassImageSet(int icon, bool highlighted);

/// Icon 1 to 6 as seen from above (tilt 0 or more) or from below.
[[nodiscard]] CompassIcon compassIcon(int icon, const ProjectionRecord& projection);

/// The factor that shortens a true length moved at degrees on the page to its page length in
/// the projection: its y scaler straight up or down, else by the tilt.
[[nodiscard]] double moveForeshortening(double degrees, const ProjectionRecord& projection);

} // namespace kyn
