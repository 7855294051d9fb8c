/*
 * Turns the kit's annotation calls into draw records on the host application, but only while the
 * host reports an annotation pass. One pen kept on the host holds colour, width, font preset and
 * text size, and the setters change it. Each record copies the pen's colour and width when the
 * record is made, so a setColor affects later draws and never earlier ones. Outside a pass the
 * setters do nothing and the getters answer defaults. Points are passed straight through as view
 * coordinates.
 */
#include "kit/annotation.h"

#include "host/application.h"
#include "kit/kit_p.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace hdi::core {

// Uses hostApp rather than pass(), so a redraw can be requested from outside an annotation pass.
void invalidateAllAnnotations() {
    if (host::Application* app = internal::hostApp()) {
        app->invalidateAnnotations();
    }
}

namespace annotation {

namespace {

// The host while an annotation pass runs, else null: the drawing calls record only then.
host::Application* pass() noexcept {
    host::Application* app = internal::hostApp();
    return app != nullptr && app->annotating() ? app : nullptr;
}

host::Vec2 toHost(Point p) noexcept {
    return {p.x, p.y};
}

host::Vec2 toHost(ArtboardPoint p) noexcept {
    return {p.x, p.y};
}

// A record with the pen in force.
host::DrawRecord record(host::Application& app, host::DrawPrimitive primitive) {
    const host::AnnotationPen& pen = app.annotationPen();
    host::DrawRecord r;
    r.primitive = primitive;
    r.color = pen.color;
    r.width = pen.width;
    return r;
}

void drawBox(host::DrawPrimitive primitive, const Rect& rect, bool filled) {
    host::Application* app = pass();
    if (app == nullptr) {
        return;
    }
    host::DrawRecord r = record(*app, primitive);
    r.filled = filled;
    // Stored as top left and bottom right, whichever way the size runs.
    const double left = std::min(rect.left(), rect.right());
    const double top = std::min(rect.top(), rect.bottom());
    // Example: left 10, right 6, top 20, bottom 25 is stored as (6, 20) and (10, 25).
    r.points = {{left, top},
                {std::max(rect.left(), rect.right()), std::max(rect.top(), rect.bottom())}};
    app->recordDraw(std::move(r));
}

} // namespace

void setColor(const Color& color) {
    if (host::Application* app = pass()) {
        // A colour set outside a pass is dropped, not kept for the next pass.
        app->annotationPen().color = host::DrawColor{color.r, color.g, color.b, color.opacity};
    }
}

Color color() {
    host::Application* app = pass();
    const host::DrawColor c = app != nullptr ? app->annotationPen().color : host::DrawColor{};
    return Color{c.r, c.g, c.b, c.opacity};
}

void setLineWidth(double width) {
    host::Application* app = pass();
    // A negative, infinite or NaN width is ignored and the old width stays; 0 is accepted.
    if (app != nullptr && std::isfinite(width) && width >= 0.0) {
        app->annotationPen().width = width;
    }
}

double lineWidth() {
    host::Application* app = pass();
    // Outside a pass this answers 1, the width each pass starts with.
    return app != nullptr ? app->annotationPen().width : 1.0;
}

void drawLine(Point from, Point to) {
    host::Application* app = pass();
    if (app == nullptr) {
        return;
    }
    host::DrawRecord r = record(*app, host::DrawPrimitive::Line);
    r.points = {toHost(from), toHost(to)};
    app->recordDraw(std::move(r));
}

void drawTrimmedLine(Point from, Point to, double insetFrom, double insetTo) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // The negated test also skips NaN lengths or insets and a zero-length line. Example: from (0,
    // 0) to (10, 0) with insets 2 and 3 gives length 10 > 5 and draws (2, 0) to (7, 0). Insets
    // summing to 10 or more draw nothing.
    if (!(length > insetFrom + insetTo)) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    drawLine({from.x + ux * insetFrom, from.y + uy * insetFrom},
             {to.x - ux * insetTo, to.y - uy * insetTo});
}

void drawRect(const Rect& rect, bool filled) {
    drawBox(host::DrawPrimitive::Rectangle, rect, filled);
}

void drawEllipse(const Rect& rect, bool filled) {
    drawBox(host::DrawPrimitive::Ellipse, rect, filled);
}

void drawPolygon(std::span<const Point> points) {
    host::Application* app = pass();
    // An empty span records nothing, but a single point still makes a record.
    if (app == nullptr || points.empty()) {
        return;
    }
    host::DrawRecord r = record(*app, host::DrawPrimitive::Polygon);
    for (const Point& p : points) {
        r.points.push_back(toHost(p));
    }
    app->recordDraw(std::move(r));
}

void drawCurves(std::span<const Bezier> curves) {
    host::Application* app = pass();
    if (app == nullptr || curves.empty()) {
        return;
    }
    host::DrawRecord r = record(*app, host::DrawPrimitive::Curves);
    // Each Bezier adds four points in the order start, start handle, end handle, end, so the
    // record holds 4 points per curve.
    for (const Bezier& c : curves) {
        r.points.insert(r.points.end(), {toHost(c.start()), toHost(c.startHandle()),
                                         toHost(c.endHandle()), toHost(c.end())});
    }
    app->recordDraw(std::move(r));
}

void drawCurves(std::span<const SegPoint> points) {
    host::Application* app = pass();
    // Fewer than two points make no curve, so nothing is recorded.
    if (app == nullptr || points.size() < 2) {
        return;
    }
    host::DrawRecord r = record(*app, host::DrawPrimitive::Curves);
    // n segment points give n - 1 curves. Curve i runs from point i through its out handle and
    // point i + 1's in handle to point i + 1. Example: 3 points give 2 curves and 8 record points,
    // the same layout as the Bezier overload. The first point's in handle and the last point's out
    // handle are not used.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        r.points.insert(r.points.end(), {toHost(points[i].p), toHost(points[i].out),
                                         toHost(points[i + 1].in), toHost(points[i + 1].p)});
    }
    app->recordDraw(std::move(r));
}

void drawImage(std::int32_t imageId, Point topLeft) {
    host::Application* app = pass();
    if (app == nullptr) {
        return;
    }
    host::DrawRecord r = record(*app, host::DrawPrimitive::Image);
    r.points = {toHost(topLeft)};
    r.imageId = imageId;
    app->recordDraw(std::move(r));
}

void drawText(std::string_view text, Point at, std::int32_t placement, Angle angle) {
    host::Application* app = pass();
    if (app == nullptr) {
        return;
    }
    host::DrawRecord r = record(*app, host::DrawPrimitive::Text);
    r.points = {toHost(at)};
    r.text = std::string(text);
    r.placement = placement;
    r.angle = angle.asRadians();
    // Only text records copy the pen's font preset and text size.
    r.fontPreset = app->annotationPen().fontPreset;
    r.textSize = app->annotationPen().textSize;
    app->recordDraw(std::move(r));
}

Size textBounds(std::string_view text) {
    host::Application* app = pass();
    // Outside a pass the text is measured with a default pen, so a size is still answered.
    const host::AnnotationPen pen = app != nullptr ? app->annotationPen() : host::AnnotationPen{};
    const host::Vec2 size =
        host::annotationTextSize(std::string(text), pen.fontPreset, pen.textSize);
    return Size{size.x, size.y};
}

void setFontPreset(std::int32_t preset) {
    if (host::Application* app = pass()) {
        app->annotationPen().fontPreset = preset;
    }
}

void setTextSize(double size) {
    host::Application* app = pass();
    // Same filter as setLineWidth; 0 is kept as a valid size.
    if (app != nullptr && std::isfinite(size) && size >= 0.0) {
        app->annotationPen().textSize = size;
    }
}

} // namespace annotation
} // namespace hdi::core
