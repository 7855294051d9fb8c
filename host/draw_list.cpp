/*
 * Turns recorded annotation draw lists into printable text and into an SVG overlay on the
 * artboard. describe formats one record per line through num and point. annotationTextSize
 * estimates the extent of text from a fixed advance per character and a fixed line height.
 * overlayFromDrawList maps each record's view points through the View. It divides pixel widths and
 * sizes by the zoom to get artboard lengths. Text and image records also go through effectiveSize
 * and kImageSide. A text size of zero or less falls back on the preset's size, both when measuring
 * and when drawing.
 */
#include "host/draw_list.h"

#include "host/bezier.h"
#include "host/view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

namespace {

// Whole numbers print without decimals, others with up to four.
std::string num(double v) {
    // NaN and the infinities all print as "nan" rather than in snprintf's own spellings.
    if (!std::isfinite(v)) {
        return "nan";
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    std::string s = buffer;
    // Trailing zeros are trimmed, so "2.5000" becomes "2.5" and "3.0000" becomes "3.", whose dot
    // the next step drops.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') {
        s.pop_back();
    }
    // A tiny negative such as -0.00001 prints as "-0.0000", trims to "-0", and is shown as "0".
    return s == "-0" ? "0" : s;
}

std::string point(Vec2 p) {
    return "(" + num(p.x) + ", " + num(p.y) + ")";
}

// The text size a font preset gives when no size is set.
double presetSize(std::int32_t preset) noexcept {
    switch (preset) {
    case 2:
        return 11.0;
    case 5:
        return 9.0;
    default:
        return 12.0;
    }
}

double effectiveSize(std::int32_t preset, double size) noexcept {
    // Zero, negative and NaN sizes all fail the test (NaN > 0 is false) and take the preset's
    // size: preset 5 with size 0 gives 9.
    return size > 0.0 ? size : presetSize(preset);
}

// An image drawn without its pixels: a square of this many view pixels.
constexpr double kImageSide = 16.0;
// Each cubic is drawn as a polyline of kCurveSamples + 1 points, so 16 straight pieces.
constexpr int kCurveSamples = 16;

} // namespace

const char* primitiveName(DrawPrimitive primitive) noexcept {
    switch (primitive) {
    case DrawPrimitive::Line:
        return "line";
    case DrawPrimitive::Rectangle:
        return "rectangle";
    case DrawPrimitive::Ellipse:
        return "ellipse";
    case DrawPrimitive::Polygon:
        return "polygon";
    case DrawPrimitive::Curves:
        return "curves";
    case DrawPrimitive::Image:
        return "image";
    case DrawPrimitive::Text:
        return "text";
    }
    // Reached only for values outside the enumerators, such as an integer cast to DrawPrimitive.
    return "unknown";
}

// Fields come in a fixed order. A filled rectangle from (0, 0) to (10, 5) in red gives "rectangle
// filled (0, 0) (10, 5) colour 1 0 0 opacity 1 width 1". Images print no width, and text prints
// font details instead.
std::string describe(const DrawRecord& r) {
    std::string out = primitiveName(r.primitive);
    if (r.primitive == DrawPrimitive::Image) {
        out += " " + std::to_string(r.imageId);
    }
    if (r.primitive == DrawPrimitive::Text) {
        std::string escaped;
        for (const char c : r.text) {
            // Each newline becomes the two characters \n so that the whole record stays on one
            // printed line.
            escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        out += " \"" + escaped + "\"";
    }
    if ((r.primitive == DrawPrimitive::Rectangle || r.primitive == DrawPrimitive::Ellipse) &&
        r.filled) {
        out += " filled";
    }
    for (const Vec2 p : r.points) {
        out += " " + point(p);
    }
    out += " colour " + num(r.color.r) + " " + num(r.color.g) + " " + num(r.color.b) + " opacity " +
           num(r.color.opacity);
    if (r.primitive == DrawPrimitive::Text) {
        // The printed size is the effective one, so a record with size 0 shows its preset's size.
        out += " preset " + std::to_string(r.fontPreset) + " size " +
               num(effectiveSize(r.fontPreset, r.textSize)) + " placement " +
               std::to_string(r.placement);
    } else if (r.primitive != DrawPrimitive::Image) {
        out += " width " + num(r.width);
    }
    return out;
}

Vec2 annotationTextSize(const std::string& text, std::int32_t fontPreset,
                        double textSize) noexcept {
    const double size = effectiveSize(fontPreset, textSize);
    // Lines are one more than the newlines, and longest is the longest run between them. For
    // "ab\ncde" at size 12 there are 2 lines and a run of 3, giving 21.6 by 28.8. Empty text still
    // has one line: 0 by 14.4.
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    return {double(longest) * size * 0.6, double(lines) * size * 1.2};
}

SvgOverlay overlayFromDrawList(const DrawList& list, const View& view) {
    SvgOverlay overlay;
    // View lengths (pen widths, text sizes, the image square) are divided by this so that they
    // keep their on-screen size after mapping to the artboard.
    const double zoom = view.zoom();
    const auto at = [&](Vec2 v) { return view.viewToArtboard(v); };
    for (const DrawRecord& r : list) {
        const Color colour = Color::rgb(r.color.r, r.color.g, r.color.b);
        SvgPaint stroke{colour, Color::none(), r.width / zoom, r.color.opacity};
        // Only rectangles and ellipses use paint. A filled one gets a fill with no stroke, while
        // lines, polygons and curves always use the stroke.
        SvgPaint paint = stroke;
        if (r.filled) {
            paint = SvgPaint{Color::none(), colour, 0.0, r.color.opacity};
        }
        switch (r.primitive) {
        case DrawPrimitive::Line:
            // Records with the wrong number of points are skipped and add nothing to the overlay.
            if (r.points.size() == 2) {
                overlay.primitives.emplace_back(
                    SvgOverlay::Line{at(r.points[0]), at(r.points[1]), stroke});
            }
            break;
        case DrawPrimitive::Rectangle:
            if (r.points.size() == 2) {
                overlay.primitives.emplace_back(SvgOverlay::Rectangle{
                    Rect::fromCorners(at(r.points[0]), at(r.points[1])), paint});
            }
            break;
        case DrawPrimitive::Ellipse:
            if (r.points.size() == 2) {
                const Rect box = Rect::fromCorners(at(r.points[0]), at(r.points[1]));
                // The ellipse is inscribed in the mapped box: its centre, with half the width and
                // half the height as radii.
                overlay.primitives.emplace_back(SvgOverlay::Ellipse{box.center(), box.width() / 2.0,
                                                                    box.height() / 2.0, paint});
            }
            break;
        case DrawPrimitive::Polygon: {
            SvgOverlay::Polygon polygon{{}, true, stroke};
            for (const Vec2 p : r.points) {
                polygon.points.push_back(at(p));
            }
            overlay.primitives.emplace_back(std::move(polygon));
            break;
        }
        case DrawPrimitive::Curves:
            // Points are read in groups of four, and leftovers are ignored. With 10 points, curves
            // 0–3 and 4–7 are drawn and points 8 and 9 are dropped.
            for (std::size_t i = 0; i + 3 < r.points.size(); i += 4) {
                const Cubic c{at(r.points[i]), at(r.points[i + 1]), at(r.points[i + 2]),
                              at(r.points[i + 3])};
                SvgOverlay::Polygon polyline{{}, false, stroke};
                for (int k = 0; k <= kCurveSamples; ++k) {
                    // Samples run from t = 0 to t = 1 inclusive, in already-mapped artboard
                    // coordinates.
                    polyline.points.push_back(pointAt(c, double(k) / kCurveSamples));
                }
                overlay.primitives.emplace_back(std::move(polyline));
            }
            break;
        case DrawPrimitive::Image:
            if (r.points.size() == 1) {
                const Vec2 corner = at(r.points[0]);
                // At zoom 2 the 16-pixel square is 8 artboard points on a side.
                const double side = kImageSide / zoom;
                overlay.primitives.emplace_back(SvgOverlay::Rectangle{
                    Rect{corner.x, corner.y, corner.x + side, corner.y + side},
                    SvgPaint{colour, Color::none(), 1.0 / zoom, r.color.opacity}});
                overlay.primitives.emplace_back(
                    SvgOverlay::Text{{corner.x, corner.y + side + 6.0 / zoom},
                                     std::to_string(r.imageId),
                                     6.0 / zoom,
                                     colour,
                                     r.color.opacity});
            }
            break;
        case DrawPrimitive::Text:
            if (r.points.size() == 1) {
                // The anchor is the text's top left; SVG places a baseline.
                const double size = effectiveSize(r.fontPreset, r.textSize);
                // The baseline offset is added in view pixels before mapping, so that it scales
                // with the view like the anchor does.
                Vec2 baseline = r.points[0] + Vec2{0.0, size};
                std::size_t start = 0;
                // The loop runs while start <= size so that a final segment, even an empty one, is
                // reached. For "a\n\nb", "a" and "b" are emitted on the first and third baselines
                // and the empty line only advances the baseline. The loop ends once start passes
                // the end.
                while (start <= r.text.size()) {
                    const std::size_t end = std::min(r.text.find('\n', start), r.text.size());
                    if (end > start) {
                        overlay.primitives.emplace_back(
                            SvgOverlay::Text{at(baseline), r.text.substr(start, end - start),
                                             size / zoom, colour, r.color.opacity});
                    }
                    // The line step of 1.2 times the size matches the line height that
                    // annotationTextSize uses.
                    baseline.y += size * 1.2;
                    start = end + 1;
                }
            }
            break;
        }
    }
    return overlay;
}

} // namespace host
