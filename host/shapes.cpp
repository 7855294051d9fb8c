/*
 * Builds a rectangle's corner points and a four-curve cubic ellipse as SegPoints.
 */
#include "host/shapes.h"

namespace host {

std::array<SegPoint, 4> rectanglePoints(const Rect& r) noexcept {
    // All three points equal p, so each corner's handles are retracted.
    const auto corner = [](Vec2 p) { return SegPoint{p, p, p, true}; };
    return {corner({r.left, r.top}), corner({r.right, r.top}), corner({r.right, r.bottom}),
            corner({r.left, r.bottom})};
}

std::array<SegPoint, 4> ellipsePoints(Vec2 center, double width, double height) noexcept {
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    // Handle lengths per axis: for width 2 and height 2, rx = ry = 1 and hx = hy ≈ 0.5523.
    const double hx = rx * kCircleKappa;
    const double hy = ry * kCircleKappa;
    const double cx = center.x;
    const double cy = center.y;
    // Right, top, left, bottom; top is the smaller y.
    return {
        SegPoint{{cx + rx, cy}, {cx + rx, cy + hy}, {cx + rx, cy - hy}, false},
        SegPoint{{cx, cy - ry}, {cx + hx, cy - ry}, {cx - hx, cy - ry}, false},
        SegPoint{{cx - rx, cy}, {cx - rx, cy - hy}, {cx - rx, cy + hy}, false},
        SegPoint{{cx, cy + ry}, {cx - hx, cy + ry}, {cx + hx, cy + ry}, false},
    };
}

} // namespace host
