/*
 * Runs the rectangle, ellipse and arc numeric dialogs. Each update fills the shared plane widgets
 * through showPlane from currentPlane and the tilt. Unless asked to keep them, it then refills the
 * fields from the last values divided by gGlobals.scaleFactor. Plane-icon clicks and face radios
 * change currentPlane and refresh with fields kept. Ok reads exactly three field strings through
 * readShapeFields or readArcFields and either builds the shape or shows the parser's message. The
 * rectangle and ellipse entry points only forward a ShapeKind to the shared shape handlers.
 */
#include "panels/tool_dialogs.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/scale_settings.h"
#include "tools/arc_geometry.h"
#include "tools/current_tilt_p.h"
#include "tools/plane_code.h"
#include "tools/plane_shape.h"
#include "tools/track_angles_p.h"

#include "kit/alerts.h"
#include "kit/window.h"

#include <string>

namespace kyn {

namespace {

// How far along the start direction the dialog samples it before flattening.
constexpr double kDirectionSample = 100.0;

Plugin::DialogIndex shapeDialog(ShapeKind kind) {
    // Every kind other than Rectangle uses the ellipse dialog.
    return kind == ShapeKind::Rectangle ? Plugin::kDialogRect : Plugin::kDialogEllipse;
}

// The plane icon, the checked face radio, the third radio's title and the plane text of a
// dialog, from currentPlane and the tilt.
void showPlane(ToolDialogWidgets& w, std::int32_t plane) {
    const double tilt = currentTilt();
    const std::int32_t image = planeIndicatorImageFor(plane, tilt);
    // The same image ID is given for all four icon states.
    w.planeIcon.setImageIDs({image, image, image, image});
    switch (faceRadioOf(plane)) {
    case FaceRadio::Left:
        w.leftRadio.setChecked(true);
        break;
    case FaceRadio::Right:
        w.rightRadio.setChecked(true);
        break;
    case FaceRadio::Top:
        w.topRadio.setChecked(true);
        break;
    }
    w.topRadio.setText(topRadioTitle(tilt));
    std::string scale;
    scaleDescription(scale);
    // The plane text is followed by the scale description that scaleDescription writes into scale.
    w.planeText.setText(std::string(planeText(plane, tilt)) + scale);
}

// The plane of the checked face radio, or the plane as it was when none is checked.
std::int32_t checkedPlane(const ToolDialogWidgets& w, std::int32_t plane) {
    // Left is tested before right and right before top, so the first checked radio in that order
    // wins.
    if (w.leftRadio.isChecked()) {
        return planeOfFaceRadio(FaceRadio::Left);
    }
    if (w.rightRadio.isChecked()) {
        return planeOfFaceRadio(FaceRadio::Right);
    }
    if (w.topRadio.isChecked()) {
        return planeOfFaceRadio(FaceRadio::Top);
    }
    return plane;
}

std::string fieldText(const ToolDialogWidgets& w, std::size_t i) {
    // A missing field reads as an empty string, so the parsers always receive three strings.
    return i < w.fields.size() ? w.fields[i].text() : std::string();
}

} // namespace

void Plugin::showShapeDialog(ShapeKind kind) {
    dialogs[shapeDialog(kind)].show();
}

void Plugin::runShapeDialog(ShapeKind kind, bool show) {
    updateShapeDialogPlaneText(kind, false);
    // Without show, the refreshed values are applied at once through shapeDialogOk and no dialog
    // appears.
    if (show) {
        showShapeDialog(kind);
    } else {
        shapeDialogOk(kind);
    }
}

void Plugin::updateShapeDialogPlaneText(ShapeKind kind, bool keepFields) {
    ToolDialogWidgets& w = toolDialogWidgets[shapeDialog(kind)];
    showPlane(w, currentPlane);
    // keepFields is honoured only when the shape's traits allow it; otherwise a plane change also
    // overwrites the fields.
    if (keepFields && shapeToolTraits(kind).refreshKeepsFields) {
        return;
    }
    const std::array<double, 3>& size = lastShapeSize(kind);
    for (std::size_t i = 0; i < size.size() && i < w.fields.size(); ++i) {
        // Stored sizes are divided by scaleFactor for display; for example, 144 with a factor of 2
        // shows as 72 in scaleUnits.
        w.fields[i].setText(formatLength(size[i] / gGlobals.scaleFactor, gGlobals.scaleUnits));
    }
}

void Plugin::shapeDialogOk(ShapeKind kind) {
    const ToolDialogWidgets& w = toolDialogWidgets[shapeDialog(kind)];
    const ShapeFields read = readShapeFields({fieldText(w, 0), fieldText(w, 1), fieldText(w, 2)},
                                             gGlobals.scaleUnits, gGlobals.scaleFactor);
    // When parsing fails, the warning shows read.message and nothing is built.
    if (!read.size) {
        hdi::core::alerts::warning(read.message);
        return;
    }
    static_cast<void>(buildShapeFromDialog(kind, *read.size));
}

void Plugin::shapeDialogPlaneIconClick(ShapeKind kind) {
    // dialogIconPlane gives the plane after currentPlane, and the typed fields are kept.
    currentPlane = dialogIconPlane(currentPlane);
    updateShapeDialogPlaneText(kind, true);
}

void Plugin::shapeDialogFaceRadio(ShapeKind kind) {
    currentPlane = checkedPlane(toolDialogWidgets[shapeDialog(kind)], currentPlane);
    updateShapeDialogPlaneText(kind, true);
}

void Plugin::rectDialogOk() {
    shapeDialogOk(ShapeKind::Rectangle);
}

void Plugin::rectDialogPlaneIconClick() {
    shapeDialogPlaneIconClick(ShapeKind::Rectangle);
}

void Plugin::rectDialogFaceRadio() {
    shapeDialogFaceRadio(ShapeKind::Rectangle);
}

void Plugin::ellipseDialogOk() {
    shapeDialogOk(ShapeKind::Ellipse);
}

void Plugin::ellipseDialogPlaneIconClick() {
    shapeDialogPlaneIconClick(ShapeKind::Ellipse);
}

void Plugin::ellipseDialogFaceRadio() {
    shapeDialogFaceRadio(ShapeKind::Ellipse);
}

void Plugin::showArcDialog() {
    dialogs[kDialogArc].show();
}

void Plugin::updateArcDialogPlaneText(bool keepFields) {
    ToolDialogWidgets& w = toolDialogWidgets[kDialogArc];
    showPlane(w, currentPlane);
    // The arc fields are written by index 0 to 2, so a dialog with fewer than three fields is left
    // untouched.
    if (keepFields || w.fields.size() < 3) {
        return;
    }
    double start = arcStartAngle;
    if (gGlobals.lastArtHandle != hdi::core::kNoArt) {
        // A click on a path starts the arc along the path's tangent, seen in the flat view.
        const hdi::core::ArtboardPoint p = gGlobals.lastClickPoint;
        // The tangent direction is sampled 100 points from the click, flattened onto
        // currentPlane's face, and its angle from p is read; if the projection fails, the
        // unflattened sample gives the page direction.
        const hdi::core::ArtboardPoint t =
            p.movedPolar(kDirectionSample, gGlobals.trackAngles[kTrackAngle4]);
        const std::optional<hdi::core::ArtboardPoint> flat =
            projectPoint(t, p, planeFlattenFace(currentPlane, 0.0), gGlobals.currentProjection);
        start = p.angleTo(flat.value_or(t)).asDegrees();
    }
    w.fields[0].setText(formatFieldAngle(start));
    w.fields[1].setText(formatFieldAngle(arcExtentAngle));
    w.fields[2].setText(formatLength(arcRadius / gGlobals.scaleFactor, gGlobals.scaleUnits));
}

void Plugin::arcDialogOk() {
    const ToolDialogWidgets& w = toolDialogWidgets[kDialogArc];
    const ArcFields read = readArcFields({fieldText(w, 0), fieldText(w, 1), fieldText(w, 2)},
                                         gGlobals.scaleUnits, gGlobals.scaleFactor);
    if (!read.values) {
        // A failed read drops the pending arc art, as Cancel does.
        gGlobals.arcState.art = hdi::core::kNoArt;
        hdi::core::alerts::warning(read.message);
        return;
    }
    const auto [start, extent, radius] = *read.values;
    // Direction comes from the clockwise radio; the build result is discarded.
    static_cast<void>(buildArcFromDialog(start, extent, radius, w.clockwiseRadio.isChecked()));
}

void Plugin::arcDialogCancel() {
    gGlobals.arcState.art = hdi::core::kNoArt;
}

void Plugin::arcDialogPlaneIconClick() {
    currentPlane = dialogIconPlane(currentPlane);
    updateArcDialogPlaneText(true);
}

void Plugin::arcDialogFaceRadio() {
    currentPlane = checkedPlane(toolDialogWidgets[kDialogArc], currentPlane);
    updateArcDialogPlaneText(true);
}

} // namespace kyn
