#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).

#include "projection/projection_record.h"

#include "kit/artboard_point.h"

#include <cstdint>
#include <optional>

namespace kyn {

/// A displacement along the projection's three axes, in lengths of the orthographic views.
struct AxisDisplacement {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// The displacement along the axes that a page offset (dx, dy) in one of the four orthographic
/// views that move by reference stands for: top from left (hit view 1) (dx, 0, -dy), top from
/// right (2) (dy, 0, dx), left (3) (dx, dy, 0), right (4) (0, dy, dx). Nothing for any other
/// view.
[[nodiscard]] std::optional<AxisDisplacement> displacementInView(std::int32_t hitView,
                                                                 hdi::core::ArtboardPoint offset);

/// The page offset in one of those views that shows the displacement d: top from left
/// (x, -z), top from right (z, x), left (x, y), right (z, y); (0, 0) for any other view.
[[nodiscard]] hdi::core::ArtboardPoint pageOffsetInView(std::int32_t hitView, AxisDisplacement d);

/// from moved d.x times the x scaler along the x axis, d.y times the y scaler along the y axis
/// and d.z times the z scaler along the z axis of the projection.
[[nodiscard]] hdi::core::ArtboardPoint
axonometricTarget(hdi::core::ArtboardPoint from, AxisDisplacement d, const ProjectionRecord& p);

} // namespace kyn
