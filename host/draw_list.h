#pragma once

// A draw list is in view coordinates: window pixels from the top left, x right and y down;
// pen widths and text sizes are pixels too, and a text's angle is radians, counter-clockwise on
// screen. Only overlayFromDrawList leaves the view: it maps a list onto the artboard, in points.

#include "host/geometry.h"
#include "host/svg_export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class View;

/// The kind of one recorded annotation primitive.
enum class DrawPrimitive : int {
    Line,
    Rectangle,
    Ellipse,
    Polygon,
    Curves,
    Image,
    Text,
};

/// The annotation colour: red, green, blue and opacity, each 0 to 1.
struct DrawColor {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double opacity = 1.0;
    bool operator==(const DrawColor&) const = default;
};

/// One primitive an annotator drew, in view coordinates, with the pen in force:
/// - Line: the two ends (a trimmed line is recorded with its trimmed ends);
/// - Rectangle, Ellipse: the top left and bottom right of the rectangle;
/// - Polygon: the corners of an outlined polygon;
/// - Curves: four points per cubic curve (start, start handle, end handle, end);
/// - Image: the top left; imageId says which image;
/// - Text: the anchor point; text, placement, angle (radians), font preset and size.
struct DrawRecord {
    DrawPrimitive primitive = DrawPrimitive::Line;
    DrawColor color;
    double width = 1.0;
    bool filled = false;
    std::vector<Vec2> points;
    std::int32_t imageId = 0;
    std::string text;
    std::int32_t placement = 0;
    double angle = 0.0;
    std::int32_t fontPreset = 0;
    double textSize = 0.0;
    bool operator==(const DrawRecord&) const = default;
};

/// What one annotation pass drew, in order.
using DrawList = std::vector<DrawRecord>;

/// The pen of an annotation pass: what the drawing calls read and set. A pass starts with
/// the default pen (opaque black, width 1, preset 0, size 0 = the preset's).
struct AnnotationPen {
    DrawColor color;
    double width = 1.0;
    std::int32_t fontPreset = 0;
    double textSize = 0.0;
};

/// The name of a primitive as scripts print it ("line", "rectangle", ...).
[[nodiscard]] const char* primitiveName(DrawPrimitive primitive) noexcept;

/// One line of text describing a record, for printing draw lists.
[[nodiscard]] std::string describe(const DrawRecord& record);

/// The width and height of text as the host's annotation fonts set it (a fixed advance per
/// character scaled by the size), in view pixels.
[[nodiscard]] Vec2 annotationTextSize(const std::string& text, std::int32_t fontPreset,
                                      double textSize) noexcept;

/// The draw list converted to artboard coordinates through the view, as an SVG overlay
/// layer. Images, which the host has no pixels for, are drawn as small framed squares with
/// their id.
[[nodiscard]] SvgOverlay overlayFromDrawList(const DrawList& list, const View& view);

} // namespace host
