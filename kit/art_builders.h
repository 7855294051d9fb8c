#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/art.h"
#include "kit/artboard_rect.h"

namespace hdi::core {

// Path art made in one call. With a prep art the new path goes directly above it; without
// one, on top of the current layer. Each answers an empty Art when the host refuses (a
// locked layer, no document).

/// A two-point open path from p1 to p2.
[[nodiscard]] Art newLineArtObject(ArtboardPoint p1, ArtboardPoint p2, const Art& prep = Art());
/// The same on top of the current layer.
[[nodiscard]] Art newLineArt(ArtboardPoint p1, ArtboardPoint p2);
/// A closed four-point rectangle, clockwise on screen from the top left.
[[nodiscard]] Art newRectArt(const ArtboardRect& rect, const Art& prep = Art());
/// The rectangle with this top-left corner and size.
[[nodiscard]] Art newRectArt(ArtboardPoint origin, double width, double height);
/// A closed four-curve ellipse of width by height about centre, starting at its right end
/// and running counter-clockwise on screen (a negative width or height mirrors it). The
/// option is the kit's and is always passed true.
[[nodiscard]] Art newEllipseArt(ArtboardPoint center, double width, double height, bool option,
                                const Art& prep = Art());
/// An open arc on the current layer about centre, from `from` counter-clockwise to the
/// direction of `to`, with the radius of `from`; at most 90 degrees per curve. When `to`
/// lies in the direction of `from` the arc is a whole turn. Empty when from is the centre.
[[nodiscard]] Art newArcArt(ArtboardPoint center, ArtboardPoint from, ArtboardPoint to);

} // namespace hdi::core
