/*
 * Renders one window of the window model as a standalone SVG string. windowSvg draws the window's
 * background and then walks its widget ids in list order, skipping ids without a record and hidden
 * widgets. drawWidget emits one group per widget and fades it when the widget is disabled. Small
 * helpers format numbers, colours, text and rectangles, and all text goes through escapeXml. A
 * custom widget replays its recorded draw calls inside a translated group, so its points stay
 * relative to the widget; because SVG paints in document order, later widgets cover earlier ones.
 */
#include "host/window_svg.h"

#include "host/svg_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace host {

namespace {

// Keeps up to six significant digits, and NaN or infinity becomes 0 so the attribute still parses:
// 12.0 gives "12" and 1.0/3 gives "0.333333".
std::string num(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", std::isfinite(value) ? value : 0.0);
    return buffer;
}

// Each channel is clamped to 0..1, then scaled and rounded: 0.5 gives lround(127.5) = 128, -2
// gives 0 and 1.7 gives 255.
std::string rgb(double r, double g, double b) {
    const auto channel = [](double v) {
        return std::to_string(static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)));
    };
    return "rgb(" + channel(r) + "," + channel(g) + "," + channel(b) + ")";
}

constexpr const char* kFont = "font-family=\"sans-serif\"";

// Only content is escaped. anchor and extra are written raw, so extra must be empty or a complete
// attribute that starts with a space.
void text(std::ostringstream& out, double x, double y, std::string_view content,
          const char* anchor = "start", const char* extra = "", double size = 10.0) {
    out << "<text x=\"" << num(x) << "\" y=\"" << num(y) << "\" " << kFont << " font-size=\""
        << num(size) << "\" text-anchor=\"" << anchor << "\"" << extra << ">" << escapeXml(content)
        << "</text>\n";
}

// Every rectangle gets the same 0.75 stroke width; a fill or stroke of "none" leaves that part
// undrawn.
void rect(std::ostringstream& out, const UiFrame& f, const char* fill, const char* stroke,
          double radius = 0.0) {
    out << "<rect x=\"" << num(f.x) << "\" y=\"" << num(f.y) << "\" width=\"" << num(f.width)
        << "\" height=\"" << num(f.height) << "\" rx=\"" << num(radius) << "\" fill=\"" << fill
        << "\" stroke=\"" << stroke << "\" stroke-width=\"0.75\"/>\n";
}

// An image is an opaque id: a framed placeholder with the id in it.
void imagePlaceholder(std::ostringstream& out, const UiFrame& f, int id) {
    rect(out, f, "#dfe6ef", "#6b7c93", 2.0);
    text(out, f.x + f.width / 2.0, f.y + f.height / 2.0 + 3.0, std::to_string(id), "middle", "",
         7.0);
}

constexpr double kLabelLineHeight = 12.0;
// The width of one character of the 10-point text, on average.
constexpr double kCharWidth = 5.5;

// line broken at blanks into pieces that fit width; a word longer than width stands alone.
std::vector<std::string> wrapped(const std::string& line, double width) {
    // The number of characters that fit on a line, at least 1: a width of 60 gives floor(60 / 5.5)
    // = 10.
    const auto fits = static_cast<std::size_t>(std::max(1.0, std::floor(width / kCharWidth)));
    std::vector<std::string> out;
    std::istringstream words(line);
    std::string current;
    for (std::string word; words >> word;) {
        // A piece is flushed only when it is non-empty, so an overlong word is never preceded by
        // an empty piece. With 10 characters, "alpha beta gamma" gives "alpha beta" (5 + 1 + 4 =
        // 10 fits), then "gamma".
        if (!current.empty() && current.size() + 1 + word.size() > fits) {
            out.push_back(current);
            current.clear();
        }
        current += (current.empty() ? "" : " ") + word;
    }
    // The last piece is always pushed, so a blank line still yields one empty piece and keeps its
    // line of height.
    out.push_back(current);
    return out;
}

// 20 anchors the text at its middle and 30 at its end; any other value, including the default 10,
// anchors at the start.
const char* anchorOf(int justification) {
    return justification == 20 ? "middle" : justification == 30 ? "end" : "start";
}

// The inset applies to the start and end positions only; centred text ignores it.
double anchorX(const UiFrame& f, int justification, double inset) {
    return justification == 20   ? f.x + f.width / 2.0
           : justification == 30 ? f.x + f.width - inset
                                 : f.x + inset;
}

// The group's translate makes the call points relative to the widget frame. Colour and opacity
// start as opaque black and carry from call to call.
void customDrawing(std::ostringstream& out, const WidgetRecord& w) {
    out << "<g transform=\"translate(" << num(w.frame.x) << " " << num(w.frame.y) << ")\">\n";
    std::string colour = "rgb(0,0,0)";
    double opacity = 1.0;
    for (const UiDrawCall& call : w.drawing) {
        // Closes the previous attribute's quote and appends the current opacity. It is rebuilt for
        // each call, so a Color call affects only the calls after it.
        const std::string paint = "\" opacity=\"" + num(opacity) + "\"";
        switch (call.kind) {
        // A Color call only updates the running state and draws nothing.
        case UiDrawCall::Kind::Color:
            colour = rgb(call.r, call.g, call.b);
            opacity = call.opacity;
            break;
        case UiDrawCall::Kind::Line:
            // Line and Rect read the first two points, so their calls must carry at least two.
            out << "<line x1=\"" << num(call.points[0].x) << "\" y1=\"" << num(call.points[0].y)
                << "\" x2=\"" << num(call.points[1].x) << "\" y2=\"" << num(call.points[1].y)
                << "\" stroke=\"" << colour << paint << "/>\n";
            break;
        case UiDrawCall::Kind::Rect:
            // Two corners become a size: (2,3) to (12,8) gives width 10 and height 5.
            out << "<rect x=\"" << num(call.points[0].x) << "\" y=\"" << num(call.points[0].y)
                << "\" width=\"" << num(call.points[1].x - call.points[0].x) << "\" height=\""
                << num(call.points[1].y - call.points[0].y) << "\" fill=\""
                << (call.filled ? colour : "none") << "\" stroke=\"" << colour << paint << "/>\n";
            break;
        case UiDrawCall::Kind::Polygon: {
            out << "<polygon points=\"";
            for (const Vec2 p : call.points) {
                out << num(p.x) << ',' << num(p.y) << ' ';
            }
            out << "\" fill=\"" << (call.filled ? colour : "none") << "\" stroke=\"" << colour
                << paint << "/>\n";
            break;
        }
        case UiDrawCall::Kind::Image:
            // The placeholder sits at the call's first point but takes the whole widget's size.
            imagePlaceholder(
                out, UiFrame{call.points[0].x, call.points[0].y, w.frame.width, w.frame.height},
                call.imageId);
            break;
        case UiDrawCall::Kind::InterfaceFill:
            // Covers the whole widget with a fixed grey, whatever the current colour is.
            rect(out, UiFrame{0.0, 0.0, w.frame.width, w.frame.height}, "#e8e8e8", "none");
            break;
        }
    }
    out << "</g>\n";
}

void drawWidget(std::ostringstream& out, WindowModel& model, const WidgetRecord& w) {
    const UiFrame& f = w.frame;
    // The model is passed in so a text field can check whether it holds the keyboard focus.
    out << "<g" << (w.enabled ? "" : " opacity=\"0.45\"") << ">\n";
    switch (w.kind) {
    case WidgetKind::Label: {
        // Each line of a multi-line label stands 12 points below the one before; a label
        // framed for more than one line wraps its lines at word breaks to its width.
        std::istringstream lines(w.text);
        // The first baseline sits 11 points below the frame's top.
        double y = f.y + 11.0;
        // A label wraps only when its frame is at least 24 points tall. A 20-point label draws
        // each newline-separated line whole, however wide.
        const bool wraps = f.height >= 2.0 * kLabelLineHeight;
        for (std::string line; std::getline(lines, line);) {
            for (const std::string& shown : wraps ? wrapped(line, f.width) : std::vector{line}) {
                text(out, anchorX(f, w.justification, 0.0), y, shown, anchorOf(w.justification),
                     w.italic ? " font-style=\"italic\"" : (w.bold ? " font-weight=\"bold\"" : ""));
                y += kLabelLineHeight;
            }
        }
        break;
    }
    case WidgetKind::ImageLabel:
    case WidgetKind::ImageButton:
        // An image label draws only while imageState is set, while an image button always draws.
        // Either uses id 0 when it has no images.
        if (w.kind == WidgetKind::ImageButton || w.imageState) {
            imagePlaceholder(out, f, w.images.empty() ? 0 : w.images.front());
        }
        break;
    case WidgetKind::TextField:
        // The focused field gets a blue border, and every other field a grey one.
        rect(out, f, "white", model.focus == w.id ? "#3b7dd8" : "#888888");
        text(out, anchorX(f, w.justification, 3.0), f.y + f.height / 2.0 + 3.5, w.text,
             anchorOf(w.justification));
        break;
    case WidgetKind::Button:
        rect(out, f, "#f4f4f4", "#777777", 3.0);
        text(out, f.x + f.width / 2.0, f.y + f.height / 2.0 + 3.5, w.text, "middle");
        break;
    case WidgetKind::Checkbox:
    case WidgetKind::RadioButton: {
        const double cy = f.y + f.height / 2.0;
        if (w.kind == WidgetKind::Checkbox) {
            rect(out, UiFrame{f.x + 1.0, cy - 5.0, 10.0, 10.0}, "white", "#666666");
            // State 1 draws a check mark and state 2 draws a dash for mixed; any other state
            // leaves the box empty.
            if (w.state == 1) {
                out << "<polyline points=\"" << num(f.x + 3) << ',' << num(cy) << ' '
                    << num(f.x + 5.5) << ',' << num(cy + 3) << ' ' << num(f.x + 9.5) << ','
                    << num(cy - 3.5)
                    << "\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
            } else if (w.state == 2) {
                out << "<line x1=\"" << num(f.x + 3) << "\" y1=\"" << num(cy) << "\" x2=\""
                    << num(f.x + 9) << "\" y2=\"" << num(cy) << "\" stroke=\"black\"/>\n";
            }
        } else {
            out << "<circle cx=\"" << num(f.x + 6) << "\" cy=\"" << num(cy)
                << "\" r=\"5\" fill=\"white\" stroke=\"#666666\"/>\n";
            if (w.state == 1) {
                out << "<circle cx=\"" << num(f.x + 6) << "\" cy=\"" << num(cy)
                    << "\" r=\"2.5\" fill=\"black\"/>\n";
            }
        }
        // The caption starts 15 points right of the frame, past the box or circle.
        text(out, f.x + 15.0, cy + 3.5, w.text);
        break;
    }
    case WidgetKind::Box:
        rect(out, f, "none", "#9a9a9a", 2.0);
        if (!w.text.empty()) {
            // The title sits on the frame's top edge, over a patch of the window colour.
            const double width = kCharWidth * static_cast<double>(w.text.size()) + 4.0;
            rect(out, UiFrame{f.x + 6.0, f.y - 5.0, width, 9.0}, "#ececec", "none");
            text(out, f.x + 8.0, f.y + 3.0, w.text, "start", "", 9.0);
        }
        break;
    case WidgetKind::Divider:
        out << "<line x1=\"" << num(f.x) << "\" y1=\"" << num(f.y) << "\" x2=\""
            << num(f.x + f.width) << "\" y2=\"" << num(f.y) << "\" stroke=\"#9a9a9a\"/>\n";
        break;
    case WidgetKind::ColorWell:
        rect(out, f, rgb(w.red, w.green, w.blue).c_str(), "#555555");
        break;
    case WidgetKind::Slider: {
        const double cy = f.y + f.height / 2.0;
        out << "<line x1=\"" << num(f.x + 4) << "\" y1=\"" << num(cy) << "\" x2=\""
            << num(f.x + f.width - 4) << "\" y2=\"" << num(cy) << "\" stroke=\"#777777\"/>\n";
        // The thumb travels a track inset by 4 points at each end, and w.value is used as is. For
        // x 10, width 108 and value 0.5, cx = 10 + 4 + 100 × 0.5 = 64.
        out << "<circle cx=\"" << num(f.x + 4 + (f.width - 8) * w.value) << "\" cy=\"" << num(cy)
            << "\" r=\"5\" fill=\"white\" stroke=\"#444444\"/>\n";
        break;
    }
    case WidgetKind::TextView:
    case WidgetKind::WebView:
    case WidgetKind::ListView: {
        rect(out, f, "white", "#888888");
        std::vector<std::string> lines;
        if (w.kind == WidgetKind::ListView) {
            for (const UiEntry& e : w.entries) {
                lines.push_back(e.text);
            }
        } else {
            std::istringstream in(w.text);
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
        }
        // A line is drawn only while its 12-point row ends inside the frame. A height of 40 shows
        // three lines (12, 24 and 36 < 40), and the rest are cut.
        for (std::size_t i = 0; i < lines.size() && 12.0 * (i + 1) < f.height; ++i) {
            // Only a list view highlights its current row; a web view's currentIndex marks no row.
            if (static_cast<int>(i) == w.currentIndex && w.kind == WidgetKind::ListView) {
                rect(out, UiFrame{f.x + 1, f.y + 2 + 12.0 * i, f.width - 2, 12.0}, "#cfe0f7",
                     "none");
            }
            text(out, f.x + 3.0, f.y + 11.0 + 12.0 * static_cast<double>(i), lines[i]);
        }
        break;
    }
    case WidgetKind::PopupMenu: {
        rect(out, f, "#f8f8f8", "#777777", 3.0);
        // The current entry's text appears only when its index is in range and no blank
        // placeholder is set; otherwise the popup shows empty.
        const bool shown = !w.blankPlaceholder && w.currentIndex >= 0 &&
                           static_cast<std::size_t>(w.currentIndex) < w.entries.size();
        text(out, f.x + 5.0, f.y + f.height / 2.0 + 3.5,
             shown ? w.entries[static_cast<std::size_t>(w.currentIndex)].text : std::string());
        const double ax = f.x + f.width - 10.0;
        const double ay = f.y + f.height / 2.0;
        out << "<polygon points=\"" << num(ax - 3.5) << ',' << num(ay - 2) << ' ' << num(ax + 3.5)
            << ',' << num(ay - 2) << ' ' << num(ax) << ',' << num(ay + 2.5)
            << "\" fill=\"#444444\"/>\n";
        break;
    }
    case WidgetKind::CustomWidget:
        customDrawing(out, w);
        break;
    }
    out << "</g>\n";
}

} // namespace

// The viewBox matches the width and height, so one user unit is one point.
std::string windowSvg(WindowModel& model, const WindowRecord& window) {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(window.width)
        << "\" height=\"" << num(window.height) << "\" viewBox=\"0 0 " << num(window.width) << ' '
        << num(window.height) << "\">\n";
    out << "<title>" << escapeXml(window.title) << "</title>\n";
    rect(out, UiFrame{0.0, 0.0, window.width, window.height}, "#ececec", "#555555");
    // The order of window.widgets is the paint order.
    for (const std::uint64_t id : window.widgets) {
        const WidgetRecord* w = model.widget(id);
        if (w != nullptr && w->visible) {
            drawWidget(out, model, *w);
        }
    }
    out << "</svg>\n";
    return out.str();
}

} // namespace host
