/*
 * Turns a document into SVG text in memory and then writes it out atomically. SvgWriter walks the
 * visible layers and art, adding shapes to a body string and gradient elements to a defs string as
 * paints need them. As it writes each path and overlay shape, it grows an extent rectangle. write
 * then wraps defs and body in an svg element whose viewBox is that extent plus a margin. escapeXml
 * passes over every name and text string placed in the markup.
 */
#include "host/svg_export.h"

#include "host/atomic_file.h"
#include "host/document.h"
#include "host/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

namespace host {

namespace {

// Room around the art's bounds, in points.
constexpr double kMargin = 10.0;
// This is used only to estimate overlay text width for the viewBox: each byte of text counts as
// this fraction of the font size.
constexpr double kTextWidthPerSize = 0.6;

// The shortest text that reads back as the same double; locale-free.
std::string num(double v) {
    // Infinite and NaN values would make attributes that cannot be parsed, so they print as 0.
    if (!std::isfinite(v)) {
        return "0";
    }
    // -0.0 compares equal to 0.0, so both signs land here.
    if (v == 0.0) {
        return "0"; // no "-0"
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string hexColor(const std::array<double, 3>& rgb) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "#";
    for (double channel : rgb) {
        // Each channel is clamped to 0..1, scaled to 0..255 and written as two lowercase hex
        // digits: 0.5 becomes 128, so gray ink 0.5 prints #808080.
        const double c = std::isfinite(channel) ? std::clamp(channel, 0.0, 1.0) : 0.0;
        const int v = static_cast<int>(std::lround(c * 255.0));
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

// A path with any non-finite anchor or handle is dropped whole, since one bad number would spoil
// both its path data and its bounds.
bool finitePoints(const std::vector<SegPoint>& points) {
    return std::all_of(points.begin(), points.end(), [](const SegPoint& s) {
        return std::isfinite(s.p.x) && std::isfinite(s.p.y) && std::isfinite(s.in.x) &&
               std::isfinite(s.in.y) && std::isfinite(s.out.x) && std::isfinite(s.out.y);
    });
}

std::string point(Vec2 p) {
    return num(p.x) + " " + num(p.y);
}

// M/C/Z path data; curves with both handles retracted are written as lines.
std::string pathData(const std::vector<SegPoint>& points, bool closed) {
    if (points.empty()) {
        return {};
    }
    std::string d = "M" + point(points[0].p);
    const std::size_t curves = curveCount(points.size(), closed);
    for (std::size_t k = 0; k < curves; ++k) {
        const Cubic c = curveAt(points, k);
        const bool straight = c.p1 == c.p0 && c.p2 == c.p3;
        const bool closing = closed && k + 1 == curves;
        // A straight closing segment is left to Z; a curved closing segment is written as C, and Z
        // then closes on the start point.
        if (straight && closing) {
            break; // Z draws the closing line
        }
        d += straight ? " L" + point(c.p3)
                      : " C" + point(c.p1) + " " + point(c.p2) + " " + point(c.p3);
    }
    if (closed) {
        d += " Z";
    }
    return d;
}

// The extent with its margin. A side longer than a double holds (art near both ends of the
// number range) is shortened about its centre to the longest that it holds, rather than
// overflowing to a box of no size.
Rect viewBox(const Rect& extent) {
    Rect box{extent.left - kMargin, extent.top - kMargin, extent.right + kMargin,
             extent.bottom + kMargin};
    // Example: with left near -max and right near max, the width is infinite. The centre is taken
    // as the sum of halves so that it cannot overflow, and comes out about 0, so the box becomes
    // -max/2 to max/2.
    constexpr double kHalf = std::numeric_limits<double>::max() / 2.0;
    const auto hold = [](double& low, double& high) {
        if (!std::isfinite(high - low)) {
            const double center = low / 2.0 + high / 2.0;
            low = center - kHalf;
            high = center + kHalf;
        }
    };
    hold(box.left, box.right);
    hold(box.top, box.bottom);
    return box;
}

class SvgWriter {
public:
    explicit SvgWriter(const Document& document)
        : doc(document) {}

    std::string write(const SvgOverlay* overlay) {
        // Paint order: the bottom layer first, and in each container the last child first.
        for (std::size_t i = doc.layerCount(); i-- > 0;) {
            const Layer l = *doc.layer(i);
            if (l.hidden) {
                continue;
            }
            body += "<g id=\"layer-" + std::to_string(i) + "\">\n";
            title(l.name);
            children(l.group);
            body += "</g>\n";
        }
        // The overlay goes after all layers so that it paints on top.
        if (overlay) {
            body += "<g id=\"overlay\">\n";
            for (const SvgOverlay::Primitive& p : overlay->primitives) {
                std::visit([this](const auto& shape) { draw(shape); }, p);
            }
            body += "</g>\n";
        }
        // defs fills up while body is being written, so the header and defs can only be put
        // together now. When nothing was added to the extent, the document view's bounds are used
        // instead.
        const Rect box = viewBox(extent ? *extent : doc.view().bounds());
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
        out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"" +
               num(box.left) + " " + num(box.top) + " " + num(box.width()) + " " +
               num(box.height()) + "\" width=\"" + num(box.width()) + "\" height=\"" +
               num(box.height()) + "\">\n";
        if (!defs.empty()) {
            out += "<defs>\n" + defs + "</defs>\n";
        }
        out += body;
        out += "</svg>\n";
        return out;
    }

private:
    void title(const std::string& name) {
        if (!name.empty()) {
            body += "<title>" + escapeXml(name) + "</title>\n";
        }
    }

    // Every shape written passes its bounds here, and that is what sizes the viewBox.
    void include(const Rect& r) { extent = unite(extent, r); }

    void children(ArtHandle container) {
        for (ArtHandle c = doc.lastChild(container); !c.isNull(); c = doc.previousSibling(c)) {
            art(c);
        }
    }

    void art(ArtHandle h) {
        if (doc.hidden(h)) {
            return;
        }
        switch (*doc.kind(h)) {
        case ArtKind::Group:
            body += "<g>\n";
            title(doc.name(h));
            children(h);
            body += "</g>\n";
            break;
        case ArtKind::PluginGroup:
            // What a plug-in group shows is its result; the edit group is its source.
            body += "<g>\n";
            title(doc.name(h));
            children(doc.pluginGroupResultArt(h));
            body += "</g>\n";
            break;
        case ArtKind::Path:
            path(h, {h});
            break;
        case ArtKind::CompoundPath: {
            std::vector<ArtHandle> members;
            // Members are gathered last child first, so members.back() is the container's first
            // child; hidden members and children that are not paths are left out.
            for (ArtHandle c = doc.lastChild(h); !c.isNull(); c = doc.previousSibling(c)) {
                if (doc.kind(c) == ArtKind::Path && !doc.hidden(c)) {
                    members.push_back(c);
                }
            }
            // The compound path's own style paints all members as one path element.
            path(h, members);
            break;
        }
        case ArtKind::Raster:
            break; // the document keeps no pixels to draw
        }
    }

    // One <path> painted with h's style from the points of the member paths.
    void path(ArtHandle h, const std::vector<ArtHandle>& members) {
        const PathStyle style = *doc.style(h);
        std::string d;
        std::optional<Rect> box;
        for (ArtHandle m : members) {
            const std::vector<SegPoint> points = doc.segPoints(m);
            // Empty or non-finite members add neither path data nor bounds; when none remain,
            // nothing is written and the extent is left untouched.
            if (points.empty() || !finitePoints(points)) {
                continue;
            }
            // Subpaths are joined with spaces into one d attribute, and each starts with its own
            // M.
            d += (d.empty() ? "" : " ") + pathData(points, doc.closed(m));
            box = unite(box, *pathBounds(points, doc.closed(m)));
        }
        if (d.empty()) {
            return;
        }
        body += "<path d=\"" + d + "\"";
        body += " fill=\"" + (style.fill.painted ? paint(style.fill.color) : "none") + "\"";
        if (style.fill.painted && doc.kind(h) == ArtKind::CompoundPath) {
            // The fill rule follows the winding of the top member path: 0 fills by the
            // non-zero rule, any other code by even-odd.
            body += std::string(" fill-rule=\"") +
                    (doc.winding(members.back()) == 0 ? "nonzero" : "evenodd") + "\"";
        }
        const StrokeStyle& s = style.stroke;
        // A zero, negative or non-finite width leaves the stroke unpainted, while the fill is
        // still written.
        if (s.painted && std::isfinite(s.width) && s.width > 0.0) {
            body += " stroke=\"" + paint(s.color) + "\" stroke-width=\"" + num(s.width) + "\"";
            body += std::string(" stroke-linecap=\"") +
                    (s.cap == LineCap::Round        ? "round"
                     : s.cap == LineCap::Projecting ? "square"
                                                    : "butt") +
                    "\"";
            body += std::string(" stroke-linejoin=\"") +
                    (s.join == LineJoin::Round   ? "round"
                     : s.join == LineJoin::Bevel ? "bevel"
                                                 : "miter") +
                    "\"";
            // SVG requires a miter limit of at least 1, so smaller values are raised to 1.
            body += " stroke-miterlimit=\"" + num(std::max(1.0, s.miterLimit)) + "\"";
            dashes(s.dash);
            // The stroke reaches half its width past the outline: a 4 pt stroke widens the box by
            // 2 pt on each side.
            const double half = s.width / 2.0;
            box = Rect{box->left - half, box->top - half, box->right + half, box->bottom + half};
        }
        include(*box);
        const std::string name = doc.name(h);
        // A named path takes its title as a child element, so its tag cannot be self-closed.
        if (name.empty()) {
            body += "/>\n";
        } else {
            body += "><title>" + escapeXml(name) + "</title></path>\n";
        }
    }

    void dashes(const DashStyle& dash) {
        const auto& list = dash.dashes;
        // A dash list is written only when every length is finite and non-negative and at least
        // one is positive; [0, 0] or [3, -1] fall back to a solid line.
        const bool drawable = !list.empty() && std::all_of(list.begin(), list.end(), [](double v) {
            return std::isfinite(v) && v >= 0.0;
        }) && std::any_of(list.begin(), list.end(), [](double v) { return v > 0.0; });
        if (!drawable) {
            return;
        }
        body += " stroke-dasharray=\"";
        for (std::size_t i = 0; i < list.size(); ++i) {
            body += (i ? "," : "") + num(list[i]);
        }
        body += "\" stroke-dashoffset=\"" + num(dash.offset) + "\"";
    }

    // An SVG paint for a colour: a hex colour, a gradient reference, or none.
    std::string paint(const Color& c) {
        if (c.kind == ColorKind::Gradient) {
            // A gradient the document cannot find, or one with no stops, paints nothing.
            const auto g = doc.gradient(c.gradient.gradient);
            return g && !g->stops.empty() ? "url(#" + gradient(*g, c.gradient) + ")" : "none";
        }
        // Gray, RGB and CMYK convert through toRgb; none yields no RGB and prints as none.
        const auto rgb = toRgb(c);
        return rgb ? hexColor(*rgb) : "none";
    }

    // Adds a gradient element for one use of a gradient; returns its id.
    std::string gradient(const Gradient& g, const GradientRef& ref) {
        // Every use gets a fresh id, so a gradient used twice produces two elements, each with its
        // own placement.
        const std::string id = "gradient-" + std::to_string(++gradientCount);
        const double radians = ref.angle * std::numbers::pi / 180.0;
        // Degrees counted counter-clockwise on screen become an artboard direction with y negated.
        // Example: angle 90 points to (0, -1) up to rounding, so length 50 from (10, 10) ends near
        // (10, -40).
        const Vec2 direction{std::cos(radians), -std::sin(radians)};
        const Affine& m = ref.matrix;
        const std::string transform = " gradientTransform=\"matrix(" + num(m.a) + " " + num(m.b) +
                                      " " + num(m.c) + " " + num(m.d) + " " + num(m.e) + " " +
                                      num(m.f) + ")\"";
        if (g.type == GradientType::Radial) {
            // The focus lies highlightLength from the origin along highlightAngle. The radius uses
            // the absolute length, since a negative r is an error in SVG.
            const double focusRadians = ref.highlightAngle * std::numbers::pi / 180.0;
            const Vec2 focus = ref.origin + ref.highlightLength * Vec2{std::cos(focusRadians),
                                                                       -std::sin(focusRadians)};
            defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                    num(ref.origin.x) + "\" cy=\"" + num(ref.origin.y) + "\" r=\"" +
                    num(std::fabs(ref.length)) + "\" fx=\"" + num(focus.x) + "\" fy=\"" +
                    num(focus.y) + "\"" + transform + ">\n";
        } else {
            const Vec2 end = ref.origin + ref.length * direction;
            defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                    num(ref.origin.x) + "\" y1=\"" + num(ref.origin.y) + "\" x2=\"" + num(end.x) +
                    "\" y2=\"" + num(end.y) + "\"" + transform + ">\n";
        }
        for (std::size_t i = 0; i < g.stops.size(); ++i) {
            const GradientStop& s = g.stops[i];
            stop(s.rampPosition, s.color, s.opacity);
            // SVG mixes linearly between stops; a midpoint off the middle gets a stop of its
            // own holding the half-and-half colour.
            if (i + 1 < g.stops.size() && s.midpoint != 50.0) {
                const GradientStop& next = g.stops[i + 1];
                // Example: stops at 20 and 60 with midpoint 25 add a stop at 20 + 40 × 0.25 = 30,
                // coloured by colorAtRamp there and given the mean opacity of the two stops.
                const double at =
                    s.rampPosition + (next.rampPosition - s.rampPosition) * s.midpoint / 100.0;
                // When colorAtRamp gives no colour, the extra stop is skipped.
                if (const auto mid = colorAtRamp(g, at)) {
                    stop(at, *mid, (s.opacity + next.opacity) / 2.0);
                }
            }
        }
        defs += g.type == GradientType::Radial ? "</radialGradient>\n" : "</linearGradient>\n";
        return id;
    }

    void stop(double rampPosition, const Color& color, double opacity) {
        const auto rgb = toRgb(color);
        // Ramp positions run 0..100 and become offsets 0..1, clamped. A colour that toRgb cannot
        // convert becomes black at opacity 0, so that stop is transparent.
        defs += "<stop offset=\"" + num(std::clamp(rampPosition / 100.0, 0.0, 1.0)) +
                "\" stop-color=\"" + (rgb ? hexColor(*rgb) : "#000000") + "\" stop-opacity=\"" +
                num(rgb ? std::clamp(opacity, 0.0, 1.0) : 0.0) + "\"/>\n";
    }

    // Overlay shapes.

    std::string paintAttributes(const SvgPaint& p, Rect box) {
        // paint may append gradients to defs, so overlay shapes can use gradient colours too.
        const std::string stroke = paint(p.stroke);
        std::string out = " fill=\"" + paint(p.fill) + "\" stroke=\"" + stroke + "\"";
        if (stroke != "none") {
            out += " stroke-width=\"" + num(p.strokeWidth) + "\"";
            // Only a painted stroke widens the bounds, by half the absolute width; a non-finite
            // width widens nothing.
            const double half = std::isfinite(p.strokeWidth) ? std::fabs(p.strokeWidth) / 2 : 0;
            box = {box.left - half, box.top - half, box.right + half, box.bottom + half};
        }
        out += opacityAttribute(p.opacity);
        include(box);
        return out;
    }

    static std::string opacityAttribute(double opacity) {
        // An opacity that is full or non-finite writes no attribute; a negative opacity is written
        // as 0.
        if (!std::isfinite(opacity) || opacity >= 1.0) {
            return {};
        }
        return " opacity=\"" + num(std::max(opacity, 0.0)) + "\"";
    }

    void draw(const SvgOverlay::Line& l) {
        body += "<line x1=\"" + num(l.from.x) + "\" y1=\"" + num(l.from.y) + "\" x2=\"" +
                num(l.to.x) + "\" y2=\"" + num(l.to.y) + "\"" +
                paintAttributes(l.paint, Rect::fromCorners(l.from, l.to)) + "/>\n";
    }

    void draw(const SvgOverlay::Rectangle& r) {
        body += "<rect x=\"" + num(r.rect.left) + "\" y=\"" + num(r.rect.top) + "\" width=\"" +
                num(r.rect.width()) + "\" height=\"" + num(r.rect.height()) + "\"" +
                paintAttributes(r.paint, r.rect) + "/>\n";
    }

    void draw(const SvgOverlay::Ellipse& e) {
        // Negative radii are made positive, since SVG rejects them, and the bounds use the same
        // absolute radii.
        const double rx = std::fabs(e.radiusX);
        const double ry = std::fabs(e.radiusY);
        body += "<ellipse cx=\"" + num(e.center.x) + "\" cy=\"" + num(e.center.y) + "\" rx=\"" +
                num(rx) + "\" ry=\"" + num(ry) + "\"" +
                paintAttributes(e.paint, Rect{e.center.x - rx, e.center.y - ry, e.center.x + rx,
                                              e.center.y + ry}) +
                "/>\n";
    }

    void draw(const SvgOverlay::Polygon& p) {
        if (p.points.empty()) {
            return;
        }
        // The box starts at the first point and grows to hold each point; an empty list writes
        // nothing.
        Rect box = Rect::fromCorners(p.points[0], p.points[0]);
        std::string list;
        for (Vec2 v : p.points) {
            list += (list.empty() ? "" : " ") + num(v.x) + "," + num(v.y);
            box.include(v);
        }
        // closed picks polygon, which SVG closes by itself, over polyline.
        body += std::string(p.closed ? "<polygon" : "<polyline") + " points=\"" + list + "\"" +
                paintAttributes(p.paint, box) + "/>\n";
    }

    void draw(const SvgOverlay::Text& t) {
        // The viewBox takes in the text too, measured as the annotator measures it: each
        // character about kTextWidthPerSize of the size wide, the size tall above the baseline.
        const double width = kTextWidthPerSize * t.size * static_cast<double>(t.text.size());
        include(Rect{t.at.x, t.at.y - t.size, t.at.x + width, t.at.y});
        body += "<text x=\"" + num(t.at.x) + "\" y=\"" + num(t.at.y) + "\" font-size=\"" +
                num(t.size) + "\" fill=\"" + paint(t.color) + "\"" + opacityAttribute(t.opacity) +
                ">" + escapeXml(t.text) + "</text>\n";
    }

    const Document& doc;
    std::string defs;
    std::string body;
    std::optional<Rect> extent;
    int gradientCount = 0;
};

} // namespace

// Text made safe for XML content and attribute values. Names come from outside: markup
// characters are escaped, and bytes that are not UTF-8 or characters XML forbids become
// U+FFFD, so the file always parses.
std::string escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto decoded = decodeUtf8(text.substr(i));
        // A byte that starts no valid UTF-8 sequence becomes U+FFFD, and decoding resumes at the
        // very next byte, so one bad byte costs one replacement.
        if (!decoded) {
            appendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        const char32_t cp = decoded->codePoint;
        i += decoded->length;
        switch (cp) {
        // Both kinds of quote are escaped, so the result can stand in single- or double-quoted
        // attributes.
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default: {
            // Control characters other than tab, newline and carriage return, along with U+FFFE
            // and U+FFFF, are not allowed in XML and become U+FFFD.
            const bool allowed = cp == '\t' || cp == '\n' || cp == '\r' || cp >= 0x20;
            appendUtf8(out, allowed && cp != 0xFFFE && cp != 0xFFFF ? cp : 0xFFFD);
        }
        }
    }
    return out;
}

bool exportSvg(const Document& doc, const std::filesystem::path& path, std::string& error,
               const SvgOverlay* overlay) {
    // The whole SVG text is built before anything is written; the result and the error come from
    // writeFileAtomically.
    return writeFileAtomically(path, SvgWriter(doc).write(overlay), error);
}

} // namespace host
