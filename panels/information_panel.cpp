/*
 * Drives the Information panel's behaviour. The seven radio handlers all pass through
 * infoModeRadioClicked, which stores the mode, switches between grid and summary, and refreshes
 * the text. updateMeasurementText can reformat the distance fields, then names the top plane Top
 * or Bottom from the projection's tilt. It then shows either the grid or a summary for the first
 * checked radio, and writes the scale note. measurementTexts and setMeasurementTexts copy the
 * grid's text to and from a MeasureTexts, one distance and one angle per plane.
 */
#include "panels/info_panel_mode.h"
#include "projection/numeric_entry.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/scale_settings.h"
#include "tools/measurement.h"

namespace kyn {

namespace {

// The plane each summary mode shows, by mode; Auto follows the Measure tool and All shows the
// grid.
constexpr std::array<std::int32_t, kInfoPanelModeCount> kModePlane{
    -1, -1, kMeasureLeft, kMeasureRight, kMeasureTop, kMeasureAux, kMeasureOrtho};

// The order in which the text builder looks for the checked radio.
constexpr std::array<InfoPanelMode, kInfoPanelModeCount> kCheckedOrder{
    InfoPanelMode::Auto,  InfoPanelMode::All, InfoPanelMode::Left, InfoPanelMode::Top,
    InfoPanelMode::Right, InfoPanelMode::Aux, InfoPanelMode::Ortho};

} // namespace

void Plugin::infoShowAutoRadio() {
    infoModeRadioClicked(InfoPanelMode::Auto);
}
void Plugin::infoShowAllRadio() {
    infoModeRadioClicked(InfoPanelMode::All);
}
void Plugin::infoShowLeftRadio() {
    infoModeRadioClicked(InfoPanelMode::Left);
}
void Plugin::infoShowRightRadio() {
    infoModeRadioClicked(InfoPanelMode::Right);
}
void Plugin::infoShowTopRadio() {
    infoModeRadioClicked(InfoPanelMode::Top);
}
void Plugin::infoShowAuxRadio() {
    infoModeRadioClicked(InfoPanelMode::Aux);
}
void Plugin::infoShowOrthoRadio() {
    infoModeRadioClicked(InfoPanelMode::Ortho);
}

// The mode is stored as its number in infoPanelMode, the number that the layout builder reads back
// when the panel is built.
void Plugin::infoModeRadioClicked(InfoPanelMode mode) {
    gGlobals.infoPanelMode = toInt(mode);
    infoModeRadios[indexOf(mode)].giveUpFocus();
    // Only All shows the grid; every other mode shows the one-line summary in its place.
    const bool grid = mode == InfoPanelMode::All;
    infoGridGroup.setVisible(grid);
    infoTextGroup.setVisible(!grid);
    updateMeasurementText(false);
}

// The texts are copied field by field, indexed by plane, for both distance and angle.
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
            // Every non-empty field is rewritten in the current length format. For example,
            // unreadable text becomes the formatted length 0.
            field.setText(formatLength(length, ""));
        }
    }
    // A tilt of 0 or less names the plane Bottom, and so does a NaN tilt, since the comparison
    // fails; only a positive tilt gives Top.
    const bool bottom = !(gGlobals.currentProjection.tilt > 0.0);
    const std::string_view topCaption = bottom ? "Bottom" : "Top";
    infoModeRadios[indexOf(InfoPanelMode::Top)].setText(topCaption);
    infoTopLabel.setText(topCaption);

    // The first checked radio in kCheckedOrder decides the display, and the loop stops there.
    for (const InfoPanelMode mode : kCheckedOrder) {
        if (!infoModeRadios[indexOf(mode)].isChecked()) {
            continue;
        }
        if (mode == InfoPanelMode::All) {
            infoGridGroup.show();
            infoTextGroup.hide();
        } else {
            // Auto summarises the plane that measureFace holds; each other mode uses its fixed
            // plane from kModePlane.
            const std::int32_t plane =
                mode == InfoPanelMode::Auto ? measureFace : kModePlane[indexOf(mode)];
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
    // Only the showMeasureHistory entry acts; it loads the history text before showing the dialog.
    if (flyouts[kInfoFlyout].chosenEntry() != "showMeasureHistory") {
        return;
    }
    historyTextView.setText(measureHistory.text());
    dialogs[kDialogHistory].show();
}

} // namespace kyn
