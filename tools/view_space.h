#pragma once

// View coordinates are window pixels, x grows right and y grows down. Artboard lengths are
// points, artboard y grows down too.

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
