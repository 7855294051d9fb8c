/*
 * Draws and drives the Projection panel's preview and its two dials. The preview outlines a cube
 * for the current projection; each dial picks its image by hover or drag state and by display
 * scale. A drag runs mouse down, drag, up: mouse down records the starting tilt or turn and sets
 * the dragging flag, each drag step offsets that start by the mouse travel and applies it through
 * setProjectionFromTiltTurn, and mouse up or cancel clears the flag and redraws.
 */
#include "panels/projection_panel_model.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"

#include "host/sdk/undo_suite.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <algorithm>
#include <vector>

namespace kyn {

namespace {

// Dial images, one id per resolution and look.
struct DialImages {
    // Fields in order: idle at 1x and 2x, then highlighted at 1x and 2x.
    int idle1x;
    int idle2x;
    int highlighted1x;
    int highlighted2x;
};
constexpr DialImages kTiltDialImages{25010, 25011, 25030, 25031};
constexpr DialImages kTurnDialImages{25000, 25001, 25020, 25021};
using host::sdk::kSilentUndoContext;
// A combined scale of 2 or more takes the 2x images.
constexpr double kTwoTimesScale = 2.0;
// A disabled dial shows only a rectangle outline in this grey instead of an image.
constexpr hdi::core::Color kDisabledGrey{0.5, 0.5, 0.5, 1.0};
constexpr hdi::core::Color kPreviewOnDark{0.75, 0.75, 0.75, 1.0};
constexpr hdi::core::Color kPreviewOnLight{0.25, 0.25, 0.25, 1.0};
// The inner edges are drawn fainter than the outline.
constexpr double kInnerEdgeOpacity = 0.6;

void drawDial(hdi::core::CustomWidget& dial, bool dragging, const DialImages& images,
              double panelScale) {
    if (!dial.isEnabled()) {
        dial.setColor(kDisabledGrey, 1.0);
        dial.drawRect(hdi::core::Rect{{0.0, 0.0}, dial.frame().size}, false);
        return;
    }
    const bool highlighted = dial.isMouseOver() || dragging;
    // The app's UI scale times the panel's own scale: 1.5 × 1.5 = 2.25 takes the 2x images, 1.5
    // alone the 1x ones.
    const double factor = hdi::core::app->uiScaleFactor() * panelScale;
    if (factor >= kTwoTimesScale) {
        dial.drawImage({0.0, 0.0}, highlighted ? images.highlighted2x : images.idle2x, 2.0);
    } else {
        dial.drawImage({0.0, 0.0}, highlighted ? images.highlighted1x : images.idle1x, 1.0);
    }
}

void startSilentUndo() {
    // Without the undo suite this does nothing.
    if (sUndo != nullptr) {
        sUndo->setUndoContextKind(kSilentUndoContext);
    }
}

} // namespace

void Plugin::projectionPreviewDraw() {
    // With no document nothing is drawn, so the preview stays empty, as refreshPanels relies on.
    if (hdi::core::app->documentCount() == 0) {
        return;
    }
    const PreviewCube cube = previewCube(gGlobals.currentProjection);
    // When uiThemeFlag is set the lighter grey kPreviewOnDark is used, else the darker one.
    projPreview.setColor(hdi::core::app->uiThemeFlag() ? kPreviewOnDark : kPreviewOnLight, 1.0);
    projPreview.drawPolygon(std::vector<hdi::core::Point>(cube.outline.begin(), cube.outline.end()),
                            false);
    projPreview.setColor(hdi::core::app->uiThemeFlag() ? kPreviewOnDark : kPreviewOnLight,
                         kInnerEdgeOpacity);
    // Three lines from the near corner to outline corners 0, 2 and 4 draw the inner edges.
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
        projPreview.drawLine(cube.nearCorner, cube.outline[i]);
    }
}

void Plugin::tiltDialDraw() {
    drawDial(projTiltDial, projTiltDialDragging, kTiltDialImages, panels[kProjPanel].scaleFactor());
}

void Plugin::turnDialDraw() {
    drawDial(projTurnDial, projTurnDialDragging, kTurnDialImages, panels[kProjPanel].scaleFactor());
}

void Plugin::tiltDialMouseDown() {
    // The starting tilt is kept so that each drag step offsets from it, not from the previous
    // step.
    projTiltDragStart = gGlobals.currentProjection.tilt;
    projTiltDialDragging = true;
    projTiltDial.redraw();
    // The drag's projection changes are made under the silent undo context kind.
    startSilentUndo();
}

void Plugin::turnDialMouseDown() {
    projTurnDragStart = gGlobals.currentProjection.turn;
    projTurnDialDragging = true;
    projTurnDial.redraw();
    startSilentUndo();
}

// One degree per point of travel from the mouse down: down raises the tilt, right the turn.
void Plugin::tiltDialMouseDrag() {
    // With no button held the event is ignored.
    if (hdi::core::currentMouseButtons() == 0) {
        return;
    }
    // The projection is changed inside a pushed app context, popped again after the change.
    hdi::core::app->pushAppContext();
    hdi::core::Point down;
    hdi::core::Point current;
    if (projTiltDial.dragPoints(down, current)) {
        // A start of 20 and 15 points of downward travel give 35, clamped to kMinTilt..kMaxTilt;
        // the turn stays.
        const double tilt =
            std::clamp(projTiltDragStart + (current.y - down.y), kMinTilt, kMaxTilt);
        setProjectionFromTiltTurn(tilt, gGlobals.currentProjection.turn);
    }
    hdi::core::app->popAppContext();
}

void Plugin::turnDialMouseDrag() {
    if (hdi::core::currentMouseButtons() == 0) {
        return;
    }
    hdi::core::app->pushAppContext();
    hdi::core::Point down;
    hdi::core::Point current;
    if (projTurnDial.dragPoints(down, current)) {
        // Rightward travel adds to the starting turn, clamped to kMinTurn..kMaxTurn; the tilt
        // stays.
        const double turn =
            std::clamp(projTurnDragStart + (current.x - down.x), kMinTurn, kMaxTurn);
        setProjectionFromTiltTurn(gGlobals.currentProjection.tilt, turn);
    }
    hdi::core::app->popAppContext();
}

void Plugin::tiltDialMouseUp() {
    // Redrawing with the flag cleared shows the dial without the drag highlight, unless the mouse
    // is still over it.
    projTiltDialDragging = false;
    projTiltDial.redraw();
}

void Plugin::turnDialMouseUp() {
    projTurnDialDragging = false;
    projTurnDial.redraw();
}

// Wired as the dial's mouse-move handler, so the highlight follows the mouse while it hovers.
void Plugin::tiltDialRefresh() {
    projTiltDial.redraw();
}

void Plugin::turnDialRefresh() {
    projTurnDial.redraw();
}

// Wired as the mouse-leave handler: leaving the dial clears the drag look; the drag start stays
// until the next mouse down.
void Plugin::tiltDialCancelDrag() {
    if (projTiltDialDragging) {
        projTiltDialDragging = false;
        projTiltDial.redraw();
    }
}

void Plugin::turnDialCancelDrag() {
    if (projTurnDialDragging) {
        projTurnDialDragging = false;
        projTurnDial.redraw();
    }
}

} // namespace kyn
