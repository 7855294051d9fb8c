/*
 * Computes the values that arrow keys and caption double clicks put into the panels' fields,
 * without touching any widget. Projection angles move by projectionStep, are rounded (except when
 * the turn slides) and clamped to their ranges. Field texts are parsed, stepped and formatted
 * back, and the result is nothing when the text does not give a finite number.
 */
#include "panels/arrow_key_steps.h"

#include "panels/projection_panel_model.h"
#include "projection/degree_trig.h"
#include "projection/numeric_entry.h"

#include "kit/angle.h"
#include "kit/current_document.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

constexpr double kShiftProjectionStep = 5.0;
// steppedAxis never lets a magnitude fall below this, so the sign still shows the view. Down on -1
// gives 1 - 1 = 0, which is kept at 1, so the result is -1 again.
constexpr double kMinAxisMagnitude = 1.0;
// Rotation amounts step by 1 or 10 degrees and stay within one turn either way.
constexpr double kRotationStep = 1.0;
constexpr double kShiftRotationStep = 10.0;
// Lengths step by one ruler unit, ten with Shift; inches by an eighth, a whole with Shift.
constexpr double kInchStep = kPointsPerInch / 8.0;
constexpr double kShiftUnits = 10.0;

double signedStep(StepDirection direction, double step) noexcept {
    return direction == StepDirection::Up ? step : -step;
}

// The field's number, an empty field reading 0.
std::string_view orZero(std::string_view text) noexcept {
    return text.empty() ? std::string_view("0") : text;
}

} // namespace

double projectionStep(bool shift) noexcept {
    return shift ? kShiftProjectionStep : 1.0;
}

double steppedTilt(double tilt, StepDirection direction, bool shift) noexcept {
    // Rounding comes after the step: a tilt of 12.4 stepped Up gives 13.4, then 13, and then the
    // clamp applies.
    const double stepped = std::round(tilt + signedStep(direction, projectionStep(shift)));
    return std::clamp(stepped, kMinTilt, kMaxTilt);
}

double steppedTurn(double turn, StepDirection direction, bool shift) noexcept {
    const double stepped = std::round(turn + signedStep(direction, projectionStep(shift)));
    return std::clamp(stepped, kMinTurn, kMaxTurn);
}

double slidTurn(double turn, StepDirection direction, bool shift) noexcept {
    // No rounding here: a turn of 12.4 moved Right gives 13.4.
    return std::clamp(turn + signedStep(direction, projectionStep(shift)), kMinTurn, kMaxTurn);
}

double steppedAxis(double axisAngle, StepDirection direction, bool shift) noexcept {
    // The step applies to the magnitude, so Up moves away from 0 on either side: -30 stepped Up
    // with Shift gives 35, then -35.
    const double magnitude =
        std::round(std::fabs(axisAngle) + signedStep(direction, projectionStep(shift)));
    const double kept = std::max(magnitude, kMinAxisMagnitude);
    return axisAngle < 0.0 ? -kept : kept;
}

std::optional<std::string> steppedRotation(std::string_view text, StepDirection direction,
                                           bool shift) {
    double value = 0.0;
    if (!parsePoints(orZero(text), value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    value += signedStep(direction, shift ? kShiftRotationStep : kRotationStep);
    // Values within a full turn either way are formatted as stepped. Only values beyond it are
    // shifted, by a single adjustment.
    if (value > kFullTurn) {
        value -= kFullTurn;
    } else if (value < -kFullTurn) {
        value += 2.0 * kFullTurn;
    }
    return formatFieldAngle(value);
}

std::optional<std::string> steppedLength(std::string_view text, StepDirection direction, bool shift,
                                         int rulerCode) {
    double points = 0.0;
    if (!parseLength(orZero(text), points, "x", rulerCode) || !std::isfinite(points)) {
        return std::nullopt;
    }
    double step = 0.0;
    if (rulerCode == hdi::core::kRulerInches) {
        step = shift ? kPointsPerInch : kInchStep;
    } else {
        // Any other ruler finds the size of its unit in points by parsing "1" in that unit. If the
        // parse fails, the step falls back to one point, or ten with Shift.
        double unitPoints = 1.0;
        if (!parseLength("1", unitPoints, "x", rulerCode)) {
            unitPoints = 1.0;
        }
        step = shift ? kShiftUnits * unitPoints : unitPoints;
    }
    return formatLength(points + signedStep(direction, step), "", rulerCode);
}

std::optional<double> foldedAxisAngle(double degrees) noexcept {
    if (!std::isfinite(degrees)) {
        return std::nullopt;
    }
    const hdi::core::Angle angle = hdi::core::Angle::fromDegrees(degrees).normalized();
    // n is the normalised direction, and each case folds it toward the horizontal. For example,
    // case 2 with n = 150 gives 180 - 150 = 30, and case 3 with n = 200 gives 200 - 180 = 20.
    const double n = angle.asDegrees();
    double folded = n;
    switch (angle.quadrant()) {
    case 2:
        folded = 180.0 - n;
        break;
    case 3:
        folded = n - 180.0;
        break;
    case 4:
        folded = kFullTurn - n;
        break;
    default:
        break;
    }
    // A direction along an axis folds to 0 or 90, so it gives nothing.
    if (folded > 0.0 && folded < 90.0) {
        return folded;
    }
    return std::nullopt;
}

} // namespace kyn
