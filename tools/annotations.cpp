/*
 * Plugin::drawAnnotations is the annotator's draw callback. It gathers the plugin's and the
 * globals' tool state into an AnnotationInput, converting artboard points to view points and
 * passing unset points as nothing. annotationContent then builds the draw list, and drawItem
 * replays each entry through the kit's annotation calls. Afterwards the callback restores the
 * kit's colour and width and clears the one-shot state: the texts, letters and plane indicator
 * always, and the overlay, arc centre and tangent markers only when AnnotationContent says they
 * were drawn.
 */
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/annotation_content.h"
#include "tools/drag_hot_keys.h"
#include "tools/view_space.h"

#include "kit/annotation.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <optional>
#include <span>
#include <string_view>

namespace kyn {

namespace {

// The letters beside the cursor are measured in the cursor's font.
constexpr std::int32_t kCursorFont = 5;
// These must match the cursor font and size used in annotation_content, so that the measured "M"
// width fits the letters drawn there.
constexpr double kCursorTextSize = 9.0;

std::optional<hdi::core::Point> viewPointIfSet(hdi::core::ArtboardPoint p) {
    if (isUnset(p)) {
        return std::nullopt;
    }
    return artboardToViewPoint(p);
}

void drawItem(const DrawItem& item) {
    namespace annotation = hdi::core::annotation;
    annotation::setColor(item.color);
    annotation::setLineWidth(item.width);
    const std::vector<hdi::core::Point>& p = item.points;
    // Rebuilds a Rect from the top left and bottom right: (2,3) and (12,8) give origin (2,3) and
    // size 10 by 5.
    const auto rectOf = [&p]() {
        return hdi::core::Rect{p[0], {p[1].x - p[0].x, p[1].y - p[0].y}};
    };
    switch (item.kind) {
    case DrawKind::Line:
        // Items without the expected number of points are skipped instead of indexing past the
        // list.
        if (p.size() == 2) {
            annotation::drawLine(p[0], p[1]);
        }
        break;
    case DrawKind::Rectangle:
        if (p.size() == 2) {
            annotation::drawRect(rectOf(), item.filled);
        }
        break;
    case DrawKind::Ellipse:
        if (p.size() == 2) {
            annotation::drawEllipse(rectOf(), item.filled);
        }
        break;
    case DrawKind::Polygon:
        annotation::drawPolygon(p);
        break;
    case DrawKind::Image:
        if (!p.empty()) {
            annotation::drawImage(item.imageId, p[0]);
        }
        break;
    case DrawKind::Curves:
        annotation::drawCurves(std::span<const hdi::core::SegPoint>(item.segPoints));
        break;
    case DrawKind::Text:
        if (!p.empty()) {
            // Font and size are set for each text item; size 0 keeps the preset's own size.
            annotation::setFontPreset(item.fontPreset);
            annotation::setTextSize(item.textSize);
            annotation::drawText(item.text, p[0]);
        }
        break;
    }
}

} // namespace

void Plugin::drawAnnotations() {
    namespace annotation = hdi::core::annotation;
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // Without a current document nothing is drawn, and no one-shot state is cleared.
    if (doc == nullptr) {
        return;
    }
    const hdi::core::DocumentView view = doc->currentView();
    const std::optional<ToolIndex> current = selectedTool();
    // With no tool selected, the cursor is a default-constructed artboard point.
    const hdi::core::ArtboardPoint cursor =
        current ? tools[*current].cursorLocation() : hdi::core::ArtboardPoint{};
    const auto isCurrent = [&current](ToolIndex tool) { return current && *current == tool; };

    AnnotationInput in;
    in.cursor = artboardToViewPoint(cursor);
    in.initialColor = annotation::color();
    in.initialWidth = annotation::lineWidth();
    in.viewBounds = view.artboardRectToViewRect(view.bounds());

    in.showCommonPoints = isCurrent(kKynTool) || isCurrent(kZoneTool);
    if (in.showCommonPoints) {
        // Unset common points become nothing; outside those two tools they all stay nothing.
        for (std::size_t i = 0; i < in.commonPoints.size(); ++i) {
            in.commonPoints[i] = viewPointIfSet(gGlobals.commonPoints[i]);
        }
    }

    in.useHelpText = gGlobals.useHelpText;
    in.useHelpTextPanel = gGlobals.useHelpTextPanel;
    in.ownTool = false;
    for (const std::uint16_t number : toolNumbers) {
        // Zero entries never match, so only a nonzero registered tool number equal to the current
        // one makes ownTool true.
        in.ownTool = in.ownTool || (number != 0 && number == currentToolNumber);
    }
    in.helpTextColor = gGlobals.helpTextColor;
    in.helpText = helpText;
    in.annotationText = annotationText;
    // The member is refilled on every pass, only passed on as input, and cleared at the end.
    optionLetters = kyn::optionLetters(gGlobals, isCurrent(kLineTool) || isCurrent(kTangentTool));
    in.letters = optionLetters;
    // The font is set before measuring so the "M" width is taken in the cursor's font.
    annotation::setFontPreset(kCursorFont);
    annotation::setTextSize(kCursorTextSize);
    in.letterWidth = annotation::textBounds("M").width;

    in.planeIndicatorImage = planeIndicatorImage;
    in.anchorPoint = viewPointIfSet(gGlobals.anchorPoint);
    in.currentPlane = currentPlane;
    in.overlayPoints = overlayPoints;
    in.arcCenter = arcCenterMarker;

    in.useXhairCursor = gGlobals.useXhairCursor;
    in.dragged = gGlobals.dragged;
    in.scaleOrRotateTool = isCurrent(kScaleTool) || isCurrent(kRotateTool);
    in.hitView = hitView;
    in.xAxisAngle = gGlobals.currentProjection.xAxisAngle;
    in.yAxisAngle = gGlobals.currentProjection.yAxisAngle;
    in.zAxisAngle = gGlobals.currentProjection.zAxisAngle;
    // The crosshair reaches this far from the cursor on each side.
    in.screenWidth = hdi::core::mainScreenSize().width;

    in.measureTool = isCurrent(kMeasureTool);
    in.tangentTool = isCurrent(kTangentTool);
    for (const TangentMarker& marker : tangentMarkers) {
        in.tangentMarkers.push_back({artboardToViewPoint(marker.point), marker.kind, marker.size,
                                     marker.filled, marker.color});
    }
    in.zoneTool = isCurrent(kZoneTool);
    if (in.zoneTool) {
        in.zones = viewZoneBoxes();
    }

    // The markers are rebuilt on every pass, and only while an object is being edited.
    if (editedObject.art != hdi::core::kNoArt) {
        rebuildObjectMarkers();
        in.objectMarkers = objectMarkers;
        for (const hdi::core::ArtboardPoint p : xformMarkerPoints) {
            in.objectPathPoints.push_back(artboardToViewPoint(p));
        }
    }

    const AnnotationContent content = annotationContent(in);
    for (const DrawItem& item : content.items) {
        drawItem(item);
    }
    // Restores the state read at the start, so kit drawing after this callback is unaffected by
    // the last item.
    annotation::setColor(in.initialColor);
    annotation::setLineWidth(in.initialWidth);

    // These are cleared on every pass; the lists below survive until a pass actually draws them.
    helpText.clear();
    annotationText.clear();
    optionLetters.clear();
    planeIndicatorImage = 0;
    if (content.overlayPointsUsed) {
        overlayPoints.clear();
    }
    if (content.arcCenterUsed) {
        arcCenterMarker.reset();
    }
    if (content.tangentMarkersUsed) {
        tangentMarkers.clear();
    }
}

} // namespace kyn
