/*
 * Turns one snapshot of tool state into an ordered list of draw primitives in view coordinates,
 * without calling the kit's drawing functions itself. A local Painter copies the kit's drawing
 * model: helpers set its current colour or width, and each item added records the values in force
 * at that moment. Several helpers save and restore the colour they change, but width changes carry
 * over to the helpers that run after them. annotationContent runs the helpers in a fixed order,
 * which is also the drawing order, so later items paint over earlier ones. It reports which
 * one-shot inputs were actually drawn so the caller knows which of them to clear.
 */
#include "tools/annotation_content.h"

#include "projection/numeric_entry.h"
#include "projection/text_pieces.h"

#include <algorithm>
#include <cmath>

namespace kyn {

using hdi::core::Angle;
using hdi::core::Color;
using hdi::core::Point;
using hdi::core::Rect;

namespace {

// Base colours; the feedback helpers make translucent variants of them with withOpacity.
constexpr Color kRed{1.0, 0.0, 0.0, 1.0};
constexpr Color kGreen{0.0, 1.0, 0.0, 1.0};
constexpr Color kBlue{0.0, 0.0, 1.0, 1.0};
constexpr Color kGrey{0.5, 0.5, 0.5, 1.0};
constexpr Color kBlack{0.0, 0.0, 0.0, 1.0};
constexpr Color kWhite{1.0, 1.0, 1.0, 1.0};
constexpr Color kPanelGrey{0.85, 0.85, 0.85, 1.0};
constexpr Color kLightGrey{0.75, 0.75, 0.75, 1.0};

// Font presets of the kit: 0 the panel text, 2 the letters and zone names, 5 beside the cursor.
constexpr std::int32_t kPanelFont = 0;
constexpr std::int32_t kLabelFont = 2;
constexpr std::int32_t kCursorFont = 5;
// Text beside the cursor is drawn at size 9; panel text and labels pass 0, which keeps the
// preset's own size.
constexpr double kCursorTextSize = 9.0;

// The help box at the top of the view: 320 wide, 20 below the top, rows 16 apart.
constexpr double kHelpBoxWidth = 320.0;
constexpr double kHelpBoxTop = 20.0;
constexpr double kHelpRow = 16.0;
// The option letter box sits flush against the help box's left edge and shares its top.
constexpr double kLetterBoxWidth = 36.0;
constexpr double kLetterBoxHeight = 112.0;

// The plane indicator image is drawn at 40% opacity of whatever colour is current.
constexpr double kPlaneIndicatorOpacity = 0.4;
// Shifts an anchor marker image's top left 7 pixels left of and above its point.
constexpr double kMarkerOffset = -7.0;
// Common point images are shifted 21 pixels left and up from their point.
constexpr double kCommonPointOffset = -21.0;
// Each zone gets an outer outline grown 3 pixels per side, and that grown box is also the hover
// area.
constexpr double kZoneGrow = 3.0;
// The circle at the arc tool's centre.
constexpr double kArcCenterSize = 6.0;
constexpr double kZoneHandleSize = 8.0;

// Copies the colour and replaces only its opacity.
Color withOpacity(Color c, double opacity) noexcept {
    c.opacity = opacity;
    return c;
}

// Builds the list with the kit's drawing state: a current colour and line width that each
// primitive takes when it is added.
class Painter {
public:
    Painter(Color startColour, double startWidth)
        : colour(startColour)
        , width(startWidth) {}

    // The colour and width that the next added item takes; helpers assign them directly.
    Color colour;
    double width;
    std::vector<DrawItem> items;

    void line(Point p, Point q) { add(DrawKind::Line, false, {p, q}); }
    // Stored as the top left and bottom right corners; drawItem rebuilds the Rect from these two
    // points.
    void rect(const Rect& r, bool filled) {
        add(DrawKind::Rectangle, filled, {r.origin, {r.right(), r.bottom()}});
    }
    void ellipse(const Rect& r, bool filled) {
        add(DrawKind::Ellipse, filled, {r.origin, {r.right(), r.bottom()}});
    }
    // Polygons are always added unfilled.
    void polygon(std::vector<Point> points) { add(DrawKind::Polygon, false, std::move(points)); }
    /// The line from p to q with cutP pixels cut off at p and cutQ at q; nothing when the cuts
    /// meet.
    void trimmedLine(Point p, Point q, double cutP, double cutQ) {
        // Example: p (0,0), q (20,0), cuts 8 and 4 give a line from (8,0) to (16,0).
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        // A line no longer than the two cuts together draws nothing, and with non-negative cuts
        // this also keeps a zero length out of the division below.
        if (length <= cutP + cutQ) {
            return;
        }
        const Point unit{(q.x - p.x) / length, (q.y - p.y) / length};
        line({p.x + unit.x * cutP, p.y + unit.y * cutP},
             {q.x - unit.x * cutQ, q.y - unit.y * cutQ});
    }
    void curves(std::vector<hdi::core::SegPoint> points) {
        // A curves item carries no points; its shape lives only in segPoints, set on the item just
        // added.
        add(DrawKind::Curves, false, {});
        items.back().segPoints = std::move(points);
    }
    void image(std::int32_t id, Point topLeft) {
        add(DrawKind::Image, false, {topLeft});
        items.back().imageId = id;
    }
    void text(std::string s, Point at, std::int32_t font, double size) {
        add(DrawKind::Text, false, {at});
        items.back().text = std::move(s);
        items.back().fontPreset = font;
        items.back().textSize = size;
    }

private:
    // Snapshots the current colour and width, so a later change does not alter items already
    // added.
    void add(DrawKind kind, bool filled, std::vector<Point> points) {
        DrawItem item;
        item.kind = kind;
        item.color = colour;
        item.width = width;
        item.filled = filled;
        item.points = std::move(points);
        items.push_back(std::move(item));
    }
};

// The colour of the 8-point and 4- or 6-point feedback by plane group; codes outside 1 to 9
// are grey.
Color groupColour(std::int32_t plane, double red, double blue, double green, double grey) {
    // Example: plane 5 with opacities (0.2, 0.2, 0.6, 0.2) gives blue at 0.2. The opacity
    // arguments are ordered red, blue, green, grey.
    if (plane >= 1 && plane <= 3) {
        return withOpacity(kRed, red);
    }
    if (plane >= 4 && plane <= 6) {
        return withOpacity(kBlue, blue);
    }
    if (plane >= 7 && plane <= 9) {
        return withOpacity(kGreen, green);
    }
    return withOpacity(kGrey, grey);
}

void drawCommonPoints(Painter& painter, const AnnotationInput& in) {
    if (!in.showCommonPoints) {
        return;
    }
    // The image id depends only on the view index, so this order only decides which marker paints
    // over another.
    constexpr std::array<ViewIndex, kViewCount> order = {
        ViewIndex::Axonometric, ViewIndex::Left,       ViewIndex::Right,      ViewIndex::TopLeft,
        ViewIndex::TopRight,    ViewIndex::BottomLeft, ViewIndex::BottomRight};
    for (const ViewIndex view : order) {
        const auto index = static_cast<std::int32_t>(view);
        const std::optional<Point>& p = in.commonPoints[static_cast<std::size_t>(index)];
        if (p) {
            painter.image(kCommonPointImageBase + index,
                          *p + Point{kCommonPointOffset, kCommonPointOffset});
        }
    }
}

void drawHelpText(Painter& painter, const AnnotationInput& in) {
    // Help text is drawn only when it is enabled and the current tool is one of the own tools.
    if (!in.useHelpText || !in.ownTool) {
        return;
    }
    const std::string text = combinedHelpText(in.annotationText, in.helpText);
    // With an empty combined text, the letters are not drawn either.
    if (text.empty()) {
        return;
    }
    const std::string& letters = in.letters;
    // Without the panel, the text sits 8 pixels right of and below the cursor, and the letters
    // column starts one "M" width plus 8 pixels left of it.
    if (!in.useHelpTextPanel) {
        painter.colour = in.helpTextColor;
        painter.text(text, in.cursor + Point{8.0, 8.0}, kCursorFont, kCursorTextSize);
        const std::string column = trimNewlines(letters);
        if (!column.empty()) {
            painter.text(column, in.cursor + Point{-(in.letterWidth + 8.0), 8.0}, kCursorFont,
                         kCursorTextSize);
        }
        return;
    }
    const std::vector<std::string> lines = splitString(text, '\n');
    const double n = static_cast<double>(lines.size());
    // The panel is centred on the view horizontally and starts 20 pixels below its top; its height
    // is (n + 2) * 16 - 8, so 3 lines give 72.
    const Point top{in.viewBounds.left() + in.viewBounds.size.width / 2.0, in.viewBounds.top()};
    const Rect box{{top.x - kHelpBoxWidth / 2.0, top.y + kHelpBoxTop},
                   {kHelpBoxWidth, (n + 2.0) * kHelpRow - 8.0}};
    painter.colour = kPanelGrey;
    painter.rect(box, true);
    painter.colour = kBlack;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Rows start 16 pixels in from the box's left and 11 below its top, then go down 16 pixels
        // per row; size 0 keeps the panel font's size.
        painter.text(lines[i], box.origin + Point{16.0, 11.0 + kHelpRow * static_cast<double>(i)},
                     kPanelFont, 0.0);
    }
    if (letters.empty()) {
        return;
    }
    const Rect letterBox{{box.left() - kLetterBoxWidth, box.top()},
                         {kLetterBoxWidth, kLetterBoxHeight}};
    painter.colour = kWhite;
    painter.rect(letterBox, true);
    std::string column = letters;
    // letters was checked as non-empty above, so back() is valid; only one trailing newline is
    // removed.
    if (column.back() == '\n') {
        column.pop_back();
    }
    painter.colour = in.helpTextColor;
    painter.text(column, letterBox.origin + Point{12.0, 13.0}, kLabelFont, 0.0);
}

void drawPlaneIndicator(Painter& painter, const AnnotationInput& in) {
    // Only positive image ids are drawn, 16 pixels right of and 32 above the cursor; the colour is
    // restored afterwards.
    if (in.planeIndicatorImage > 0) {
        const Color saved = painter.colour;
        painter.colour = withOpacity(saved, kPlaneIndicatorOpacity);
        painter.image(in.planeIndicatorImage, in.cursor + Point{16.0, -32.0});
        painter.colour = saved;
    }
    if (in.anchorPoint) {
        painter.image(annoAnchorPt, *in.anchorPoint + Point{kMarkerOffset, kMarkerOffset});
    }
}

bool drawOverlay(Painter& painter, const AnnotationInput& in) {
    const std::vector<Point>& p = in.overlayPoints;
    const Color saved = painter.colour;
    // The point count alone selects the shape. Any other count, including zero, draws nothing and
    // returns false, so the caller keeps the points.
    switch (p.size()) {
    // 48 points: a faint outline of all of them, then two lines joining points 24 apart. The width
    // set here is not restored.
    case 48:
        painter.colour = withOpacity(kGrey, 0.1);
        painter.width = 1.0;
        painter.polygon(p);
        // Only the exact codes 1, 4 and 7 get a colour here, unlike groupColour, which goes by
        // group.
        switch (in.currentPlane) {
        case 1:
            painter.colour = withOpacity(kRed, 0.2);
            break;
        case 4:
            painter.colour = withOpacity(kBlue, 0.2);
            break;
        case 7:
            painter.colour = withOpacity(kGreen, 0.6);
            break;
        default:
            painter.colour = withOpacity(kGrey, 0.2);
            break;
        }
        painter.line(p[0], p[24]);
        painter.line(p[12], p[36]);
        break;
    // 8 points form four separate segments: (0,1), (2,3), (4,5), (6,7).
    case 8:
        painter.colour = groupColour(in.currentPlane, 0.2, 0.2, 0.6, 0.2);
        for (std::size_t i = 0; i < 8; i += 2) {
            painter.line(p[i], p[i + 1]);
        }
        break;
    // 4 points form two crossing lines, p0 to p2 and p1 to p3.
    case 4:
        painter.colour = groupColour(in.currentPlane, 0.7, 0.5, 1.0, 0.5);
        painter.line(p[0], p[2]);
        painter.line(p[1], p[3]);
        break;
    case 6:
        painter.colour = groupColour(in.currentPlane, 0.7, 0.5, 1.0, 0.5);
        for (std::size_t i = 0; i < 6; i += 2) {
            painter.line(p[i], p[i + 1]);
        }
        break;
    // 2 points: one half-opaque blue line, whatever the plane.
    case 2:
        painter.colour = withOpacity(kBlue, 0.5);
        painter.line(p[0], p[1]);
        break;
    default:
        return false;
    }
    painter.colour = saved;
    return true;
}

bool drawArcCenter(Painter& painter, const AnnotationInput& in) {
    if (!in.arcCenter) {
        return false;
    }
    const Color saved = painter.colour;
    painter.colour = groupColour(in.currentPlane, 0.7, 0.5, 1.0, 0.5);
    // An unfilled circle 6 pixels across, centred on the arc centre.
    painter.ellipse(markerRect(*in.arcCenter, kArcCenterSize), false);
    painter.colour = saved;
    return true;
}

void drawObjectMarkers(Painter& painter, const AnnotationInput& in) {
    if (!in.objectMarkers) {
        return;
    }
    const Color saved = painter.colour;
    struct AxisStyle {
        Color colour;
        double trimAtAnchor;
    };
    // Per axis index: colour and the trim at the line's middle point, which is where the anchor
    // image goes.
    const AxisStyle styles[] = {{withOpacity(kBlue, 0.5), 8.0},
                                {Color{0.0, 0.75, 0.25, 1.0}, 4.0},
                                {withOpacity(kRed, 0.7), 4.0}};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const std::vector<Point>& line = in.objectMarkers->lines[axis];
        if (line.size() != 3) {
            continue;
        }
        painter.colour = styles[axis].colour;
        // The first part is trimmed 8 pixels at its outer end and the style's amount at the
        // anchor, so neither end runs into a marker image; the second part runs untrimmed from the
        // anchor.
        painter.trimmedLine(line[0], line[1], 8.0, styles[axis].trimAtAnchor);
        painter.line(line[1], line[2]);
        if (!in.objectMarkers->ellipses[axis].empty()) {
            painter.curves(in.objectMarkers->ellipses[axis]);
        }
        painter.image(annoAnchorPt, line[1] + Point{kMarkerOffset, kMarkerOffset});
        // Only the first axis whose line holds exactly three points is drawn; later axes are
        // skipped.
        break;
    }
    const std::vector<Point>& path = in.objectPathPoints;
    // Each move of the object's anchor is drawn as an orange segment trimmed 8 at its start and 4
    // at its end, so a single point draws nothing and segments of 12 pixels or less vanish.
    if (path.size() > 1) {
        painter.colour = Color{1.0, 165.0 / 255.0, 0.0, 0.7};
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            painter.trimmedLine(path[i], path[i + 1], 8.0, 4.0);
        }
    }
    painter.colour = saved;
}

void drawCrosshair(Painter& painter, const AnnotationInput& in) {
    if (!in.useXhairCursor || in.dragged || in.scaleOrRotateTool) {
        return;
    }
    const Color saved = painter.colour;
    painter.colour = withOpacity(kBlue, 0.2);
    painter.width = 1.0;
    // Each axis line runs this far from the cursor in both directions, so it is twice the screen
    // width long.
    const double length = std::floor(in.screenWidth);
    const auto axisLine = [&](Angle a) {
        painter.line(in.cursor.movedPolar(length, a),
                     in.cursor.movedPolar(length, a + Angle::pi()));
    };
    // Over the axonometric view, or over no view, the crosshair follows the projection's three
    // axes; over the flat views it shows horizontal and vertical.
    if (in.hitView == static_cast<std::int32_t>(HitView::Axonometric) ||
        in.hitView == static_cast<std::int32_t>(HitView::None)) {
        axisLine(in.xAxisAngle);
        axisLine(in.yAxisAngle);
        axisLine(in.zAxisAngle);
    } else {
        axisLine(Angle::zero());
        axisLine(Angle::fromDegrees(90.0));
    }
    painter.colour = saved;
}

bool drawTangentMarkers(Painter& painter, const AnnotationInput& in) {
    // Returning false when nothing is drawn keeps the caller from clearing markers that were never
    // shown.
    if (!in.tangentTool || in.tangentMarkers.empty()) {
        return false;
    }
    const Color saved = painter.colour;
    for (const TangentMarkerView& marker : in.tangentMarkers) {
        painter.colour = marker.color;
        const Rect r = markerRect(marker.point, marker.size);
        if (marker.kind == 0) {
            painter.ellipse(r, marker.filled);
        } else {
            painter.rect(r, marker.filled);
        }
    }
    painter.colour = saved;
    return true;
}

bool overlaps(const ZoneBox& zone, const Rect& view) noexcept {
    // Edges are inclusive, so a zone that just touches the view counts as overlapping.
    return zone.left <= view.right() && zone.right >= view.left() && zone.top <= view.bottom() &&
           zone.bottom >= view.top();
}

void drawRectHandles(Painter& painter, const Rect& r, Color colour, double size) {
    const double midX = r.left() + r.size.width / 2.0;
    const double midY = r.top() + r.size.height / 2.0;
    // The eight handles are the corners and the edge midpoints, clockwise from the top left.
    const std::array<Point, 8> handles = {Point{r.left(), r.top()},     Point{midX, r.top()},
                                          Point{r.right(), r.top()},    Point{r.right(), midY},
                                          Point{r.right(), r.bottom()}, Point{midX, r.bottom()},
                                          Point{r.left(), r.bottom()},  Point{r.left(), midY}};
    // White filled discs go down first so that each outline drawn next sits over a clean disc; the
    // width of 2 carries over.
    painter.colour = kWhite;
    for (const Point p : handles) {
        painter.ellipse(markerRect(p, size), true);
    }
    painter.colour = colour;
    painter.width = 2.0;
    for (const Point p : handles) {
        painter.ellipse(markerRect(p, size), false);
    }
}

bool drawZones(Painter& painter, const AnnotationInput& in) {
    if (!in.zoneTool) {
        return false;
    }
    const Color hover = withOpacity(kBlue, 0.5);
    // The zone index is its view index, which also picks its label.
    for (std::size_t i = 0; i < in.zones.size(); ++i) {
        const ZoneBox& zone = in.zones[i];
        if (zone.empty || !overlaps(zone, in.viewBounds)) {
            continue;
        }
        const Rect r{{zone.left, zone.top}, {zone.right - zone.left, zone.bottom - zone.top}};
        painter.colour = kLightGrey;
        painter.text(std::string(zoneLabel(static_cast<std::int32_t>(i))),
                     r.origin + Point{-4.0, -22.0}, kLabelFont, 0.0);
        // A negative inset grows the rectangle by 3 on each side, so the cursor counts as hovering
        // slightly outside the zone too.
        const Rect grown = r.inset(-kZoneGrow, -kZoneGrow);
        const bool hovered = grown.contains(in.cursor);
        painter.colour = hovered ? hover : kLightGrey;
        painter.width = 3.0;
        painter.rect(r, false);
        painter.colour = kLightGrey;
        painter.width = 1.0;
        painter.rect(grown, false);
        if (hovered) {
            drawRectHandles(painter, r, hover, kZoneHandleSize);
        }
    }
    // True whenever the zone tool is current, even if every zone was skipped.
    return true;
}

} // namespace

Rect markerRect(Point p, double size) noexcept {
    // Example: p (10,10) with size 6 gives origin (7,7) and size 6 by 6.
    return {{p.x - size / 2.0, p.y - size / 2.0}, {size, size}};
}

std::string_view zoneLabel(std::int32_t viewIndex) noexcept {
    constexpr std::array<std::string_view, kViewCount> names = {
        "Axonometric view", "Top (from left) view",    "Top (from right) view",   "Left view",
        "Right view",       "Bottom (from left) view", "Bottom (from right) view"};
    // An index outside 0 to 6 yields an empty view.
    if (viewIndex < 0 || viewIndex >= kViewCount) {
        return {};
    }
    return names[static_cast<std::size_t>(viewIndex)];
}

std::string combinedHelpText(const std::string& annotationText, const std::string& helpText) {
    std::string text = annotationText;
    if (!helpText.empty()) {
        if (!text.empty()) {
            text += "\n";
        }
        text += helpText;
    }
    // Example: annotation "A\n" and help "B" join as "A\n\nB" and become "A\nB".
    text = replaceAll(text, "\n\n", "\n");
    // Only one leading newline is removed, as when annotationText is empty and helpText starts
    // with "\n".
    if (!text.empty() && text.front() == '\n') {
        text.erase(0, 1);
    }
    return text;
}

AnnotationContent annotationContent(const AnnotationInput& input) {
    Painter painter(input.initialColor, input.initialWidth);
    AnnotationContent content;
    drawCommonPoints(painter, input);
    drawHelpText(painter, input);
    drawPlaneIndicator(painter, input);
    content.overlayPointsUsed = drawOverlay(painter, input);
    content.arcCenterUsed = drawArcCenter(painter, input);
    drawObjectMarkers(painter, input);
    drawCrosshair(painter, input);
    // The measure tool draws the anchor marker again, this time above the overlay and crosshair.
    if (input.measureTool && input.anchorPoint) {
        painter.image(annoAnchorPt, *input.anchorPoint + Point{kMarkerOffset, kMarkerOffset});
    }
    content.tangentMarkersUsed = drawTangentMarkers(painter, input);
    content.zoneRectanglesUsed = drawZones(painter, input);
    content.items = std::move(painter.items);
    return content;
}

} // namespace kyn
