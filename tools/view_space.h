#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// View coordinates are window pixels, x grows right and y grows down.

#include "projection/face_code.h"
#include "projection/view_hit_test.h"

#include "kit/artboard_point.h"
#include "kit/view_geometry.h"

#include <array>

namespace kyn {

// The document's current view as the tools and the annotator see it.

/// The artboard point in view coordinates of the current document's current view; (0, 0)
/// without a document.
[[nodiscard]] hdi::core::Point artboardToViewPoint(hdi::core::ArtboardPoint p);

/// The seven view zones in view coordinates, by view index; a zone without a record, or every
/// zone without a document, is empty.
[[nodiscard]] std::array<ZoneBox, kViewCount> viewZoneBoxes();

} // namespace kyn
