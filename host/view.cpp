/*
 * Maps between artboard points and window pixels with one scale and one offset; the setters guard
 * zoom and window size so both mappings stay finite and invertible.
 */
#include "host/view.h"

#include <cmath>

namespace host {

bool View::setZoom(double pixelsPerPoint) noexcept {
    // Written as !(x > 0) so NaN, which fails every comparison, is refused too.
    if (!(pixelsPerPoint > 0.0) || !std::isfinite(pixelsPerPoint)) {
        return false;
    }
    zoomFactor = pixelsPerPoint;
    return true;
}

bool View::setCenter(Vec2 artboardPoint) noexcept {
    if (!std::isfinite(artboardPoint.x) || !std::isfinite(artboardPoint.y)) {
        return false;
    }
    centerPoint = artboardPoint;
    return true;
}

bool View::setWindowSize(double widthPixels, double heightPixels) noexcept {
    if (!(widthPixels > 0.0) || !(heightPixels > 0.0) || !std::isfinite(widthPixels) ||
        !std::isfinite(heightPixels)) {
        return false;
    }
    window = {widthPixels, heightPixels};
    return true;
}

Vec2 View::artboardToView(Vec2 p) const noexcept {
    // With the defaults, artboard (400, 300) lands on view (400, 300); at zoom 2, artboard (410,
    // 300) lands on (420, 300).
    return {(p.x - centerPoint.x) * zoomFactor + window.x * 0.5,
            (p.y - centerPoint.y) * zoomFactor + window.y * 0.5};
}

Vec2 View::viewToArtboard(Vec2 v) const noexcept {
    return {(v.x - window.x * 0.5) / zoomFactor + centerPoint.x,
            (v.y - window.y * 0.5) / zoomFactor + centerPoint.y};
}

Rect View::artboardRectToView(const Rect& r) const noexcept {
    return Rect::fromCorners(artboardToView({r.left, r.top}), artboardToView({r.right, r.bottom}));
}

Rect View::viewRectToArtboard(const Rect& r) const noexcept {
    return Rect::fromCorners(viewToArtboard({r.left, r.top}), viewToArtboard({r.right, r.bottom}));
}

Rect View::bounds() const noexcept {
    // With the defaults this is the artboard rectangle from (0, 0) to (800, 600).
    return viewRectToArtboard({0.0, 0.0, window.x, window.y});
}

} // namespace host
