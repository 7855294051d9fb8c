/*
 * Runs the shared behaviour of the rectangle and ellipse tools and of their numeric dialog, chosen
 * by ShapeKind. A drag step builds the shape in the plane's flat view from the press point and the
 * flattened cursor, stores its size and projects it onto the plane. The mouse up repeats that
 * build as the final step, then records the action, sets the undo texts and may style the result.
 * A click opens the dialog instead, and the dialog's build centres the shape on the click point,
 * projects it and either extrudes it by the depth or styles it flat. The gGlobals flags dragged
 * and mouseDown decide whether a build is an interim step or the final one.
 */
#include "projection/art_dictionary_io.h"
#include "projection/face_projection.h"
#include "projection/face_transform.h"
#include "projection/project_art.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "tools/current_tilt_p.h"
#include "tools/line_constraint.h"
#include "tools/plane_code.h"
#include "tools/plane_shape.h"

#include "host/sdk/undo_suite.h"
#include "kit/alerts.h"
#include "kit/annotation.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;

Plugin::ToolIndex shapeTool(ShapeKind kind) {
    return kind == ShapeKind::Rectangle ? Plugin::kRectTool : Plugin::kEllipseTool;
}

// The shape of its kind spanning rect, whose width and height may be negative (a drag up or to
// the left). The rectangle starts at the rect's first corner; the ellipse is centred in it.
Art newShapeArt(ShapeKind kind, const ArtboardRect& rect) {
    if (kind == ShapeKind::Rectangle) {
        return hdi::core::newRectArt(rect);
    }
    // The extents are right minus left and bottom minus top, so they keep the rect's sign, as the
    // note above allows.
    const ArtboardPoint center{(rect.left() + rect.right()) / 2.0,
                               (rect.top() + rect.bottom()) / 2.0};
    return hdi::core::newEllipseArt(center, rect.right() - rect.left(), rect.bottom() - rect.top(),
                                    true);
}

void setUndoTexts(std::string_view undo, std::string_view redo) {
    // With no undo suite the texts are simply not set.
    if (sUndo != nullptr) {
        sUndo->setUndoText(undo, redo);
    }
}

} // namespace

std::array<double, 3>& Plugin::lastShapeSize(ShapeKind kind) {
    // This returns a reference into the plug-in's own arrays, so assigning through it replaces
    // that kind's stored size.
    return kind == ShapeKind::Rectangle ? lastRectSize : lastEllipseSize;
}

void Plugin::shapeToolMouseDown(ShapeKind kind) {
    mouseDownCommon(shapeTool(kind));
}

hdi::core::ArtHandle Plugin::shapeToolDrag(ShapeKind kind) {
    const ToolIndex tool = shapeTool(kind);
    const ShapeToolTraits& traits = shapeToolTraits(kind);
    cursors[kCursorArrow].apply();
    const std::optional<ToolHit> hit = toolHitTest(tool, hdi::core::Tool::kHitAll);
    // Without a hit, the raw cursor location is used.
    gGlobals.currentPoint = hit ? hit->point : tools[tool].cursorLocation();
    // The modifiers are refreshed here because shapeDragCorners reads shiftKey and altKey below.
    readModifierKeys();
    const ProjectionRecord projection = gGlobals.toolProjection();
    const double tilt = currentTilt();

    // Both corners in the plane's orthographic view; the press point is its own flat image.
    const ArtboardPoint start = gGlobals.dragStartPoint;
    // flat is empty when the cursor does not flatten onto the plane. That step then makes no
    // shape, and the help text keeps only the caption.
    const std::optional<ArtboardPoint> flat = projectPoint(
        gGlobals.currentPoint, start, planeFlattenFace(currentPlane, tilt), projection);
    helpText = std::string(planeDragCaption(traits, currentPlane, tilt));
    planeIndicatorImage = gGlobals.useAuxForTools ? 0 : planeIndicatorImageFor(currentPlane, tilt);

    Art art;
    if (flat) {
        const ShapeCorners corners =
            shapeDragCorners(start, *flat, gGlobals.shiftKey, gGlobals.altKey);
        const ArtboardRect rect = ArtboardRect::fromEdges(corners.first.x, corners.first.y,
                                                          corners.second.x, corners.second.y);
        // The host takes the document back to its state at the press before every step, so
        // each step draws its own shape.
        art = newShapeArt(kind, rect);
        helpText += shapeSizeText(rect.right() - rect.left(), rect.bottom() - rect.top(),
                                  gGlobals.scaleUnits);
    }
    // Both checks come before reading bounds, since no art is made when flat is empty or the host
    // refuses it.
    if (!art.isEmpty() && art.valid()) {
        const ArtboardRect flatBounds = art.bounds();
        // The size is taken from the flat shape before projection changes its bounds, with depth
        // 0.
        lastShapeSize(kind) = {flatBounds.width(), flatBounds.height(), 0.0};
        projectArt(art, planeToolFace(currentPlane, tilt), projection, start, false);
        // The centre is read after projection, so it is the projected shape's centre.
        lastShapeCenter = art.bounds().center();
    }

    // Interim steps return here. shapeToolMouseUp clears both flags before its final call, which
    // then falls through to the mouse-up branch.
    if (gGlobals.dragged || gGlobals.mouseDown) {
        gGlobals.dragged = true;
        gGlobals.mouseDown = false;
        return art.artHandle();
    }
    // The final build of a mouse up.
    gGlobals.lastArtHandle = art.artHandle();
    if (!art.isEmpty()) {
        // Only the final build writes the projection into the art's dictionary.
        writeArtDict(art, projection, 0.0, true);
    }
    return art.artHandle();
}

void Plugin::shapeToolMouseUp(ShapeKind kind) {
    const ToolIndex tool = shapeTool(kind);
    const ShapeToolTraits& traits = shapeToolTraits(kind);
    const ReleaseKind release = mouseUpCommon(tool, gGlobals.lastClickPoint);
    // This closes the toggle latch, so the next track without Alt does not advance the plane.
    planeToggled = true;
    updateShapeDialogPlaneText(kind, false);

    if (release == ReleaseKind::Click) {
        clearDragFlags();
        showShapeDialog(kind);
    } else if (release == ReleaseKind::Drag) {
        clearDragFlags();
        // With the flags just cleared, this call takes shapeToolDrag's final branch and writes the
        // art dictionary.
        const Art made = Art::Art_handle(shapeToolDrag(kind));
        // A drag that made nothing (a locked layer) is no step to undo or record.
        if (!made.isEmpty() && made.valid()) {
            recordShapeAction(kind);
            if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
                doc->updateAllLayers();
            }
            setUndoTexts(traits.undoText, traits.redoText);
            if (gGlobals.stylizeProjection) {
                // The tilt is read afresh here rather than reused from the drag.
                const FaceCode face = planeStylingFace(traits, currentPlane, currentTilt());
                setActiveFaceProjection(gGlobals.currentProjection, face, Angle());
                // The styled art replaces lastArtHandle, and that styled art is what ends up
                // selected.
                gGlobals.lastArtHandle = styleProjectedShape(
                    made, planeStylingDirection(currentPlane, gGlobals.currentProjection));
                Art::Art_handle(gGlobals.lastArtHandle).select();
            }
        }
        if (gGlobals.altKey) {
            currentPlane = planeBackStep(currentPlane);
        }
    }
    mouseUpEnd(tool, kCursorArrow);
    hdi::core::invalidateAllAnnotations();
    gGlobals.clickCount = 0;
}

bool Plugin::buildShapeFromDialog(ShapeKind kind, const ShapeSize& size) {
    const ShapeToolTraits& traits = shapeToolTraits(kind);
    const auto [w, h, d] = size;
    lastShapeCenter = gGlobals.lastClickPoint;
    lastShapeSize(kind) = size;
    updateShapeDialogPlaneText(kind, false);

    const ArtboardRect rect =
        ArtboardRect::fromOriginSize(gGlobals.lastClickPoint.offset(-w / 2.0, -h / 2.0), w, h);
    Art art = newShapeArt(kind, rect);
    // When no art is made, the kind's own warning is shown and nothing is projected or recorded.
    if (art.isEmpty()) {
        hdi::core::alerts::warning(traits.noArtWarning);
        return false;
    }
    if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
        doc->updateAllLayers();
    }
    art.select();

    // With the unset point the projection turns about the centre of the art's bounds: the
    // clicked point.
    const FaceCode face = planeDialogFace(currentPlane);
    projectArtWithCurrent(art, face, kUnsetPoint);
    lastFaceCode = face;
    // This makes the face's projection active, since the extrusion below reads its zAxisAngle and
    // zScaler.
    setActiveFaceProjection(gGlobals.currentProjection, face, Angle());

    if (d > 0.0) {
        // The top face extrudes along the current projection's y axis and the other faces along
        // the active face projection's z axis. The depth is scaled by that projection's zScaler.
        const Angle direction = face == FaceCode::ProjectTopRight
                                    ? gGlobals.currentProjection.yAxisAngle
                                    : gGlobals.activeFaceProjection.zAxisAngle;
        const hdi::core::ArtHandle solid =
            extrudeShape(art, direction, d * gGlobals.activeFaceProjection.zScaler);
        Art::Art_handle(solid).select();
    } else {
        gGlobals.lastArtHandle = styleProjectedShape(
            art, planeStylingDirection(currentPlane, gGlobals.currentProjection));
        Art::Art_handle(gGlobals.lastArtHandle).select();
    }
    // Recorded only after the solid or flat shape exists and is selected.
    recordShapeAction(kind);
    setUndoTexts(traits.undoText, traits.redoText);
    return true;
}

} // namespace kyn
