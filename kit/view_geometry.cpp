/*
 * Implements the rectangle queries, which handle negative widths or heights by reordering each
 * pair of edges first.
 */
#include "kit/view_geometry.h"

#include <algorithm>

namespace hdi::core {

Point Point::movedPolar(double length, Angle a) const noexcept {
    // Subtracting the sine moves up the screen, since y grows down: length 2 at 90° from (0, 0)
    // gives (0, -2).
    return {x + length * a.cos(kTrigTolerance), y - length * a.sin(kTrigTolerance)};
}

bool Rect::contains(Point p) const noexcept {
    const double l = std::min(left(), right());
    const double r = std::max(left(), right());
    const double t = std::min(top(), bottom());
    const double b = std::max(top(), bottom());
    return p.x >= l && p.x <= r && p.y >= t && p.y <= b;
}

Rect Rect::inset(double dx, double dy) const noexcept {
    const double cx = (left() + right()) / 2.0;
    const double cy = (top() + bottom()) / 2.0;
    // Past the middle the edges would cross and enclose a region again; stop at the centre.
    const double l = std::min(std::min(left(), right()) + dx, cx);
    const double r = std::max(std::max(left(), right()) - dx, cx);
    const double t = std::min(std::min(top(), bottom()) + dy, cy);
    const double b = std::max(std::max(top(), bottom()) - dy, cy);
    // Example: left 0, width 10, dx 7 gives l = min(7, 5) = 5 and r = max(3, 5) = 5, so width 0.
    return {{l, t}, {r - l, b - t}};
}

} // namespace hdi::core
