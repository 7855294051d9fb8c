#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/geometry.h"

namespace host {

/// A document window's view: the artboard point at the window's centre, the zoom (view
/// pixels per point) and the window size in pixels. View coordinates are pixels from the
/// window's top left with y down, so both spaces share their axis directions:
///
///   view = (artboard - center) * zoom + windowSize / 2
///
/// The zoom and the window size stay positive and finite; setters refuse anything else.
class View {
public:
    [[nodiscard]] double zoom() const noexcept { return zoomFactor; }
    [[nodiscard]] Vec2 center() const noexcept { return centerPoint; }
    /// Window width and height in pixels.
    [[nodiscard]] Vec2 windowSize() const noexcept { return window; }

    bool setZoom(double pixelsPerPoint) noexcept;
    bool setCenter(Vec2 artboardPoint) noexcept;
    bool setWindowSize(double widthPixels, double heightPixels) noexcept;

    [[nodiscard]] Vec2 artboardToView(Vec2 p) const noexcept;
    [[nodiscard]] Vec2 viewToArtboard(Vec2 v) const noexcept;
    [[nodiscard]] Rect artboardRectToView(const Rect& r) const noexcept;
    [[nodiscard]] Rect viewRectToArtboard(const Rect& r) const noexcept;
    /// The artboard area the window shows.
    [[nodiscard]] Rect bounds() const noexcept;

private:
    double zoomFactor = 1.0;
    Vec2 centerPoint{400.0, 300.0};
    Vec2 window{800.0, 600.0};
};

} // namespace host
