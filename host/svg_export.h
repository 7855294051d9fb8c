#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/geometry.h"
#include "host/style.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

class Document;

/// How an overlay shape is painted: stroke and fill colours (none leaves that part unpainted),
/// the stroke width in points and the shape's opacity (0 to 1).
struct SvgPaint {
    Color stroke = Color::rgb(0.0, 0.0, 0.0);
    Color fill = Color::none();
    double strokeWidth = 1.0;
    double opacity = 1.0;
};

/// Shapes drawn over the art in their own layer, in artboard coordinates, in list order (the
/// last on top).
struct SvgOverlay {
    struct Line {
        Vec2 from;
        Vec2 to;
        SvgPaint paint;
    };
    struct Rectangle {
        Rect rect;
        SvgPaint paint;
    };
    struct Ellipse {
        Vec2 center;
        double radiusX = 0.0;
        double radiusY = 0.0;
        SvgPaint paint;
    };
    /// A closed polygon or, when not closed, a polyline.
    struct Polygon {
        std::vector<Vec2> points;
        bool closed = true;
        SvgPaint paint;
    };
    /// Text whose baseline starts at `at`; size in points.
    struct Text {
        Vec2 at;
        std::string text;
        double size = 12.0;
        Color color = Color::rgb(0.0, 0.0, 0.0);
        double opacity = 1.0;
    };
    using Primitive = std::variant<Line, Rectangle, Ellipse, Polygon, Text>;

    std::vector<Primitive> primitives;
};

/// Writes the document's visible art as SVG 1.1, fitted to its bounds with a margin: layers
/// as groups (bottom first), paths with their fills and strokes, gradients in <defs>, art
/// names as titles, and the overlay on top. Written aside and renamed; false with a message
/// naming the file when it cannot be written.
/// Text made safe for XML content and attribute values: markup characters escaped, bytes that
/// are not UTF-8 and characters XML forbids replaced by U+FFFD.
[[nodiscard]] std::string escapeXml(std::string_view text);

bool exportSvg(const Document& doc, const std::filesystem::path& path, std::string& error,
               const SvgOverlay* overlay = nullptr);

} // namespace host
