/*
 * Handles the Projection panel's inputs: the tilt, turn and two axis fields, the four face buttons
 * and the four option toggles. Every projection change goes through setProjectionFromTiltTurn or
 * setProjectionFromAxisAngles, which store a new record in gGlobals.currentProjection, clear
 * useCADtoolsKyn, refresh the panel, write the document data and regenerate the selected objects.
 * updateProjectionButtonTooltips refills the fields and rearranges the face buttons by the tilt's
 * sign. Each toggle flips one global, refreshes its icon and stores the preferences.
 */
#include "panels/image_sets.h"
#include "panels/projection_panel_model.h"
#include "projection/action_events.h"
#include "projection/face_projection.h"
#include "projection/numeric_entry.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "solids/projected_art.h"
#include "solids/selected_objects.h"

#include "kit/alerts.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

// Face-button pictures: light and dark bases of each plane's three-resolution set.
hdi::core::ImageIDs topLeftImages() {
    // Each pair is a light and a dark base for threeResolutions; updateProjectionButtonTooltips
    // swaps these sets between buttons when the view is from below.
    return threeResolutions(24016, 24020);
}
hdi::core::ImageIDs topRightImages() {
    return threeResolutions(24024, 24028);
}
hdi::core::ImageIDs leftImages() {
    return threeResolutions(24000, 24004);
}
hdi::core::ImageIDs rightImages() {
    return threeResolutions(24008, 24012);
}

// The face buttons' upper and lower rows: 31 apart from above, 37 from below.
constexpr double kLeftColumn = 12.0;
constexpr double kRightColumn = 43.0;
// Each step is the upper button's height plus a 3-point gap: the top buttons are 28 high (28 + 3),
// the side buttons 34 (34 + 3).
constexpr double kRowStepFromAbove = 31.0;
constexpr double kRowStepFromBelow = 37.0;

// A field's entry as a number of degrees, or the warning for it.
std::optional<double> readAngleField(const hdi::core::TextField& field, std::string_view failure) {
    // The empty second argument is passed as it stands.
    const EntryResult entry = readEntry(field.text(), "", failure);
    if (!entry.value || !std::isfinite(*entry.value)) {
        // A value that is present but not finite gets the field's own failure text; no value gets
        // readEntry's message.
        hdi::core::alerts::warning(entry.value ? failure : std::string_view(entry.message));
        return std::nullopt;
    }
    return entry.value;
}

void storePreferences() {
    // With no preferences object the change holds in gGlobals but is not stored.
    if (qv::gPrefs != nullptr) {
        qv::gPrefs->storeFromGlobals();
    }
}

} // namespace

void Plugin::setProjectionFromTiltTurn(double tilt, double turn) {
    // Spin is always passed as 0 here.
    gGlobals.currentProjection = projectionFromTiltTurnSpin(tilt, turn, 0.0);
    gGlobals.useCADtoolsKyn = false;
    updateProjectionButtonTooltips();
    updateOrientationButtons();
    writeDocumentData();
    // An object whose orientation follows the projection regenerates in the new one.
    regenerateSelectedObjects();
}

// The pure builder here, so that the panel refresh and the document write run once.
void Plugin::setProjectionFromAxisAngles(double xAxis, double zAxis) {
    // An out-of-domain pair is ignored without a warning; the projection stays as it was.
    if (!axisAnglesInDomain(xAxis, zAxis)) {
        return;
    }
    // The record is built directly from the axes, then the same refresh, document write and
    // regeneration follow as for tilt and turn.
    gGlobals.currentProjection = projectionRecordFromAxes(xAxis, zAxis);
    gGlobals.useCADtoolsKyn = false;
    updateProjectionButtonTooltips();
    updateOrientationButtons();
    writeDocumentData();
    regenerateSelectedObjects();
}

void Plugin::updateProjectionButtonTooltips() {
    const ProjectionRecord& p = gGlobals.currentProjection;
    // One set of texts fills both the four fields and the compact read-out below.
    const ProjectionFieldTexts texts = projectionFieldTexts(p);
    projTiltField.setText(texts.tilt);
    projTurnField.setText(texts.turn);
    projLeftAxisField.setText(texts.leftAxis);
    projRightAxisField.setText(texts.rightAxis);

    setAlwaysCopyIcon(gGlobals.copyArt);
    setRefPointsIcon(gGlobals.useRefPts);
    setRotateEllipsesIcon(gGlobals.rotateEllipses);
    setDrawSettingsIcon(gGlobals.stylizeProjection);

    // The upper row stays where it is, whichever buttons stand in it now.
    const double y = std::min(projTopLeftButton.frame().top(), projLeftButton.frame().top());
    // A tilt of exactly 0 counts as seen from above.
    if (p.tilt >= 0.0) {
        projTopLeftButton.setTooltip("Click to project selected art to top/Left plane, shift "
                                     "click to unproject (flatten)");
        projTopLeftButton.setOrigin({kLeftColumn, y});
        projTopLeftButton.setImageIDs(topLeftImages());
        projTopRightButton.setTooltip("Click to project selected art to top/right plane, shift "
                                      "click to unproject (flatten)");
        projTopRightButton.setOrigin({kRightColumn, y});
        projTopRightButton.setImageIDs(topRightImages());
        projLeftButton.setOrigin({kLeftColumn, y + kRowStepFromAbove});
        projLeftButton.setImageIDs(leftImages());
        projRightButton.setOrigin({kRightColumn, y + kRowStepFromAbove});
        projRightButton.setImageIDs(rightImages());
    } else {
        // From below, the side buttons move up and show each other's images, and the top buttons
        // move to the lower row with each other's images and tooltips saying bottom.
        projLeftButton.setOrigin({kLeftColumn, y});
        projLeftButton.setImageIDs(rightImages());
        projRightButton.setOrigin({kRightColumn, y});
        projRightButton.setImageIDs(leftImages());
        projTopLeftButton.setTooltip("Click to project selected art to bottom/left plane, shift "
                                     "click to unproject (flatten)");
        projTopLeftButton.setOrigin({kLeftColumn, y + kRowStepFromBelow});
        projTopLeftButton.setImageIDs(topRightImages());
        projTopRightButton.setTooltip("Click to project selected art to bottom/right plane, "
                                      "shift click to unproject (flatten)");
        projTopRightButton.setOrigin({kRightColumn, y + kRowStepFromBelow});
        projTopRightButton.setImageIDs(topLeftImages());
    }

    // The preview and both dials are redrawn for the new projection.
    projPreview.redraw();
    projTiltDial.redraw();
    projTurnDial.redraw();
    projCompactReadout.setText(compactReadoutText(texts));
    findProjectionPreset();
}

// A field that has been used watches the arrow keys, so that they step it while it has the
// focus (start-up and every tool's mouse up leave them unwatched).
void Plugin::turnFieldChanged() {
    // Runs first, even when the entry later proves invalid.
    registerArrowKeys();
    const auto entered = readAngleField(projTurnField, "Invalid entry for Turn value");
    // An invalid entry has already been warned about; the field keeps its text and its focus.
    if (!entered) {
        return;
    }
    double turn = *entered;
    // An out-of-range entry is clamped to the nearest limit and still applied after its warning.
    if (turn < kMinTurn) {
        turn = kMinTurn;
        hdi::core::alerts::warning("Turn value must be greater than 0");
    } else if (turn > kMaxTurn) {
        turn = kMaxTurn;
        hdi::core::alerts::warning("Turn value must be less than 90");
    }
    // Only an applied entry gives up the field's focus.
    projTurnField.giveUpFocus();
    setProjectionFromTiltTurn(gGlobals.currentProjection.tilt, turn);
}

void Plugin::tiltFieldChanged() {
    registerArrowKeys();
    const auto entered = readAngleField(projTiltField, "Invalid entry for tilt value");
    if (!entered) {
        return;
    }
    double tilt = *entered;
    // As for the turn: clamp, warn, then apply with the current turn.
    if (tilt < kMinTilt) {
        tilt = kMinTilt;
        hdi::core::alerts::warning("Tilt value must be greater than -90");
    } else if (tilt > kMaxTilt) {
        tilt = kMaxTilt;
        hdi::core::alerts::warning("Tilt value must be less than 90");
    }
    projTiltField.giveUpFocus();
    setProjectionFromTiltTurn(tilt, gGlobals.currentProjection.turn);
}

namespace {

// One axis entry: a level view for 0, else the pair from above or, for a negative entry, the
// same pair seen from below (its tilt's sign inverted).
bool applyAxisEntry(Plugin& plugin, double entered, bool enteredIsX) {
    const ProjectionRecord& current = gGlobals.currentProjection;
    // Exactly 0 gives a level view with the current turn, whichever field it came from.
    if (entered == 0.0) {
        plugin.setProjectionFromTiltTurn(0.0, current.turn);
        return true;
    }
    // The other axis comes from the current record, so one entry changes one axis.
    const double other =
        enteredIsX ? current.zAxisAngle.asDegrees() : current.xAxisAngle.asDegrees();
    const AxisEntryPair pair = axisEntryPair(entered, other, enteredIsX);
    if (!pair.fromBelow) {
        plugin.setProjectionFromAxisAngles(pair.xAxis, pair.zAxis);
        return true;
    }
    // From below, the pair is first stored as the from-above record, then applied with its tilt
    // negated: a from-above tilt of 30 becomes -30 with the same turn.
    const ProjectionRecord fromAbove = projectionRecordFromAxes(pair.xAxis, pair.zAxis);
    gGlobals.currentProjection = fromAbove;
    plugin.setProjectionFromTiltTurn(-fromAbove.tilt, fromAbove.turn);
    // Every path returns true; only readAngleField can make the apply functions return false.
    return true;
}

} // namespace

bool Plugin::applyXAxisEntry() {
    const auto entered = readAngleField(projLeftAxisField, "Invalid entry for X axis");
    // False only when the field's text did not give a finite number.
    return entered && applyAxisEntry(*this, *entered, true);
}

bool Plugin::applyZAxisEntry() {
    const auto entered = readAngleField(projRightAxisField, "Invalid entry for Z axis");
    return entered && applyAxisEntry(*this, *entered, false);
}

void Plugin::leftAxisFieldChanged() {
    registerArrowKeys();
    // The focus is given up only after a successful entry.
    if (applyXAxisEntry()) {
        projLeftAxisField.giveUpFocus();
    }
}

void Plugin::rightAxisFieldChanged() {
    registerArrowKeys();
    if (applyZAxisEntry()) {
        projRightAxisField.giveUpFocus();
    }
}

namespace {

// A face button: Shift flattens from the button's plane, else the selection is projected onto
// it; Alt leaves a copy. With useRefPts the common points are the reference.
void faceButtonClick(Plugin& plugin, hdi::core::Button& button, FaceButton which) {
    // Shift and Alt are read into gGlobals before they are tested below.
    readModifierKeys();
    // Held by value, so every call below uses the projection as it was at the click.
    const ProjectionRecord projection = gGlobals.currentProjection;
    // The action depends on the tilt's sign, matching the button swap in
    // updateProjectionButtonTooltips.
    const FaceButtonAction action = faceButtonAction(which, projection.tilt);
    // Stays kUnsetPoint unless useRefPts picks a common point.
    hdi::core::ArtboardPoint reference = kUnsetPoint;
    if (gGlobals.shiftKey) {
        // When this plane cannot be flattened only a message appears; no action is recorded.
        if (!canFlatten(which, projection)) {
            hdi::core::alerts::message("Cannot flatten art using this projection");
            return;
        }
        if (gGlobals.useRefPts) {
            // Flattening always takes the axonometric common point.
            reference = gGlobals.commonPoints[static_cast<std::size_t>(ViewIndex::Axonometric)];
        }
        plugin.projectSelection(action.flatten, gGlobals.altKey, reference, projection);
    } else {
        if (gGlobals.useRefPts) {
            // Projecting takes the common point the action names for its target plane.
            reference = gGlobals.commonPoints[action.commonPoint];
        }
        plugin.projectSelection(action.project, gGlobals.altKey, reference, projection);
        // With stylizeProjection on, the face projection is also made active and the compound
        // projection built for the button's styling direction, with a default angle.
        if (gGlobals.stylizeProjection) {
            setActiveFaceProjection(projection, action.project, hdi::core::Angle());
            buildCompoundProjection(faceStylingDirection(which, projection), projection);
        }
    }
    // Reached after either a flatten or a projection; both give up the focus and record a project
    // action.
    button.giveUpFocus();
    plugin.recordAction(ActionKind::Project);
}

} // namespace

void Plugin::projectTopLeftButtonClick() {
    faceButtonClick(*this, projTopLeftButton, FaceButton::TopLeft);
}

void Plugin::projectTopRightButtonClick() {
    faceButtonClick(*this, projTopRightButton, FaceButton::TopRight);
}

void Plugin::projectLeftButtonClick() {
    faceButtonClick(*this, projLeftButton, FaceButton::Left);
}

void Plugin::projectRightButtonClick() {
    faceButtonClick(*this, projRightButton, FaceButton::Right);
}

void Plugin::alwaysCopyToggleClick() {
    // Each toggle flips its global, updates its icon and stores the preferences at once.
    gGlobals.copyArt = !gGlobals.copyArt;
    setAlwaysCopyIcon(gGlobals.copyArt);
    storePreferences();
}

void Plugin::refPointsToggleClick() {
    gGlobals.useRefPts = !gGlobals.useRefPts;
    setRefPointsIcon(gGlobals.useRefPts);
    storePreferences();
}

void Plugin::rotateEllipsesToggleClick() {
    gGlobals.rotateEllipses = !gGlobals.rotateEllipses;
    setRotateEllipsesIcon(gGlobals.rotateEllipses);
    storePreferences();
}

void Plugin::drawSettingsToggleClick() {
    gGlobals.stylizeProjection = !gGlobals.stylizeProjection;
    setDrawSettingsIcon(gGlobals.stylizeProjection);
    // Only this toggle also refreshes the draw settings label.
    updateDrawSettingsLabel();
    storePreferences();
}

} // namespace kyn
