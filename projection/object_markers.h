#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// View coordinates are window pixels from the top left, x right and y down; direction angle a
// is the view vector (cos a, -sin a).

#include "projection/projection_record.h"

#include "kit/artboard_seg_point.h"
#include "kit/view_geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kyn {

/// The axis markers of a transformation object's operation, by axis (0 x, 1 y, 2 z): a line of
/// three points (the far end opposite, the anchor, the far end along the axis) and the circle
/// of rotation about the axis as the projection shows it, five segment points with the first
/// repeated. Only the lists of the axis being edited are filled.
struct ObjectMarkers {
    std::array<std::vector<hdi::core::Point>, 3> lines;
    std::array<std::vector<hdi::core::SegPoint>, 3> ellipses;

    void clear() noexcept;
    bool operator==(const ObjectMarkers&) const = default;
};

/// The circle of rotation is left out for an axis inclined less than this to the picture
/// plane (degrees): it would be seen edge-on.
inline constexpr double kEdgeOnInclination = 2.0;

/// The markers of axis (1 x, 2 y, 3 z; any other value gives none) about the anchor v (view
/// coordinates), size pixels across: the line reaches size times the axis scaler each way
/// along the axis direction (y drawn the opposite way), the circle's radius is size across the
/// line and size times the sine of the axis inclination along it.
[[nodiscard]] ObjectMarkers objectMarkers(const ProjectionRecord& projection, std::int32_t axis,
                                          hdi::core::Point v, double size);

} // namespace kyn
