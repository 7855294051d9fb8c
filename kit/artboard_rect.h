#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"

namespace hdi::core {

/// An axis-aligned rectangle on the artboard, given by its four edges. In the normalised form
/// left <= right and top <= bottom: top is the smaller y. The setters and fromEdges keep the
/// edges as given; every query (size, centre, containment, intersection, union, inset) works
/// on the region the edges enclose, whichever way round they are. The rectangle is closed:
/// its edges belong to it. The default is the empty rectangle at (0, 0).
class ArtboardRect {
public:
    constexpr ArtboardRect() noexcept = default;

    /// The rectangle with these edges, kept as given.
    [[nodiscard]] static constexpr ArtboardRect fromEdges(double left, double top, double right,
                                                          double bottom) noexcept {
        ArtboardRect r;
        r.l = left;
        r.t = top;
        r.r = right;
        r.b = bottom;
        return r;
    }
    /// The rectangle from its top-left corner and a width and height, kept as given.
    [[nodiscard]] static constexpr ArtboardRect fromOriginSize(ArtboardPoint topLeft, double width,
                                                               double height) noexcept {
        return fromEdges(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height);
    }
    /// The normalised rectangle with p and q as opposite corners.
    [[nodiscard]] static ArtboardRect fromCorners(ArtboardPoint p, ArtboardPoint q) noexcept;

    [[nodiscard]] constexpr double left() const noexcept { return l; }
    [[nodiscard]] constexpr double top() const noexcept { return t; }
    [[nodiscard]] constexpr double right() const noexcept { return r; }
    [[nodiscard]] constexpr double bottom() const noexcept { return b; }
    constexpr void setLeft(double v) noexcept { l = v; }
    constexpr void setTop(double v) noexcept { t = v; }
    constexpr void setRight(double v) noexcept { r = v; }
    constexpr void setBottom(double v) noexcept { b = v; }

    /// Horizontal and vertical extent, never negative.
    [[nodiscard]] double width() const noexcept;
    [[nodiscard]] double height() const noexcept;
    [[nodiscard]] double area() const noexcept { return width() * height(); }
    [[nodiscard]] ArtboardPoint center() const noexcept;

    /// Same region with left <= right and top <= bottom.
    [[nodiscard]] ArtboardRect normalized() const noexcept;
    /// The normalised rectangle moved in by dx on the left and right and dy on the top and
    /// bottom; negative values grow it. Insetting past the middle leaves zero extent there.
    [[nodiscard]] ArtboardRect inset(double dx, double dy) const noexcept;
    /// True when p lies inside or on an edge.
    [[nodiscard]] bool containsPoint(ArtboardPoint p) const noexcept;
    /// The smallest normalised rectangle holding both; an empty rectangle counts as its point.
    [[nodiscard]] ArtboardRect united(const ArtboardRect& other) const noexcept;
    /// True when the two share at least one point; touching edges count.
    [[nodiscard]] bool intersects(const ArtboardRect& other) const noexcept;

    constexpr bool operator==(const ArtboardRect&) const noexcept = default;

private:
    double l = 0.0;
    double t = 0.0;
    double r = 0.0;
    double b = 0.0;
};

} // namespace hdi::core
