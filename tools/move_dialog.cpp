#include "panels/tool_dialogs.h"
#include "projection/axis_transforms.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "projection/plane_turns.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/scale_settings.h"
#include "tools/current_tilt_p.h"
#include "tools/plane_code.h"
#include "tools/plane_shape.h"

#include "kit/alerts.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/window.h"

#include <cmath>
#include <optional>
#include <string>

namespace kyn {

namespace {

// The fields, in creation order.
enum MoveField : std::size_t { kHorizontal, kVertical, kDistance, kAngle };

std::string fieldText(const ToolDialogWidgets& w, std::size_t i) {
    return i < w.fields.size() ? w.fields[i].text() : std::string();
}

void setField(ToolDialogWidgets& w, std::size_t i, const std::string& text) {
    if (i < w.fields.size()) {
        w.fields[i].setText(text);
    }
}

// A length field in the drawing's units, or nothing when it cannot be read.
std::optional<double> readLength(const ToolDialogWidgets& w, std::size_t i) {
    double value = 0.0;
    if (!evaluateEntry(fieldText(w, i), value, gGlobals.scaleUnits) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The angle field as a plain number of degrees (a trailing degree sign is ignored).
std::optional<double> readAngle(const ToolDialogWidgets& w) {
    double value = 0.0;
    if (!evaluateEntry(fieldText(w, kAngle), value, "") || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The plane text of this dialog: the lower plane is spelled with a capital B here.
std::string movePlaneText(std::int32_t plane, double tilt) {
    if (planeGroupOf(plane) == PlaneGroup::Top && tilt < 0) {
        return "Using Bottom kyn plane\n";
    }
    return std::string(planeText(plane, tilt));
}

} // namespace

void Plugin::menuAxonometricMove() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr || !doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        return;
    }
    currentPlane = measureFace == 1 ? 4 : measureFace == 3 ? 1 : 7;
    updateMoveDialogPlaneText();
    dialogs[kDialogMove].show();
}

void Plugin::updateMoveDialogPlaneText() {
    ToolDialogWidgets& w = toolDialogWidgets[kDialogMove];
    const double tilt = currentTilt();
    const PlaneGroup group = planeGroupOf(currentPlane);
    w.rightRadio.setChecked(group == PlaneGroup::Right);
    w.leftRadio.setChecked(group == PlaneGroup::Left);
    w.topRadio.setChecked(group == PlaneGroup::Top);
    const std::int32_t image = planeIndicatorImageFor(currentPlane, tilt);
    w.planeIcon.setImageIDs({image, image, image, image});
    w.topRadio.setText(topRadioTitle(tilt));
    std::string scale;
    scaleDescription(scale);
    w.planeText.setText(movePlaneText(currentPlane, tilt) + scale);
}

void Plugin::moveDialogPlaneIconClick() {
    currentPlane = currentPlane == 1 ? 4 : currentPlane == 7 ? 1 : 7;
    updateMoveDialogPlaneText();
}

void Plugin::moveDialogFaceRadio() {
    const ToolDialogWidgets& w = toolDialogWidgets[kDialogMove];
    if (w.leftRadio.isChecked()) {
        currentPlane = 4;
    } else if (w.rightRadio.isChecked()) {
        currentPlane = 1;
    } else if (w.topRadio.isChecked()) {
        currentPlane = 7;
    }
    updateMoveDialogPlaneText();
}

// Horizontal and vertical give the distance and the angle; an unreadable entry leaves every
// field as it is.
void Plugin::moveDialogHorizontalChanged() {
    ToolDialogWidgets& w = toolDialogWidgets[kDialogMove];
    const std::optional<double> h = readLength(w, kHorizontal);
    const std::optional<double> v = readLength(w, kVertical);
    if (!h || !v) {
        return;
    }
    const hdi::core::ArtboardPoint origin{0.0, 0.0};
    const hdi::core::ArtboardPoint p{*h, *v};
    const std::string& units = gGlobals.scaleUnits;
    setField(w, kAngle, formatFieldAngle(origin.angleTo(p).asDegrees()));
    setField(w, kHorizontal, formatLength(*h, units));
    setField(w, kVertical, formatLength(*v, units));
    setField(w, kDistance, formatLength(origin.distanceTo(p), units));
}

void Plugin::moveDialogVerticalChanged() {
    moveDialogHorizontalChanged();
}

// Distance and angle give horizontal and vertical; an unreadable entry leaves every field as
// it is.
void Plugin::moveDialogDistanceChanged() {
    ToolDialogWidgets& w = toolDialogWidgets[kDialogMove];
    const std::optional<double> d = readLength(w, kDistance);
    const std::optional<double> a = readAngle(w);
    if (!d || !a) {
        return;
    }
    const hdi::core::ArtboardPoint p =
        hdi::core::ArtboardPoint{0.0, 0.0}.movedPolar(*d, hdi::core::Angle::fromDegrees(*a));
    const std::string& units = gGlobals.scaleUnits;
    setField(w, kAngle, formatFieldAngle(*a));
    setField(w, kDistance, formatLength(*d, units));
    setField(w, kHorizontal, formatLength(p.x, units));
    setField(w, kVertical, formatLength(p.y, units));
}

void Plugin::moveDialogAngleChanged() {
    moveDialogDistanceChanged();
}

// Moves by the distance and angle typed in the plane's flat view, in drawing units, projected
// onto the plane. The page distance and direction that moveSelection leaves are kept, so that
// the recorded action and Transform Again move the same way.
void Plugin::moveDialogOk() {
    const ToolDialogWidgets& w = toolDialogWidgets[kDialogMove];
    std::optional<double> d = readLength(w, kDistance);
    if (!d) {
        hdi::core::alerts::warning("Enter the distance to move as a number or length.");
        return;
    }
    std::optional<double> a = readAngle(w);
    if (!a) {
        hdi::core::alerts::warning("Enter the angle to move at as a number of degrees.");
        return;
    }
    if (moveDialogExact && moveDialogExact->distanceText == fieldText(w, kDistance) &&
        moveDialogExact->angleText == fieldText(w, kAngle)) {
        d = moveDialogExact->distance;
        a = moveDialogExact->angle;
    }
    moveDialogExact.reset();
    const hdi::core::ArtboardPoint origin{0.0, 0.0};
    const hdi::core::ArtboardPoint flat =
        origin.movedPolar(*d * gGlobals.scaleFactor, hdi::core::Angle::fromDegrees(*a));
    const std::optional<hdi::core::ArtboardPoint> onPlane =
        projectPoint(flat, origin, planeDialogFace(currentPlane), gGlobals.currentProjection);
    if (!onPlane) {
        hdi::core::alerts::warning("The plane is seen edge-on: nothing can move on it.");
        return;
    }
    gGlobals.dragStartPoint = origin;
    gGlobals.dragEndPoint = *onPlane;
    moveSelection(w.copyBox.isChecked());
    recordAction(ActionKind::Move);
}

// The played-back move, which ran from dragStartPoint to dragEndPoint on the page, is shown
// as the distance and angle in the plane's flat view that OK projects back onto it.
void Plugin::playMoveWithDialog() {
    updateMoveDialogPlaneText();
    const hdi::core::ArtboardPoint origin{0.0, 0.0};
    const hdi::core::ArtboardPoint page = gGlobals.dragEndPoint - gGlobals.dragStartPoint;
    const FaceCode flatten =
        flattenFaceBeforeTurn(planeDialogFace(currentPlane)).value_or(FaceCode::Freeform);
    const std::optional<hdi::core::ArtboardPoint> flat =
        projectPoint(page, origin, flatten, gGlobals.currentProjection);
    if (flat && gGlobals.scaleFactor != 0.0) {
        ToolDialogWidgets& w = toolDialogWidgets[kDialogMove];
        const double distance = origin.distanceTo(*flat) / gGlobals.scaleFactor;
        const double angle = origin.angleTo(*flat).asDegrees();
        setField(w, kDistance, formatLength(distance, gGlobals.scaleUnits));
        setField(w, kAngle, formatFieldAngle(angle));
        moveDialogDistanceChanged();
        moveDialogExact =
            ExactMoveEntry{fieldText(w, kDistance), fieldText(w, kAngle), distance, angle};
    }
    toolDialogWidgets[kDialogMove].copyBox.setChecked(lastCopyFlag);
    dialogs[kDialogMove].show();
}

} // namespace kyn
