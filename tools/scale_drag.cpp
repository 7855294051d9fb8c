/*
 * Turns one scale-drag step into a plane code and two factors, from anchor, start and current
 * points already flattened onto the face. singleAxisPlane may narrow the plane to a single-axis
 * code of its group, and scaleDragStep then resets to 1 whichever factor that code does not scale.
 */
#include "tools/scale_drag.h"

#include "projection/angle_snap.h"

#include <cmath>

namespace kyn {

namespace {

// Along one axis, anchor 0, from 10 and to 25 give 25/10 = 2.5; a zero distance gives 1 instead of
// dividing by zero or scaling to nothing.
double ratio(double anchor, double from, double to) noexcept {
    const double before = std::fabs(anchor - from);
    const double after = std::fabs(anchor - to);
    return before == 0.0 || after == 0.0 ? 1.0 : after / before;
}

bool horizontalAngle(double degrees) noexcept {
    return degrees == 0.0 || std::fabs(degrees) == 180.0;
}

bool verticalAngle(double degrees) noexcept {
    return std::fabs(degrees) == 90.0;
}

// The single-axis choice within the plane's group, base code 1, 4 or 7.
std::int32_t singleAxisPlane(std::int32_t plane, hdi::core::ArtboardPoint anchor,
                             hdi::core::ArtboardPoint start, hdi::core::ArtboardPoint current,
                             bool shift) noexcept {
    // Planes 1–3 give base 1, 4–6 give 4 and 7–9 give 7; the top group maps level to 9 and upright
    // to 8, the others to base+1 and base+2.
    const std::int32_t base = plane <= 3 ? 1 : plane <= 6 ? 4 : 7;
    const bool top = base == 7;
    if (shift) {
        const double drag = snapAngleToIncrement(start.angleTo(current).asDegrees(), 0, 90, 90);
        if (horizontalAngle(drag)) {
            return top ? 9 : base + 1;
        }
        return top ? 8 : base + 2;
    }
    // Only base 1 snaps the anchor-to-start direction, so bases 4 and 7 need exactly 0, ±180 or
    // ±90; any other direction keeps plane and both factors.
    double seen = anchor.angleTo(start).asDegrees();
    if (base == 1) {
        seen = snapAngleToIncrement(seen, 0, 90, 5);
    }
    if (horizontalAngle(seen)) {
        return base == 1 ? 2 : base == 4 ? 5 : 9;
    }
    if (verticalAngle(seen)) {
        return base == 1 ? 3 : base == 4 ? 6 : 8;
    }
    return plane;
}

} // namespace

ScaleDragStep scaleDragStep(std::int32_t plane, hdi::core::ArtboardPoint anchor,
                            hdi::core::ArtboardPoint start, hdi::core::ArtboardPoint current,
                            bool shift) noexcept {
    ScaleDragStep step;
    step.plane = singleAxisPlane(plane, anchor, start, current, shift);
    step.horizontal = ratio(anchor.x, start.x, current.x);
    step.vertical = ratio(anchor.y, start.y, current.y);
    switch (step.plane) {
    case 2:
    case 5:
    case 8:
        step.vertical = 1.0;
        break;
    case 3:
    case 6:
    case 9:
        step.horizontal = 1.0;
        break;
    default:
        break;
    }
    return step;
}

} // namespace kyn
