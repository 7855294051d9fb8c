#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"
#include "kit/artboard_rect.h"

#include <cstdint>
#include <string>

namespace kyn {

/// One view's zone on the artboard: the rectangle where the art of view faceType (a view
/// index, 0 to 6) lives. When isEmpty is set no zone is defined and the other fields mean
/// nothing. The three points are set together to the centre of bounds whenever the zone is
/// defined or edited. Copied as a value.
struct ViewZone {
    bool isEmpty = true;
    std::int32_t faceType = 0;
    std::string name;
    double zoom = 1.0;
    hdi::core::ArtboardRect bounds;
    hdi::core::ArtboardPoint refPt;
    hdi::core::ArtboardPoint auxRefPt;
    hdi::core::ArtboardPoint thirdRefPt;

    bool operator==(const ViewZone&) const = default;
};

} // namespace kyn
