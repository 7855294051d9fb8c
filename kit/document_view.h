#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// View coordinates are window pixels from the top left, y down:
//   view = (artboard - centre) * zoom + windowSize / 2

#include "kit/artboard_rect.h"
#include "kit/view_geometry.h"

#include <cstdint>

namespace hdi::core {

/// The view of an open document's window. Without a document (or once it is closed) the view
/// reads as zoom 1 centred on the artboard origin's default, and setters do nothing.
class DocumentView {
public:
    DocumentView() noexcept = default;
    /// The view of the open document with this serial.
    explicit DocumentView(std::uint32_t documentSerial) noexcept
        : serial(documentSerial) {}

    /// The artboard area the window shows.
    [[nodiscard]] ArtboardRect bounds() const;
    /// View pixels per point.
    [[nodiscard]] double zoom() const;
    bool setZoom(double pixelsPerPoint);
    /// The artboard point at the window's centre.
    [[nodiscard]] ArtboardPoint center() const;
    bool setCenter(ArtboardPoint p);

    [[nodiscard]] Point artboardPointToViewPoint(ArtboardPoint p) const;
    [[nodiscard]] ArtboardPoint viewPointToArtboardPoint(Point p) const;
    [[nodiscard]] Rect artboardRectToViewRect(const ArtboardRect& r) const;
    [[nodiscard]] ArtboardRect viewRectToArtboardRect(const Rect& r) const;

private:
    std::uint32_t serial = 0;
};

} // namespace hdi::core
