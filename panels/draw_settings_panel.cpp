/*
 * Keeps the Draw Settings panel and the gGlobals draw settings in step. updateDrawSettingsLabel
 * copies the settings into the widgets. Each radio and check box handler changes one setting
 * through changeDrawSetting, which then regenerates the selection when needed, refreshes the panel
 * and stores preferences. The width fields go through commitWidth, which parses the text, takes
 * any unit from it and converts the value to points. The flyout switches between document and
 * default settings, asking about stored document settings first when a document is open.
 */
#include "projection/numeric_entry.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "solids/fill_mode.h"
#include "solids/selected_objects.h"

#include "kit/alerts.h"
#include "kit/host_app.h"

#include <cmath>
#include <string>

namespace kyn {

namespace {

// These are the flyout entry ids, compared with chosenEntry and used to enable or check entries
// before the flyout is shown.
constexpr std::string_view kUseDocument = "useLocalDrawSettings";
constexpr std::string_view kUseDefaults = "useGlobalDrawSettings";
constexpr std::string_view kSaveAsDefaults = "overwriteGlobalSettings";

// Nothing is stored while qv::gPrefs is null.
void storePreferences() {
    if (qv::gPrefs != nullptr) {
        qv::gPrefs->storeFromGlobals();
    }
}

bool documentOpen() {
    return hdi::core::app->currentDocument() != nullptr;
}

// Widths are kept in points and shown in millimetres or points, following useMetricStrokes.
std::string widthText(double points) {
    return gGlobals.useMetricStrokes ? formatMillimetres(points) : formatPoints(points);
}

// The unit a typed width names after its first character: millimetres, points, or none. A
// text with both is in points.
void takeWidthUnit(const std::string& text) {
    if (findNoCase(text, "mm") > 0) {
        gGlobals.useMetricStrokes = true;
    }
    // When neither "mm" nor "pt" is found, useMetricStrokes stays as it was, so a bare number is
    // read in the last unit used.
    if (findNoCase(text, "pt") > 0) {
        gGlobals.useMetricStrokes = false;
    }
}

} // namespace

void Plugin::updateDrawSettingsLabel() {
    // Everything below writes into this panel's widgets, so nothing at all is written while the
    // source label reports empty.
    if (drawSourceLabel.isEmpty()) {
        return;
    }
    drawSourceLabel.setText(gGlobals.useDocDrawSettings ? "Using document draw settings"
                                                        : "Using default draw settings");
    // A fill mode out of range becomes Object color.
    const FillMode mode = fillModeFromInt(gGlobals.extrudeFillMode).value_or(FillMode::ObjectColor);
    // The normalised mode is written back, so an out-of-range stored value such as 9 becomes
    // ObjectColor in gGlobals too.
    gGlobals.extrudeFillMode = toInt(mode);
    // All four radios are set, so exactly the one matching mode is checked.
    drawFillNoneRadio.setChecked(mode == FillMode::None);
    drawFillWhiteRadio.setChecked(mode == FillMode::White);
    drawFillObjectColorRadio.setChecked(mode == FillMode::ObjectColor);
    drawFillShadedRadio.setChecked(mode == FillMode::ShadedObjectColor);
    drawHiddenFacesBox.setChecked(gGlobals.extrudeBackFaces);
    drawSeparateSegmentsBox.setChecked(gGlobals.extrudeSeparateSegments);
    drawApplyWidthsBox.setChecked(gGlobals.extrudeApplyWt);
    // Both widths are shown in the unit that useMetricStrokes currently selects.
    drawOutlineWidthField.setText(widthText(gGlobals.extrudeOutlineWt));
    drawDetailWidthField.setText(widthText(gGlobals.extrudeDetailWt));
    drawVariedWidthsBox.setChecked(gGlobals.useVariedWidth);
    drawConcatenateBox.setChecked(gGlobals.autoConcatLines);
}

namespace {

// A fill radio or a check box: the widget gives up the focus, the setting changes, the objects
// that show it are rebuilt (unless only the line tools read it), the panel and the preferences
// follow.
template <class Change>
void changeDrawSetting(Plugin& plugin, hdi::core::Widget& widget, bool regenerate, Change change) {
    // Focus is given up before the setting changes, and the panel is refreshed from gGlobals
    // afterwards.
    widget.giveUpFocus();
    change();
    if (regenerate) {
        regenerateSelectedObjects();
    }
    plugin.updateDrawSettingsLabel();
    storePreferences();
}

// A change of fill mode always regenerates the selected objects.
void chooseFillMode(Plugin& plugin, hdi::core::RadioButton& radio, FillMode mode) {
    changeDrawSetting(plugin, radio, true, [mode] { gGlobals.extrudeFillMode = toInt(mode); });
}

} // namespace

void Plugin::fillNoneRadio() {
    chooseFillMode(*this, drawFillNoneRadio, FillMode::None);
}

void Plugin::fillWhiteRadio() {
    chooseFillMode(*this, drawFillWhiteRadio, FillMode::White);
}

void Plugin::fillObjectColorRadio() {
    chooseFillMode(*this, drawFillObjectColorRadio, FillMode::ObjectColor);
}

void Plugin::fillShadedColorRadio() {
    chooseFillMode(*this, drawFillShadedRadio, FillMode::ShadedObjectColor);
}

void Plugin::extrudeHiddenFacesCheckbox() {
    changeDrawSetting(*this, drawHiddenFacesBox, true,
                      [this] { gGlobals.extrudeBackFaces = drawHiddenFacesBox.isChecked(); });
}

void Plugin::extrudeSeparateSegmentsCheckbox() {
    changeDrawSetting(*this, drawSeparateSegmentsBox, true, [this] {
        gGlobals.extrudeSeparateSegments = drawSeparateSegmentsBox.isChecked();
    });
}

void Plugin::applyStrokeWidthsCheckbox() {
    changeDrawSetting(*this, drawApplyWidthsBox, true,
                      [this] { gGlobals.extrudeApplyWt = drawApplyWidthsBox.isChecked(); });
}

void Plugin::variedWidthsCheckbox() {
    changeDrawSetting(*this, drawVariedWidthsBox, true,
                      [this] { gGlobals.useVariedWidth = drawVariedWidthsBox.isChecked(); });
}

void Plugin::autoConcatCheckbox() {
    changeDrawSetting(*this, drawConcatenateBox, false,
                      [this] { gGlobals.autoConcatLines = drawConcatenateBox.isChecked(); });
}

namespace {

// A committed width: in the unit it names, or the current one. Text without a number, or a
// negative or non-finite width, keeps the old width; the field is rewritten either way.
void commitWidth(Plugin& plugin, hdi::core::TextField& field, double& setting) {
    // Steps: read the text, validate it, take its unit, convert to points, update the setting,
    // then refresh the field from gGlobals.
    const std::string text = field.text();
    double value = 0.0;
    // Text with no number, a negative value or a non-finite value is rejected. For example, "-2"
    // and "abc" both leave the setting unchanged.
    const bool readable = parseNumber(text, value) && std::isfinite(value) && value >= 0.0;
    if (readable) {
        // The unit is taken before converting. For example, "2 mm" turns metric on and stores 2 ×
        // kPointsPerMillimetre points, while "3" with metric already on is also multiplied.
        takeWidthUnit(text);
        if (gGlobals.useMetricStrokes) {
            value *= kPointsPerMillimetre;
        }
        // The tool stroke weight follows only when it equalled the old setting, so the comparison
        // must come before the setting is overwritten.
        if (setting == plugin.toolStrokeWeight) {
            plugin.toolStrokeWeight = value;
        }
        setting = value;
    }
    // updateDrawSettingsLabel rewrites the field in both cases, restoring the old width in the
    // current unit when the text was unreadable.
    field.giveUpFocus();
    plugin.updateDrawSettingsLabel();
    // Regeneration and storing happen only when a value was accepted.
    if (readable) {
        regenerateSelectedObjects();
        storePreferences();
    }
}

} // namespace

void Plugin::outlineWidthFieldChanged() {
    commitWidth(*this, drawOutlineWidthField, gGlobals.extrudeOutlineWt);
}

void Plugin::detailWidthFieldChanged() {
    commitWidth(*this, drawDetailWidthField, gGlobals.extrudeDetailWt);
}

void Plugin::drawSettingsFlyoutChosen() {
    const std::string chosen = flyouts[kDrawFlyout].chosenEntry();
    if (chosen == kUseDocument) {
        gGlobals.useDocDrawSettings = true;
        // The document data is read after the flag is set to true.
        readDocumentData();
        updateDrawSettingsLabel();
        storePreferences();
    } else if (chosen == kUseDefaults) {
        // The question is asked only when a document is open. Cancel returns with nothing changed,
        // Yes also clears the document's draw settings, and No switches to defaults while keeping
        // them.
        if (documentOpen()) {
            const int answer = hdi::core::alerts::yesNoCancel(
                "Do you want to also delete draw settings stored in the document?");
            if (answer == hdi::core::alerts::kYesNoCancelCancel) {
                return;
            }
            if (answer == hdi::core::alerts::kYes) {
                clearDocumentDrawSettings();
            }
        }
        gGlobals.useDocDrawSettings = false;
        updateDrawSettingsLabel();
        storePreferences();
    } else if (chosen == kSaveAsDefaults && gGlobals.useDocDrawSettings) {
        gGlobals.useDocDrawSettings = false;
        storePreferences();
        gGlobals.useDocDrawSettings = true;
    }
}

void Plugin::drawSettingsFlyoutBeforeShow() {
    hdi::core::Flyout& flyout = flyouts[kDrawFlyout];
    // Saving as defaults is offered only while document settings are in use and a document is
    // open; the two use entries are checked as opposites.
    flyout.setEntryEnabled(kSaveAsDefaults, gGlobals.useDocDrawSettings && documentOpen());
    flyout.setChecked(kUseDocument, gGlobals.useDocDrawSettings);
    flyout.setChecked(kUseDefaults, !gGlobals.useDocDrawSettings);
    flyout.update();
}

} // namespace kyn
