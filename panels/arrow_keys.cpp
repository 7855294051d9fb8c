#include "panels/arrow_key_steps.h"
#include "projection/numeric_entry.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/operation_editor.h"

#include "kit/input.h"

#include <cmath>

namespace kyn {

namespace {

// What a single caption click selects of its field.
constexpr int kCaptionSelectionLength = 64;

bool shiftHeld() {
    return (hdi::core::currentModifierKeys() & hdi::core::kShiftModifier) != 0;
}

// While the Measure tool is current an arrow key chooses the face it reports.
void chooseMeasureFace(Plugin& plugin, std::int32_t face) {
    if (plugin.currentToolNumber != 0 &&
        plugin.currentToolNumber == plugin.toolNumber(Plugin::kMeasureTool)) {
        plugin.measureFace = face;
    }
}

// Up or Down: the first focused field of the Projection panel steps its value.
void stepFocusedField(Plugin& plugin, StepDirection direction) {
    const bool shift = shiftHeld();
    const ProjectionRecord& current = gGlobals.currentProjection;
    if (plugin.projTiltField.hasFocus()) {
        plugin.setProjectionFromTiltTurn(steppedTilt(current.tilt, direction, shift), current.turn);
    } else if (plugin.projTurnField.hasFocus()) {
        plugin.setProjectionFromTiltTurn(current.tilt, steppedTurn(current.turn, direction, shift));
    } else if (plugin.projLeftAxisField.hasFocus()) {
        // The left field shows the X axis direction with its sign turned: positive from above.
        const double shown = current.tilt < 0.0 ? -std::fabs(current.xAxisAngle.asDegrees())
                                                : std::fabs(current.xAxisAngle.asDegrees());
        plugin.projLeftAxisField.setText(formatNumber(steppedAxis(shown, direction, shift), -1));
        plugin.applyXAxisEntry();
    } else if (plugin.projRightAxisField.hasFocus()) {
        const double shown = current.tilt < 0.0 ? -std::fabs(current.zAxisAngle.asDegrees())
                                                : std::fabs(current.zAxisAngle.asDegrees());
        plugin.projRightAxisField.setText(formatNumber(steppedAxis(shown, direction, shift), -1));
        plugin.applyZAxisEntry();
    } else if (plugin.xformAmountField.hasFocus()) {
        const std::string text = plugin.xformAmountField.text();
        const std::optional<std::string> stepped =
            gGlobals.xformEditMode == kEditMove
                ? steppedLength(text, direction, shift, documentRulerCode())
                : steppedRotation(text, direction, shift);
        // A step is no Enter, whatever was last typed into the field: the row is updated
        // and the field keeps its text and the focus, so that the next press steps again.
        if (stepped) {
            plugin.xformAmountField.setText(*stepped);
            plugin.formatOperationAmount();
            plugin.addOrUpdateOperation(false);
        }
    } else if (plugin.xformExtrusionField.hasFocus()) {
        if (const std::optional<std::string> stepped = steppedLength(
                plugin.xformExtrusionField.text(), direction, shift, documentRulerCode())) {
            plugin.xformExtrusionField.setText(*stepped);
            plugin.commitExtrusionDistance();
            plugin.xformExtrusionField.setFocus(); // the commit gave it up
        }
    }
}

// Left or Right: only the turn field moves, by the unrounded step.
void slideTurnField(Plugin& plugin, StepDirection direction) {
    if (!plugin.projTurnField.hasFocus()) {
        return;
    }
    const ProjectionRecord& current = gGlobals.currentProjection;
    plugin.setProjectionFromTiltTurn(current.tilt, slidTurn(current.turn, direction, shiftHeld()));
}

} // namespace

void Plugin::upArrowKey() {
    chooseMeasureFace(*this, kMeasureTop);
    stepFocusedField(*this, StepDirection::Up);
}

void Plugin::downArrowKey() {
    chooseMeasureFace(*this, kMeasureOrtho);
    stepFocusedField(*this, StepDirection::Down);
}

void Plugin::leftArrowKey() {
    chooseMeasureFace(*this, kMeasureLeft);
    slideTurnField(*this, StepDirection::Down);
}

void Plugin::rightArrowKey() {
    chooseMeasureFace(*this, kMeasureRight);
    slideTurnField(*this, StepDirection::Up);
}

// Every caption shares one click time, so a click on one caption and then another counts as a
// double click on the second.
bool Plugin::takeCaptionDoubleClick() {
    const hdi::core::Time now = hdi::core::Time::current(true);
    const double elapsed = std::fabs(now - lastCaptionClickTime);
    lastCaptionClickTime = now;
    return elapsed <= kCaptionDoubleClickSeconds;
}

void Plugin::fillFromCaption(hdi::core::TextField& target, std::string_view measured,
                             bool foldAngle) {
    if (!takeCaptionDoubleClick()) {
        target.setSelection(0, kCaptionSelectionLength);
        return;
    }
    if (measured.empty()) {
        return;
    }
    if (!foldAngle) {
        target.setText(measured);
        return;
    }
    double angle = 0.0;
    if (!parseNumber(measured, angle)) {
        return;
    }
    if (const std::optional<double> folded = foldedAxisAngle(angle)) {
        target.setText(formatFieldAngle(*folded));
    }
}

// The captions fill from the orthographic read-outs of the Information panel.

void Plugin::leftAxisLabelClick() {
    fillFromCaption(projLeftAxisField, infoAngleFields[kMeasureOrtho].text(), true);
}

void Plugin::rightAxisLabelClick() {
    fillFromCaption(projRightAxisField, infoAngleFields[kMeasureOrtho].text(), true);
}

void Plugin::extrudeDistanceLabelClick() {
    fillFromCaption(extrudeDistanceField, infoDistanceFields[kMeasureOrtho].text(), false);
}

void Plugin::extrudeAngleLabelClick() {
    fillFromCaption(extrudeAngleField, infoAngleFields[kMeasureOrtho].text(), false);
}

void Plugin::extrusionLabelClick() {
    fillFromCaption(xformExtrusionField, infoDistanceFields[kMeasureOrtho].text(), false);
}

} // namespace kyn
