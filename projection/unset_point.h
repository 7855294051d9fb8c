#pragma once

#include "kit/artboard_point.h"

namespace kyn {

/// Marks reference points, anchors, markers and common points as not set.
inline constexpr hdi::core::ArtboardPoint kUnsetPoint{2048.0, 2048.0};

/// The one test for the unset marker.
[[nodiscard]] constexpr bool isUnset(hdi::core::ArtboardPoint p) noexcept {
    return p == kUnsetPoint;
}

} // namespace kyn
