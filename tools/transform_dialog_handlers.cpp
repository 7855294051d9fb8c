/*
 * Handles the scale, rotate and shear dialogs. Each dialog has an update routine that refills its
 * fields from the last used values (unless keepValues is set) and shows the plane radios. A play
 * routine takes the plane from lastFaceCode, refills the dialog and shows it. A plane icon click
 * cycles currentPlane and refreshes the dialog with the user's entries kept. An OK handler
 * validates the entries, warns and stops on bad input, applies the transform on the checked face,
 * stores the face and values, clears the drag flags and records the action. The face radio
 * handlers set currentPlane once for all three dialogs.
 */
#include "panels/tool_dialogs.h"
#include "projection/axis_transforms.h"
#include "projection/numeric_entry.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/current_tilt_p.h"
#include "tools/plane_code.h"
#include "tools/plane_shape.h"

#include "kit/alerts.h"
#include "kit/window.h"

#include <cmath>
#include <optional>
#include <string>

namespace kyn {

namespace {

// The dialogs' percentages: two decimals.
constexpr std::int16_t kPercentDecimals = 2;

// The plane icon, the face radios and the third radio's title of the scale, rotate or shear
// dialog: a radio is on only for its own base plane (4 left, 1 right, 7 top).
void showAnchorDialogPlane(ToolDialogWidgets& w, std::int32_t plane) {
    // The icon image comes from the plane and the current tilt. The same ID fills all four image
    // slots, so the icon looks the same in every widget state.
    const double tilt = currentTilt();
    const std::int32_t image = planeIndicatorImageFor(plane, tilt);
    w.planeIcon.setImageIDs({image, image, image, image});
    w.leftRadio.setChecked(plane == static_cast<std::int32_t>(PlaneCode::Left));
    w.rightRadio.setChecked(plane == static_cast<std::int32_t>(PlaneCode::Right));
    w.topRadio.setChecked(plane == static_cast<std::int32_t>(PlaneCode::Top));
    w.topRadio.setText(topRadioTitle(tilt));
}

// The face and plane of the checked face radio of the scale, rotate or shear dialog. The top
// radio takes the top face even while it reads "Bottom".
struct CheckedFace {
    FaceCode face;
    std::int32_t plane;
};

// Radios are checked in the order left, right, top, and the first checked one wins; with none
// checked, the OK handlers warn and apply nothing.
std::optional<CheckedFace> checkedFace(const ToolDialogWidgets& w) {
    if (w.leftRadio.isChecked()) {
        return CheckedFace{FaceCode::ProjectLeft, 4};
    }
    if (w.rightRadio.isChecked()) {
        return CheckedFace{FaceCode::ProjectRight, 1};
    }
    if (w.topRadio.isChecked()) {
        return CheckedFace{FaceCode::ProjectTopRight, 7};
    }
    return std::nullopt;
}

// An index past the last field yields an empty string instead of reading out of range.
std::string fieldText(const ToolDialogWidgets& w, std::size_t i) {
    return i < w.fields.size() ? w.fields[i].text() : std::string();
}

// A percentage field as a factor; an unreadable entry or 0 is refused.
std::optional<double> readScaleFactor(const std::string& text) {
    // For example, "150" gives 1.5 and "-50" gives -0.5. Only an unreadable entry or exactly 0 is
    // refused.
    double percent = 0.0;
    if (!parseNumber(text, percent) || percent == 0.0) {
        return std::nullopt;
    }
    return percent / 100.0;
}

// The plane a recorded face is scaled, turned or sheared on.
std::int32_t planeOfFace(FaceCode face) {
    // Every face other than ProjectLeft and ProjectRight, ProjectTopRight included, maps to the
    // top plane.
    switch (face) {
    case FaceCode::ProjectLeft:
        return static_cast<std::int32_t>(PlaneCode::Left);
    case FaceCode::ProjectRight:
        return static_cast<std::int32_t>(PlaneCode::Right);
    default:
        return static_cast<std::int32_t>(PlaneCode::Top);
    }
}

} // namespace

void Plugin::updateScaleDialogPlaneText(bool keepValues) {
    ToolDialogWidgets& w = toolDialogWidgets[kDialogScale];
    // When keepValues is true, the fields and copy box keep whatever the user has typed.
    if (!keepValues) {
        // Only written when the dialog has both percentage fields.
        if (w.fields.size() >= 2) {
            w.fields[0].setText(formatPercent(lastScaleH, kPercentDecimals));
            w.fields[1].setText(formatPercent(lastScaleV, kPercentDecimals));
        }
        w.copyBox.setChecked(lastCopyFlag);
    }
    showAnchorDialogPlane(w, currentPlane);
}

void Plugin::scaleDialogOk() {
    const ToolDialogWidgets& w = toolDialogWidgets[kDialogScale];
    const bool copy = w.copyBox.isChecked();
    const std::optional<double> horizontal = readScaleFactor(fieldText(w, 0));
    const std::optional<double> vertical = readScaleFactor(fieldText(w, 1));
    if (!horizontal || !vertical) {
        hdi::core::alerts::warning("Enter the scale as a percentage other than 0%.");
        return;
    }
    const std::optional<CheckedFace> face = checkedFace(w);
    if (!face) {
        hdi::core::alerts::warning("Cannot determine which axis to scale on.");
        return;
    }
    // Both factors and the face are checked before anything is changed, so a refused entry leaves
    // the selection and the stored values as they were.
    scaleSelection(face->face, *horizontal, *vertical, copy, ProjectionSource::Current);
    currentPlane = face->plane;
    lastFaceCode = face->face;
    gGlobals.anchorPoint = kUnsetPoint;
    clearDragFlags();
    // Stored only after a successful scale, so the next playScaleWithDialog offers these values
    // again.
    lastScaleH = *horizontal;
    lastScaleV = *vertical;
    recordAction(ActionKind::Scale);
}

void Plugin::scaleDialogPlaneIconClick() {
    // Cycles 1 to 4, 4 to 7, 7 to 1; any other value also goes to 7.
    currentPlane = currentPlane == 1 ? 4 : currentPlane == 7 ? 1 : 7;
    updateScaleDialogPlaneText(true);
}

void Plugin::playScaleWithDialog() {
    // The plane follows the last face used; a face that is not left or right gives the top plane.
    currentPlane = planeOfFace(lastFaceCode);
    updateScaleDialogPlaneText(false);
    dialogs[kDialogScale].show();
}

// The face radios are shared by the scale, rotate and shear dialogs: each shows the new plane.
void Plugin::showAnchorDialogsPlane(std::int32_t plane) {
    currentPlane = plane;
    // All three dialogs are refreshed, so they show the same plane whichever one received the
    // radio click.
    for (const DialogIndex d : {kDialogShear, kDialogScale, kDialogRotate}) {
        showAnchorDialogPlane(toolDialogWidgets[d], currentPlane);
    }
}

void Plugin::transformDialogLeftRadio() {
    showAnchorDialogsPlane(static_cast<std::int32_t>(PlaneCode::Left));
}

void Plugin::transformDialogTopRadio() {
    showAnchorDialogsPlane(static_cast<std::int32_t>(PlaneCode::Top));
}

void Plugin::transformDialogRightRadio() {
    showAnchorDialogsPlane(static_cast<std::int32_t>(PlaneCode::Right));
}

void Plugin::updateRotateDialogPlaneText(bool keepValues) {
    ToolDialogWidgets& w = toolDialogWidgets[kDialogRotate];
    // Only the angle field is refilled here, while the copy box is set on every call, even when
    // keepValues is true.
    if (!keepValues && !w.fields.empty()) {
        w.fields[0].setText(formatFieldAngle(lastRotateAngle));
    }
    showAnchorDialogPlane(w, currentPlane);
    w.copyBox.setChecked(lastCopyFlag);
}

void Plugin::rotateDialogOk() {
    const ToolDialogWidgets& w = toolDialogWidgets[kDialogRotate];
    const bool copy = w.copyBox.isChecked();
    double angle = 0.0;
    // Any finite angle is accepted; there is no range check.
    if (!parseNumber(fieldText(w, 0), angle) || !std::isfinite(angle)) {
        hdi::core::alerts::warning("Cannot determine an angle to rotate by.");
        return;
    }
    const std::optional<CheckedFace> face = checkedFace(w);
    if (!face) {
        hdi::core::alerts::warning("Cannot determine which axis to rotate on.");
        return;
    }
    rotateSelection(face->face, angle, copy, ProjectionSource::Current);
    currentPlane = face->plane;
    lastFaceCode = face->face;
    gGlobals.anchorPoint = kUnsetPoint;
    clearDragFlags();
    recordAction(ActionKind::Rotate);
}

void Plugin::rotateDialogPlaneIconClick() {
    currentPlane = currentPlane == 1 ? 4 : currentPlane == 7 ? 1 : 7;
    updateRotateDialogPlaneText(true);
}

void Plugin::playRotateWithDialog() {
    currentPlane = planeOfFace(lastFaceCode);
    updateRotateDialogPlaneText(false);
    dialogs[kDialogRotate].show();
}

void Plugin::updateShearDialogPlaneText(bool keepValues) {
    ToolDialogWidgets& w = toolDialogWidgets[kDialogShear];
    if (!keepValues) {
        if (w.fields.size() >= 2) {
            w.fields[0].setText(formatFieldAngle(lastShearAmount));
            w.fields[1].setText(formatFieldAngle(lastShearAxisAngle));
        }
        w.copyBox.setChecked(lastCopyFlag);
    }
    showAnchorDialogPlane(w, currentPlane);
}

void Plugin::shearDialogOk() {
    const ToolDialogWidgets& w = toolDialogWidgets[kDialogShear];
    const bool copy = w.copyBox.isChecked();
    double amount = 0.0;
    // The amount must lie strictly between -90 and 90: 89.9 passes and 90 is refused. A NaN fails
    // both comparisons and is refused too.
    if (!parseNumber(fieldText(w, 0), amount) || !(amount > -90.0 && amount < 90.0)) {
        hdi::core::alerts::message("Shear Amout must be between -90 and 90.");
        return;
    }
    double axis = 0.0;
    if (!parseNumber(fieldText(w, 1), axis) || !std::isfinite(axis)) {
        hdi::core::alerts::message("Cannot determine an angle for the shear axis.");
        return;
    }
    const std::optional<CheckedFace> face = checkedFace(w);
    if (!face) {
        hdi::core::alerts::warning("Cannot determine which axis to shear on.");
        return;
    }
    // Unlike scale and rotate, shear leaves currentPlane and the anchor point unchanged.
    shearSelection(face->face, amount, axis, copy);
    lastFaceCode = face->face;
    lastShearAmount = amount;
    lastShearAxisAngle = axis;
    clearDragFlags();
    recordAction(ActionKind::Shear);
}

void Plugin::shearDialogPlaneIconClick() {
    currentPlane = currentPlane == 1 ? 4 : currentPlane == 7 ? 1 : 7;
    updateShearDialogPlaneText(true);
}

void Plugin::playShearWithDialog() {
    currentPlane = planeOfFace(lastFaceCode);
    updateShearDialogPlaneText(false);
    dialogs[kDialogShear].show();
}

} // namespace kyn
