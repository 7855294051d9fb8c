/*
 * Decides whether a mouse up is a click, a drag or nothing, and whether a click is a double click.
 */
#include "tools/click_rules.h"

namespace kyn {

bool isClickRelease(hdi::core::ArtboardPoint downPoint, hdi::core::ArtboardPoint currentPoint,
                    double snapDist, double zoom) noexcept {
    // Example: snapDist 4 at zoom 2 gives a tolerance of 2 points on each axis.
    const double tolerance = zoom > 0.0 ? snapDist / zoom : snapDist;
    return currentPoint.equalWithin(downPoint, tolerance);
}

ReleaseKind classifyRelease(hdi::core::ArtboardPoint downPoint,
                            hdi::core::ArtboardPoint currentPoint, double snapDist, double zoom,
                            bool dragged) noexcept {
    if (isClickRelease(downPoint, currentPoint, snapDist, zoom)) {
        return ReleaseKind::Click;
    }
    // Away from the press, only a drag that set dragged commits.
    return dragged ? ReleaseKind::Drag : ReleaseKind::Nothing;
}

bool isDoubleClick(double secondsSinceLastClick, bool altTest) noexcept {
    // altTest alone makes a double click, whatever the time.
    return altTest || secondsSinceLastClick < kDoubleClickSeconds;
}

} // namespace kyn
