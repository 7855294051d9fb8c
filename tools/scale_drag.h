#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).

#include "kit/artboard_point.h"

#include <cstdint>

namespace kyn {

/// One step of a scale drag in the flattened face of the plane: the plane code it scales on
/// (a single-axis code 2, 3, 5, 6, 8 or 9 when only one factor changes) and the two factors.
struct ScaleDragStep {
    std::int32_t plane = 1;
    double horizontal = 1.0;
    double vertical = 1.0;
};

/// The step for a drag from start to current (both already flattened about anchor) on plane
/// (1 to 9). Without Shift a start level with the anchor scales horizontally only, straight
/// above or below it vertically only (the right plane within 2.5 degrees, the others exactly);
/// with Shift the drag's own direction picks the one factor. Each factor is the ratio of the
/// distances from the anchor along its axis, 1 where either distance is 0.
[[nodiscard]] ScaleDragStep scaleDragStep(std::int32_t plane, hdi::core::ArtboardPoint anchor,
                                          hdi::core::ArtboardPoint start,
                                          hdi::core::ArtboardPoint current, bool shift) noexcept;

} // namespace kyn
