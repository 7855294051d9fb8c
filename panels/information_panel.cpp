#include "projection/numeric_entry.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/scale_settings.h"
#include "tools/measurement.h"

namespace kyn {

namespace {

// Radio modes (kyn::InfoPanelMode).
constexpr std::int32_t kModeAuto = 0;
constexpr std::int32_t kModeAll = 1;

// The plane each summary mode shows, by mode; Auto follows the Measure tool and All shows the
// grid.
constexpr std::array<std::int32_t, 7> kModePlane{
    -1, -1, kMeasureLeft, kMeasureRight, kMeasureTop, kMeasureAux, kMeasureOrtho};

// The order in which the text builder looks for the checked radio: Auto, All, Left, Top, Right,
// Aux, Ortho.
constexpr std::array<std::int32_t, 7> kCheckedOrder{0, 1, 2, 4, 3, 5, 6};

} // namespace

void Plugin::infoShowAutoRadio() {
    infoModeRadioClicked(0);
}
void Plugin::infoShowAllRadio() {
    infoModeRadioClicked(1);
}
void Plugin::infoShowLeftRadio() {
    infoModeRadioClicked(2);
}
void Plugin::infoShowRightRadio() {
    infoModeRadioClicked(3);
}
void Plugin::infoShowTopRadio() {
    infoModeRadioClicked(4);
}
void Plugin::infoShowAuxRadio() {
    infoModeRadioClicked(5);
}
void Plugin::infoShowOrthoRadio() {
    infoModeRadioClicked(6);
}

void Plugin::infoModeRadioClicked(std::int32_t mode) {
    gGlobals.infoPanelMode = mode;
    infoModeRadios[static_cast<std::size_t>(mode)].giveUpFocus();
    const bool grid = mode == kModeAll;
    infoGridGroup.setVisible(grid);
    infoTextGroup.setVisible(!grid);
    updateMeasurementText(false);
}

MeasureTexts Plugin::measurementTexts() const {
    MeasureTexts texts;
    for (std::size_t i = 0; i < kMeasurePlaneCount; ++i) {
        texts.distance[i] = infoDistanceFields[i].text();
        texts.angle[i] = infoAngleFields[i].text();
    }
    return texts;
}

void Plugin::setMeasurementTexts(const MeasureTexts& texts) {
    for (std::size_t i = 0; i < kMeasurePlaneCount; ++i) {
        infoDistanceFields[i].setText(texts.distance[i]);
        infoAngleFields[i].setText(texts.angle[i]);
    }
}

void Plugin::updateMeasurementText(bool reformat) {
    if (reformat) {
        // A field that holds text but no number counts as 0; an empty field has no value to
        // write again and stays empty.
        for (hdi::core::TextField& field : infoDistanceFields) {
            const std::string text = field.text();
            if (text.empty()) {
                continue;
            }
            double length = 0.0;
            if (!parseLength(text, length, "x")) {
                length = 0.0;
            }
            field.setText(formatLength(length, ""));
        }
    }
    const bool bottom = !(gGlobals.currentProjection.tilt > 0.0);
    const std::string_view topCaption = bottom ? "Bottom" : "Top";
    infoModeRadios[4].setText(topCaption);
    infoTopLabel.setText(topCaption);

    for (const std::int32_t mode : kCheckedOrder) {
        if (!infoModeRadios[static_cast<std::size_t>(mode)].isChecked()) {
            continue;
        }
        if (mode == kModeAll) {
            infoGridGroup.show();
            infoTextGroup.hide();
        } else {
            const std::int32_t plane =
                mode == kModeAuto ? measureFace : kModePlane[static_cast<std::size_t>(mode)];
            infoTextLabel.setText(measurementSummary(plane, measurementTexts(), bottom));
            infoGridGroup.hide();
            infoTextGroup.show();
        }
        break;
    }
    std::string note;
    scaleDescription(note);
    infoNoteLabel.setText(note);
}

void Plugin::informationFlyoutChosen() {
    if (flyouts[kInfoFlyout].chosenEntry() != "showMeasureHistory") {
        return;
    }
    historyTextView.setText(measureHistory.text());
    dialogs[kDialogHistory].show();
}

} // namespace kyn
