#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"

namespace kyn {

/// A second click less than this many seconds after the previous one is a double click.
inline constexpr double kDoubleClickSeconds = 0.3;

/// What a mouse up of the common form ends: a click, a drag to commit, or a drag that never
/// moved (nothing to commit).
enum class ReleaseKind { Click, Drag, Nothing };

/// True when the release counts as a click: currentPoint equals downPoint within snapDist
/// screen pixels, i.e. within snapDist / zoom points on each axis. A zoom of 0 or below leaves
/// snapDist as it is, as the view-length conversion does.
[[nodiscard]] bool isClickRelease(hdi::core::ArtboardPoint downPoint,
                                  hdi::core::ArtboardPoint currentPoint, double snapDist,
                                  double zoom) noexcept;

/// The mouse up's decision for the tools of the common form: a click when isClickRelease, else
/// a drag, committed only when dragged is set.
[[nodiscard]] ReleaseKind classifyRelease(hdi::core::ArtboardPoint downPoint,
                                          hdi::core::ArtboardPoint currentPoint, double snapDist,
                                          double zoom, bool dragged) noexcept;

/// The line and tangent line tools decide by dragged alone.
[[nodiscard]] constexpr ReleaseKind classifyLineRelease(bool dragged) noexcept {
    return dragged ? ReleaseKind::Drag : ReleaseKind::Click;
}

/// True when a click of an anchor tool is a double click: strictly less than
/// kDoubleClickSeconds after the previous click, or with the tool's Alt test true. Both kinds
/// of click set the time of the last click to now.
[[nodiscard]] bool isDoubleClick(double secondsSinceLastClick, bool altTest) noexcept;

} // namespace kyn
