#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"
#include "solids/shading.h"

#include "host/sdk/color_record.h"
#include "kit/art.h"
#include "kit/artboard_point.h"
#include "kit/color.h"

#include <string_view>
#include <utility>

namespace kyn {

// The shading of the wall swept by a curved run, lying in a working projection: the wall's
// direction at each point of the run gives a face shade of the light's ramp (solids/shading.h),
// and the shades are laid out as the stops of a linear gradient along the run's height.

/// The base name of the gradients made here; the host makes each one unique.
inline constexpr std::string_view kSurfaceGradientName = "extruded gradient";

/// The artboard point in host coordinates (y up): (x, -y).
[[nodiscard]] constexpr std::pair<double, double>
toFlippedRealPoint(hdi::core::ArtboardPoint p) noexcept {
    return {p.x, -p.y};
}

/// The surface gradient of a run: a gradient paint, or one flat colour (light gray for art
/// that is not a path, the start shade for a run without height or whose shades are all one).
[[nodiscard]] host::sdk::ColorRecord extrudedSurfaceGradient(const hdi::core::Art& art,
                                                             const ProjectionRecord& working,
                                                             const FaceLight& light);

/// The kit colour of a host colour record, gradient paints included.
[[nodiscard]] hdi::core::ArtColor paintFromHostColor(const host::sdk::ColorRecord& record);

} // namespace kyn
