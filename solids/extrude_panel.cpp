/*
 * Handles the extrude panel: six compass icons, an angle field, a distance field, and Extrude and
 * Move buttons. A compass click maps an icon through compassIcon to a face code and direction for
 * the current projection, writes the angle into the field and relights the icons. The icon whose
 * highlight angle matches the field's angle uses the highlighted image set. The Extrude button
 * reads both fields and tests the angle against the projection's axes to choose a face code and
 * the sign of the distance before calling extrudeSelection. The Move button turns angle and
 * distance into a drag end point and moves the selection.
 */
#include "projection/axis_transforms.h"
#include "projection/degree_trig.h"
#include "projection/numeric_entry.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/scale_settings.h"
#include "shell/setting_guard.h"
#include "solids/extrude_panel_model.h"

#include "kit/alerts.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <cmath>
#include <string>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Angle;

constexpr std::string_view kBadExtrudeAngle = "Please enter a valid angle to extrude.";
constexpr std::string_view kBadExtrudeDistance = "Please enter a valid distance to extrude.";
constexpr std::string_view kBadMoveAngle = "Please enter a valid angle to move.";
constexpr std::string_view kBadMoveDistance = "Please enter a valid distance to move.";
// Both tolerances are 0.01 degree: one is used to light an icon and the other to decide that an
// angle lies on an axis.
constexpr Angle kIconTolerance = Angle::fromDegrees(0.01);
constexpr Angle kAxisTolerance = Angle::fromDegrees(0.01);
constexpr double kWholeDegreeSnap = 0.0001;
// The highlighted compass image sets follow the six normal ones, 20 ids each.
constexpr int kCompassHiliteFirstId = 28200;
constexpr int kCompassFirstId = 28000;
constexpr int kCompassIdsPerIcon = 20;

bool documentHasSelection() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    return doc != nullptr && doc->anyLayerHas(hdi::core::ArtAttribute::Selected);
}

// A tilt of exactly zero counts as seen from above.
bool seenFromAbove() {
    return gGlobals.currentProjection.tilt >= 0.0;
}

// An angle in the third or fourth quadrant counts as pointing down; boundary angles follow Angle's
// quadrant tests.
bool pointsDown(Angle a) {
    return a.isInThirdQuadrant() || a.isInFourthQuadrant();
}

// Either end of the axis matches, within the axis tolerance.
bool onAxis(Angle a, Angle axis) {
    return a.equalWithin(axis, kAxisTolerance) || a.equalWithin(axis + Angle::pi(), kAxisTolerance);
}

std::string angleText(double degrees, std::int16_t decimals) {
    return formatAngle(degrees, decimals, kWholeDegreeSnap);
}

} // namespace

hdi::core::ImageIDs compassImageSet(int icon, bool highlighted) {
    // For example, icon 3 without highlight starts at 28000 + 20 * 2 = 28040 and uses ids 28040 to
    // 28059; highlighted, it uses 28240 to 28259.
    const int first =
        (highlighted ? kCompassHiliteFirstId : kCompassFirstId) + kCompassIdsPerIcon * (icon - 1);
    std::vector<int> ids;
    for (int i = 0; i < kCompassIdsPerIcon; ++i) {
        ids.push_back(first + i);
    }
    return hdi::core::ImageIDs(ids);
}

// Each icon gives a direction, a face code and a highlight angle, and the sign of tilt swaps which
// of the x and z axes an icon uses. Icons 2 and 5 always point at +90 or -90 degrees but take
// their highlight from the y axis. Any number other than 1 to 5 falls to the default case, which
// serves icon 6.
CompassIcon compassIcon(int icon, const ProjectionRecord& projection) {
    const Angle half = Angle::pi();
    const Angle x = projection.xAxisAngle;
    const Angle y = projection.yAxisAngle;
    const Angle z = projection.zAxisAngle;
    const bool above = projection.tilt >= 0.0;
    constexpr FaceCode onX = FaceCode::ProjectRight;
    constexpr FaceCode onZ = FaceCode::ProjectLeft;
    constexpr FaceCode onTop = FaceCode::ProjectTopRight;
    constexpr FaceCode onBottom = FaceCode::ProjectBottomRight;
    switch (icon) {
    case 1:
        return above ? CompassIcon{x + half, onX, x + half} : CompassIcon{z + half, onZ, z + half};
    case 2:
        return {Angle::fromDegrees(90), above ? onBottom : onTop, y + half};
    case 3:
        return above ? CompassIcon{z, onZ, z} : CompassIcon{x, onX, x};
    case 4:
        return above ? CompassIcon{z + half, onZ, z + half} : CompassIcon{x + half, onX, x + half};
    case 5:
        return {Angle::fromDegrees(-90), above ? onTop : onBottom, y};
    default:
        return above ? CompassIcon{x, onX, x} : CompassIcon{z, onZ, z};
    }
}

void Plugin::extrudeDirection1Click() {
    setExtrudeDirection(1);
}
void Plugin::extrudeDirection2Click() {
    setExtrudeDirection(2);
}
void Plugin::extrudeDirection3Click() {
    setExtrudeDirection(3);
}
void Plugin::extrudeDirection4Click() {
    setExtrudeDirection(4);
}
void Plugin::extrudeDirection5Click() {
    setExtrudeDirection(5);
}
void Plugin::extrudeDirection6Click() {
    setExtrudeDirection(6);
}

void Plugin::setExtrudeDirection(int icon) {
    const CompassIcon pick = compassIcon(icon, gGlobals.currentProjection);
    lastFaceCode = pick.face;
    // The direction is normalized to plus or minus 180 degrees and snapped to a whole degree
    // within 0.0001, so 44.99995 becomes 45, before it is written with 4 decimals.
    const Angle direction = pick.direction.normalizedPlusMinusPi();
    double degrees = direction.asDegrees();
    if (std::fabs(std::round(std::fabs(degrees)) - std::fabs(degrees)) <= kWholeDegreeSnap) {
        degrees = std::round(degrees);
    }
    extrudeAngleField.setText(angleText(degrees, 4));
    lastDirectionAngle = direction;
    updateExtrudeDirectionIcons();
}

void Plugin::updateExtrudeDirectionIcons() {
    double degrees = 0.0;
    // An unreadable field lights no icon. The icons are numbered from 1 in the order of
    // extrudeCompassIcons.
    const bool readable = evaluateEntry(extrudeAngleField.text(), degrees, "");
    const Angle shown = Angle::fromDegrees(degrees);
    for (std::size_t i = 0; i < extrudeCompassIcons.size(); ++i) {
        const int icon = static_cast<int>(i) + 1;
        const bool lit =
            readable && shown.equalWithin(compassIcon(icon, gGlobals.currentProjection).highlight,
                                          kIconTolerance);
        extrudeCompassIcons[i].setImageIDs(compassImageSet(icon, lit));
    }
}

void Plugin::extrudeAngleFieldChanged() {
    double value = 0.0;
    if (!evaluateEntry(extrudeAngleField.text(), value, "")) {
        hdi::core::alerts::message(kBadExtrudeAngle);
        return;
    }
    // A value within 0.001 above a whole number is cut to it, so 30.0004 becomes 30. Because trunc
    // rounds toward zero, 29.9996 is left unchanged.
    if (std::fabs(value - std::trunc(value)) < 0.001) {
        value = std::trunc(value);
    }
    extrudeAngleField.setText(angleText(value, 5));
    extrudeAngleField.giveUpFocus();
    lastDirectionAngle = Angle::fromDegrees(value);
    updateExtrudeDirectionIcons();
}

void Plugin::extrudeDistanceFieldChanged() {
    double value = 0.0;
    // A zero or unreadable distance is ignored without any alert.
    if (!evaluateEntry(extrudeDistanceField.text(), value, gGlobals.scaleUnits) || value == 0.0) {
        return;
    }
    // A negative distance is stored as its size and the angle is turned by 180 degrees, so -10 at
    // 30 becomes 10 at 210.
    if (value < 0.0) {
        value = -value;
        double angle = 0.0;
        if (evaluateEntry(extrudeAngleField.text(), angle, "")) {
            extrudeAngleField.setText(angleText(angle + 180.0, 5));
        }
    }
    extrudeDistanceField.setText(formatLength(value, gGlobals.scaleUnits));
    extrudeDistanceField.giveUpFocus();
}

void Plugin::extrudeDistanceFieldEdited() {
    std::string text;
    scaleDescription(text);
    extrudeScaleLabel.setText(text);
}

// Nothing happens while the distance field is empty. Otherwise both fields are rewritten in the
// current units, with the angle normalized to plus or minus 180 degrees.
void Plugin::refreshExtrudePanel() {
    if (extrudeDistanceField.isEmpty()) {
        return;
    }
    extrudeDistanceFieldEdited();
    double value = 0.0;
    if (evaluateEntry(extrudeDistanceField.text(), value, gGlobals.scaleUnits)) {
        extrudeDistanceField.setText(formatLength(value, gGlobals.scaleUnits));
    }
    if (evaluateEntry(extrudeAngleField.text(), value, "")) {
        extrudeAngleField.setText(
            angleText(Angle::fromDegrees(value).normalizedPlusMinusPi().asDegrees(), 5));
    }
    updateExtrudeDirectionIcons();
    extrudeProjectOrthoBox.setChecked(extrudeProjectFirst);
    panels[kExtrudePanel].update();
}

void Plugin::extrudeProjectOrthoCheckbox() {
    extrudeProjectOrthoBox.giveUpFocus();
}

void Plugin::extrudeForeshortenCheckbox() {
    extrudeForeshortenBox.giveUpFocus();
}

bool Plugin::readAngleAndDistance(std::string_view badAngle, std::string_view badDistance,
                                  double& degrees, double& distance) {
    if (!evaluateEntry(extrudeAngleField.text(), degrees, "")) {
        hdi::core::alerts::message(badAngle);
        return false;
    }
    double value = 0.0;
    if (!evaluateEntry(extrudeDistanceField.text(), value, gGlobals.scaleUnits)) {
        hdi::core::alerts::message(badDistance);
        return false;
    }
    // The entered distance is multiplied by scaleFactor. A zero result returns false with no
    // alert, so the caller stops silently.
    distance = value * gGlobals.scaleFactor;
    return distance != 0.0;
}

void Plugin::extrudePanelExtrudeClick() {
    extrudeExtrudeButton.giveUpFocus();
    if (!documentHasSelection()) {
        return;
    }
    double degrees = 0.0;
    double distance = 0.0;
    if (!readAngleAndDistance(kBadExtrudeAngle, kBadExtrudeDistance, degrees, distance)) {
        return;
    }
    writeDocumentData();
    extrudeProjectFirst = extrudeProjectOrthoBox.isChecked();
    lastForeshorten = extrudeForeshortenBox.isChecked();

    const ProjectionRecord& p = gGlobals.currentProjection;
    Angle a = Angle::fromDegrees(degrees);
    // The y axis is tested first, then x, then z, so an angle near more than one axis takes the
    // first match. Each branch picks a face code and may flip the sign of the distance; on the z
    // axis, for example, a downward angle negates it.
    if (onAxis(a, p.yAxisAngle)) {
        lastFaceCode = seenFromAbove() ? FaceCode::ProjectTopLeft : FaceCode::ProjectBottomLeft;
        if (!pointsDown(a)) {
            distance = -distance;
        }
    } else if (onAxis(a, p.xAxisAngle)) {
        lastFaceCode = FaceCode::ProjectRight;
        if (seenFromAbove() == pointsDown(a)) {
            distance = -distance;
        }
    } else if (onAxis(a, p.zAxisAngle)) {
        lastFaceCode = FaceCode::ProjectLeft;
        if (pointsDown(a)) {
            distance = -distance;
        }
    } else {
        lastFaceCode = FaceCode::Freeform;
        // A downward freeform angle is turned by 180 degrees and the distance negated, so the
        // stored angle points up instead.
        if (pointsDown(a)) {
            distance = -distance;
            a = a + Angle::pi();
        }
    }
    lastDirectionAngle = a;
    lastExtrudeDistance = distance;

    const bool alt = (hdi::core::currentModifierKeys() & hdi::core::kAltModifier) != 0;
    // Alt inverts copyArt and useRefPts is held false by these guards while extrudeSelection runs.
    const SettingGuard<bool> copyArt(gGlobals.copyArt, alt != gGlobals.copyArt);
    const SettingGuard<bool> refPoints(gGlobals.useRefPts, false);
    extrudeSelection(kUnsetPoint);
}

void Plugin::extrudePanelMoveClick() {
    extrudeMoveButton.giveUpFocus();
    if (!documentHasSelection()) {
        return;
    }
    double a = 0.0;
    double distance = 0.0;
    if (!readAngleAndDistance(kBadMoveAngle, kBadMoveDistance, a, distance)) {
        return;
    }
    if (extrudeForeshortenBox.isChecked()) {
        // With foreshortening on, the distance is scaled by moveForeshortening for the typed
        // angle.
        distance *= moveForeshortening(a, gGlobals.currentProjection);
    }
    const hdi::core::ArtboardPoint start = selectionBounds();
    gGlobals.dragStartPoint = start;
    // y is subtracted, so an angle of 90 degrees with distance 10 puts the end point 10 below the
    // start in artboard y.
    gGlobals.dragEndPoint = {start.x + distance * cosDeg(a), start.y - distance * sinDeg(a)};
    const bool alt = (hdi::core::currentModifierKeys() & hdi::core::kAltModifier) != 0;
    lastMoveDistance = distance;
    lastDirectionAngle = Angle::fromDegrees(a);
    lastFaceCode = FaceCode::Freeform;
    lastCopyFlag = alt;
    moveSelection(alt);
    recordAction(ActionKind::Move);
}

// Exactly plus or minus 90 degrees returns yScaler. Otherwise the angle is carried into the tilted
// plane as atan(csc(tilt) * tan(angle)) and moved to the back half when the angle lies between 90
// and 270 or between -270 and -90. The scale is then cos(asin(cos(tilt) * sin(turned))); for an
// angle of 0 and a nonzero tilt, turned is 0 and the result is 1.
double moveForeshortening(double degrees, const ProjectionRecord& projection) {
    if (degrees == 90.0 || degrees == -90.0) {
        return projection.yScaler;
    }
    const double t = projection.tilt;
    double turned = atanDeg(cscDeg(t) * tanDeg(degrees));
    if ((degrees > 90.0 && degrees < 270.0) || (degrees > -270.0 && degrees < -90.0)) {
        turned += 180.0;
    }
    return cosDeg(asinDeg(cosDeg(t) * sinDeg(turned)));
}

} // namespace kyn
