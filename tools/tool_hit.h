#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"
#include "kit/hit_data.h"

namespace kyn {

/// What a tool's hit test at its cursor found: the kit's record (empty when no art was within
/// reach) and the point the tool works with, the record's snapped point or else the cursor
/// location.
struct ToolHit {
    hdi::core::HitData record;
    hdi::core::ArtboardPoint point;
};

} // namespace kyn
