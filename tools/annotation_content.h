#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// View coordinates are window pixels, x grows right and y grows down; a direction angle a is
// the view vector (cos a, -sin a) there too.

#include "projection/face_code.h"
#include "projection/object_markers.h"
#include "projection/view_hit_test.h"

#include "kit/angle.h"
#include "kit/color.h"
#include "kit/view_geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kyn {

// What the annotator draws, as a plain list of primitives built from the state the tools left.
// The draw callback converts artboard points to view points, hands the inputs below to
// annotationContent and passes each item to the kit's annotation calls in order; it then
// empties the one-shot state as AnnotationContent says.

/// The anchor marker image.
inline constexpr std::int32_t annoAnchorPt = 22036;
/// The common point images are this id plus the view index (22000 axonometric ... 22006).
inline constexpr std::int32_t kCommonPointImageBase = 22000;

/// The kind of one annotation primitive.
enum class DrawKind { Line, Rectangle, Ellipse, Polygon, Image, Text, Curves };

/// One primitive in view coordinates, with the colour (and opacity) and line width in force
/// when it is drawn. points: a line's two ends; a rectangle's (or the rectangle of an ellipse)
/// top left and bottom right; a polygon's corners; an image's top left; a text's anchor.
struct DrawItem {
    DrawKind kind = DrawKind::Line;
    hdi::core::Color color;
    double width = 1.0;
    bool filled = false;
    std::vector<hdi::core::Point> points;
    std::int32_t imageId = 0;
    std::string text;
    /// Font preset and text size of a text; size 0 keeps the preset's.
    std::int32_t fontPreset = 0;
    double textSize = 0.0;
    /// The segment points of curves (a closed shape repeats its first point).
    std::vector<hdi::core::SegPoint> segPoints;

    bool operator==(const DrawItem&) const = default;
};

/// One tangent line tool marker, its point already in view coordinates: kind 0 a circle of
/// diameter size, any other kind a square of side size.
struct TangentMarkerView {
    hdi::core::Point point;
    std::int32_t kind = 0;
    double size = 0.0;
    bool filled = false;
    hdi::core::Color color;
};

/// The state one annotation pass draws from. Points are view points; an unset artboard point
/// (kUnsetPoint) is passed as nothing.
struct AnnotationInput {
    hdi::core::Point cursor;
    /// The annotation colour and line width in force before the pass.
    hdi::core::Color initialColor;
    double initialWidth = 1.0;
    /// The view's bounds in view coordinates.
    hdi::core::Rect viewBounds;

    /// Common points: drawn when the current tool is the Kyn Tool or the Kyn Zone Tool. Indexed
    /// by ViewIndex.
    bool showCommonPoints = false;
    std::array<std::optional<hdi::core::Point>, kViewCount> commonPoints{};

    /// Help text, for the thirteen own tools only.
    bool useHelpText = false;
    bool useHelpTextPanel = false;
    bool ownTool = false;
    hdi::core::Color helpTextColor;
    std::string helpText;
    std::string annotationText;
    /// The option letters in force (optionLetters), shown beside a non-empty text.
    std::string letters;
    /// The width of "M" in the cursor font (the kit's text bounds).
    double letterWidth = 0.0;

    std::int32_t planeIndicatorImage = 0;
    std::optional<hdi::core::Point> anchorPoint;

    std::int32_t currentPlane = 0;
    std::vector<hdi::core::Point> overlayPoints;
    /// The arc tool's centre: a small circle in the feedback lines' colour.
    std::optional<hdi::core::Point> arcCenter;

    /// Axis crosshair: drawn with useXhairCursor, outside a drag, and not for the scale and
    /// rotate tools. hitView 0 or 7 draws the projection's three axes, else the page axes.
    bool useXhairCursor = false;
    bool dragged = false;
    bool scaleOrRotateTool = false;
    std::int32_t hitView = 0;
    hdi::core::Angle xAxisAngle;
    hdi::core::Angle yAxisAngle;
    hdi::core::Angle zAxisAngle;
    /// The main screen's width in whole pixels.
    double screenWidth = 0.0;

    bool measureTool = false;
    bool tangentTool = false;
    std::vector<TangentMarkerView> tangentMarkers;

    bool zoneTool = false;
    std::array<ZoneBox, kViewCount> zones{};

    /// The selected transformation object's axis markers, and its anchor followed by the anchor
    /// after each move, in view coordinates; nothing without a selected object.
    std::optional<ObjectMarkers> objectMarkers;
    std::vector<hdi::core::Point> objectPathPoints;
};

/// The draw list of one pass and the one-shot lists it used up. The help texts, the letters and
/// a drawn plane indicator are always used up; the others only when drawn.
struct AnnotationContent {
    std::vector<DrawItem> items;
    bool overlayPointsUsed = false;
    bool arcCenterUsed = false;
    bool tangentMarkersUsed = false;
    bool zoneRectanglesUsed = false;
};

/// The square of side size centred on p.
[[nodiscard]] hdi::core::Rect markerRect(hdi::core::Point p, double size) noexcept;

/// The view names of the zone labels, by view index.
[[nodiscard]] std::string_view zoneLabel(std::int32_t viewIndex) noexcept;

/// The help text block: annotationText, then helpText on the next line, with "\n\n" made "\n"
/// and one leading "\n" removed.
[[nodiscard]] std::string combinedHelpText(const std::string& annotationText,
                                           const std::string& helpText);

/// Everything one annotation pass draws, in drawing order.
[[nodiscard]] AnnotationContent annotationContent(const AnnotationInput& input);

} // namespace kyn
