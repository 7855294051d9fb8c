#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// View coordinates are window pixels from the top left, x right and y down; direction angle a
// is the view vector (cos a, -sin a).

#include "kit/angle.h"
#include "kit/artboard_seg_point.h"
#include "kit/bezier.h"
#include "kit/color.h"
#include "kit/view_geometry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace hdi::core {

/// Asks every view to redraw its annotations: the host runs the active annotator's draw
/// callback (inside a tool event or another callback, once that callback has returned).
void invalidateAllAnnotations();

/// The drawing calls of an annotator. They work only inside the annotator's draw callback
/// (outside it they do nothing and the getters answer the defaults). Coordinates are view
/// pixels. Each pass starts with opaque black, line width 1, font preset 0 and the preset's
/// text size.
namespace annotation {

/// Text placement code: the anchor is the top left of the text.
inline constexpr std::int32_t kPlaceTopLeft = 100;

/// The colour (with opacity) of everything drawn next; images take its opacity.
void setColor(const Color& color);
[[nodiscard]] Color color();
void setLineWidth(double width);
[[nodiscard]] double lineWidth();

void drawLine(Point from, Point to);
/// The line from `from` to `to` with insetFrom pixels cut off at `from` and insetTo at `to`;
/// nothing when the cuts meet.
void drawTrimmedLine(Point from, Point to, double insetFrom, double insetTo);
void drawRect(const Rect& rect, bool filled);
/// The ellipse inscribed in rect.
void drawEllipse(const Rect& rect, bool filled);
/// The outline of the closed polygon through points.
void drawPolygon(std::span<const Point> points);
/// Cubic curves whose points are taken as view coordinates (x, y).
void drawCurves(std::span<const Bezier> curves);
/// The curves through consecutive segment points: from each point's out handle to the next
/// point's in handle. A closed shape repeats its first point at the end.
void drawCurves(std::span<const SegPoint> points);
/// The image resource id with its top left at topLeft, at the current colour's opacity.
void drawImage(std::int32_t imageId, Point topLeft);
/// Text at a point, by placement code (kPlaceTopLeft) and angle, in the current font preset,
/// size and colour; lines break at "\n".
void drawText(std::string_view text, Point at, std::int32_t placement = kPlaceTopLeft,
              Angle angle = Angle());
/// The size the text takes in the current font preset and size.
[[nodiscard]] Size textBounds(std::string_view text);
/// The kit's font presets (0, 2 and 5 are used); setting one keeps the text size.
void setFontPreset(std::int32_t preset);
/// Text size in points; 0 is the preset's own.
void setTextSize(double size);

} // namespace annotation
} // namespace hdi::core
