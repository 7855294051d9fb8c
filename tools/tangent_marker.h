#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"
#include "kit/color.h"

#include <cstdint>

namespace kyn {

/// One circle or square the tangent line tool leaves for the annotator: kind 0 a circle of
/// diameter size, any other kind a square of side size (view pixels).
struct TangentMarker {
    hdi::core::ArtboardPoint point;
    std::int32_t kind = 0;
    double size = 0.0;
    bool filled = false;
    hdi::core::Color color;
};

} // namespace kyn
