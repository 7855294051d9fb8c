/*
 * Rectangle geometry on the artboard. Most operations normalise first, so edges stored in either
 * order give the same result; width and height take absolute differences for the same reason.
 */
#include "kit/artboard_rect.h"

#include <algorithm>
#include <cmath>

namespace hdi::core {

ArtboardRect ArtboardRect::fromCorners(ArtboardPoint p, ArtboardPoint q) noexcept {
    // Any two opposite corners, in either order, give the same rectangle.
    return fromEdges(p.x, p.y, q.x, q.y).normalized();
}

double ArtboardRect::width() const noexcept {
    return std::fabs(r - l);
}

double ArtboardRect::height() const noexcept {
    return std::fabs(b - t);
}

ArtboardPoint ArtboardRect::center() const noexcept {
    return {(l + r) / 2.0, (t + b) / 2.0};
}

ArtboardRect ArtboardRect::normalized() const noexcept {
    return fromEdges(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}

ArtboardRect ArtboardRect::inset(double dx, double dy) const noexcept {
    ArtboardRect n = normalized();
    const ArtboardPoint c = n.center();
    // Past the middle the edges would cross and enclose a region again; stop at the centre.
    n.l = std::min(n.l + dx, c.x);
    n.r = std::max(n.r - dx, c.x);
    n.t = std::min(n.t + dy, c.y);
    n.b = std::max(n.b - dy, c.y);
    return n;
}

bool ArtboardRect::containsPoint(ArtboardPoint p) const noexcept {
    const ArtboardRect n = normalized();
    return p.x >= n.l && p.x <= n.r && p.y >= n.t && p.y <= n.b;
}

ArtboardRect ArtboardRect::united(const ArtboardRect& other) const noexcept {
    const ArtboardRect a = normalized();
    const ArtboardRect o = other.normalized();
    return fromEdges(std::min(a.l, o.l), std::min(a.t, o.t), std::max(a.r, o.r),
                     std::max(a.b, o.b));
}

bool ArtboardRect::intersects(const ArtboardRect& other) const noexcept {
    const ArtboardRect a = normalized();
    const ArtboardRect o = other.normalized();
    // The comparisons are inclusive, so rectangles that only touch count as intersecting.
    return a.l <= o.r && o.l <= a.r && a.t <= o.b && o.t <= a.b;
}

} // namespace hdi::core
