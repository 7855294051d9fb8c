/*
 * Keeps the Lighting panel's five light values, the globals they edit and the shading ramp preview
 * in step. The slider and field callbacks each run inside a SilentLightChange; they write the
 * globals, redraw the other control, rebuild the ramp shown in the colour wells and store the
 * preferences. refreshLightingPanel pushes the globals into every widget, and the flyout handlers
 * call it after they switch between document and default settings or reset to factory values. Each
 * well keeps two colours: the colour it shows, and in lightWellColors the art colour it was given.
 * saveGradientSwatchClick compares the two to tell untouched wells from picked ones.
 */
#include "panels/light_values.h"
#include "projection/face_projection.h"
#include "projection/numeric_entry.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "solids/shading.h"

#include "host/sdk/gradient_suite.h"
#include "host/sdk/undo_suite.h"
#include "kit/alerts.h"
#include "kit/callback.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

using hdi::core::ArtColor;

using host::sdk::kSilentUndoContext;
// Default-constructed, so the factory light values are LightSettings' own member defaults.
constexpr LightSettings kFactoryLight{};

constexpr std::string_view kDeleteDocumentLightQuestion =
    "Do you want to also delete light settings stored in the document?";
constexpr std::string_view kFactoryDefaultsQuestion =
    "Change current light settings to \u2018factory\u2019 defaults? This is not the same as "
    "loading default light settings.";

// True while the host reports at least one open document, current or not.
bool documentOpen() {
    return hdi::core::app->documentCount() > 0;
}

// Copies the five factory values into the globals field by field. Nothing is stored or redrawn
// here, so callers follow it with refreshLightingPanel and storeSettings.
void setFactoryLight() {
    gGlobals.lightTilt = kFactoryLight.lightTilt;
    gGlobals.lightTurn = kFactoryLight.lightTurn;
    gGlobals.lightIntensity = kFactoryLight.lightIntensity;
    gGlobals.ambientIntensity = kFactoryLight.ambientIntensity;
    gGlobals.backLightIntensity = kFactoryLight.backLightIntensity;
}

// Without a preferences object the change stays only in the globals.
void storeSettings() {
    if (qv::gPrefs != nullptr) {
        qv::gPrefs->storeFromGlobals();
    }
}

// The value's field text: angles whole with the degree sign, intensities with 2 decimals.
std::string lightFieldText(const LightValue& value, double v) {
    return value.angle ? formatAngle(v, 0, 0.0001) : formatNumber(v, 2);
}

// A light change is no step of its own in the host's undo list.
class SilentLightChange {
public:
    // Pushes a host app context and, when the undo suite is loaded, marks it silent. The
    // destructor pops that context when the guard leaves scope.
    SilentLightChange() {
        hdi::core::app->pushAppContext();
        if (sUndo != nullptr) {
            sUndo->setUndoContextKind(kSilentUndoContext);
        }
    }
    ~SilentLightChange() { hdi::core::app->popAppContext(); }
    // Copying is deleted so that each push is matched by exactly one pop.
    SilentLightChange(const SilentLightChange&) = delete;
    SilentLightChange& operator=(const SilentLightChange&) = delete;
};

} // namespace

// Only red, green and blue are taken and alpha is fixed at 1, so any other channel of the art
// colour is not shown.
hdi::core::Color wellColorOf(const ArtColor& color) noexcept {
    const hdi::core::ColorChannels ch = color.channels();
    return {ch.red, ch.green, ch.blue, 1.0};
}

// Builds an RGB art colour, so a well colour the user picked comes back as RGB whatever model the
// fill used.
ArtColor artColorOfWell(const hdi::core::Color& color) noexcept {
    return ArtColor::fromRgb(color.r, color.g, color.b);
}

// Reads every slider and writes its field and its global. Example for an angle: position 0.6 gives
// 180 × 0.6 − 90 = 18 degrees. Intensity positions are used as they are and shown with 2 decimals.
void Plugin::lightSliderChanged() {
    const SilentLightChange silent;
    for (std::size_t i = 0; i < lightRows.size(); ++i) {
        const LightValue& value = kLightValues[i];
        const double position = lightRows[i].slider.value();
        if (value.angle) {
            const double degrees = sliderToAngle(position);
            lightRows[i].field.setText(formatNumber(degrees, 0));
            // Angles are stored rounded to whole degrees: position 0.503 gives 0.54 degrees and a
            // stored 1.
            gGlobals.*value.value = std::round(degrees);
        } else {
            lightRows[i].field.setText(formatNumber(position, 2));
            gGlobals.*value.value = position;
        }
    }
    lightRows[0].label.setFocus();
    // The ramp preview is rebuilt from the new values before the preferences are stored.
    rebuildGradientFromFillClick();
    storeSettings();
}

// Every field is read again. Text that is no number keeps the value the field stood for, with
// a warning, so that a slip of the keyboard cannot reset the light.
void Plugin::lightFieldChanged() {
    const SilentLightChange silent;
    for (std::size_t i = 0; i < lightRows.size(); ++i) {
        const LightValue& value = kLightValues[i];
        hdi::core::TextField& field = lightRows[i].field;
        // Starts from the current global, which is the value an unreadable entry keeps.
        double v = gGlobals.*value.value;
        double typed = 0.0;
        if (!parseNumber(field.text(), typed)) {
            // The range alert is reworded, giving for example "Light Tilt must be a number between
            // -90 and 90"; the value stays as it was.
            hdi::core::alerts::warning(
                replaceAll(std::string(value.rangeAlert), " must be ", " must be a number "));
        } else {
            const double low = value.angle ? -90.0 : 0.0;
            const double high = value.angle ? 90.0 : 1.0;
            v = typed;
            // Out-of-range entries are announced and clamped, not rejected: 120 typed for tilt
            // becomes 90, and -0.2 for ambient light becomes 0.
            if (typed < low || typed > high) {
                hdi::core::alerts::message(value.rangeAlert);
                v = std::clamp(typed, low, high);
            }
        }
        // The field is rewritten in the standard format from the value kept, so refused text shows
        // the old value again.
        field.setText(lightFieldText(value, v));
        gGlobals.*value.value = v;
    }
    // The sliders follow the fields, which also rebuilds the ramp preview. The light projection is
    // then recomputed from the new tilt and turn and the current projection, before the
    // preferences are stored.
    syncLightSliders();
    gGlobals.lightProjection =
        lightFaceProjection(gGlobals.currentProjection, gGlobals.lightTilt, gGlobals.lightTurn,
                            FaceCode::ProjectLeft, hdi::core::Angle(), gGlobals.currentProjection);
    storeSettings();
}

// Moves each slider to its global. Angles are mapped back to 0–1: −45 degrees gives (−45 + 90) /
// 180 = 0.25. Intensities are set as they are, and the ramp preview is rebuilt afterwards.
void Plugin::syncLightSliders() {
    for (std::size_t i = 0; i < lightRows.size(); ++i) {
        const LightValue& value = kLightValues[i];
        const double v = gGlobals.*value.value;
        lightRows[i].slider.setValue(value.angle ? angleToSlider(v) : v);
    }
    rebuildGradientFromFillClick();
}

// A tilt of exactly 0 stands for light settings never set: the factory values take over.
void Plugin::refreshLightingPanel() {
    // The comparison is exact, so any nonzero tilt, however small, counts as set. After copying
    // the factory values the method calls itself to redraw with them, then stores them.
    if (gGlobals.lightTilt == 0.0) {
        setFactoryLight();
        refreshLightingPanel();
        storeSettings();
        return;
    }
    // The label follows the useDocLightSettings flag alone.
    lightSourceLabel.setText(gGlobals.useDocLightSettings ? "Using document light settings"
                                                          : "Using default light settings");
    // Sliders first, which also rebuilds the ramp, then the fields, both from the same globals.
    syncLightSliders();
    for (std::size_t i = 0; i < lightRows.size(); ++i) {
        lightRows[i].field.setText(
            lightFieldText(kLightValues[i], gGlobals.*kLightValues[i].value));
    }
}

// The ramp of the fill new art gets, shown in the wells. Without a document the wells show the
// ramp of light gray worked out from the same formulas, and the document's ramp is left alone.
void Plugin::rebuildGradientFromFillClick() {
    // Light gray stays the base when there is no document or when the fill is a pattern.
    ArtColor base = ArtColor::lightGray();
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc != nullptr) {
        const hdi::core::FillStyle fill = doc->currentPathStyle().fill;
        const hdi::core::ColorType type = fill.color.colorType();
        // An unpainted, None or gradient fill ends the rebuild early: the wells, lightWellColors
        // and shadingGradient keep their old values.
        if (!fill.painted || type == hdi::core::ColorType::None ||
            type == hdi::core::ColorType::Gradient) {
            return;
        }
        if (type != hdi::core::ColorType::Pattern) {
            base = fill.color;
        }
    }
    std::array<ArtColor, 5> colors{};
    if (doc != nullptr) {
        // With a document the ramp is made through shadingRampForColor and its handle is kept in
        // shadingGradient. The wells then read the ramp's first five stops back; a stop the
        // gradient suite cannot give leaves that colour default-constructed.
        gGlobals.shadingGradient =
            shadingRampForColor(base, false, true, lightSettingsFromGlobals());
        for (std::size_t i = 0; i < colors.size(); ++i) {
            host::sdk::GradientStopRecord stop;
            if (sGradient != nullptr && sGradient->getStop(gGlobals.shadingGradient, i, stop)) {
                colors[i] = fromHostColor(stop.color);
            }
        }
    } else {
        // Without a document nothing is created in the host. The stop colours are worked out
        // directly, and each is passed through the host colour form and back, the same conversion
        // that colours read from host stops go through.
        colors = rampStopColors(base, lightSettingsFromGlobals());
        for (ArtColor& c : colors) {
            c = fromHostColor(toHostColor(c));
        }
    }
    // The second well always shows the base colour itself, in place of the ramp's second stop.
    colors[1] = base;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // lightWellColors keeps the art colour each well was given, which saveGradientSwatchClick
        // compares against.
        lightWellColors[i] = colors[i];
        lightGradientWells[i].setColor(wellColorOf(colors[i]));
    }
}

void Plugin::saveGradientSwatchClick() {
    hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // Needs a document and the gradient suite; otherwise the click does nothing.
    if (doc == nullptr || sGradient == nullptr) {
        return;
    }
    // A well the user left alone gives back the colour it was given; a picked one its RGB.
    const auto wellColor = [&](std::size_t i) {
        const hdi::core::Color shown = lightGradientWells[i].color();
        return shown == wellColorOf(lightWellColors[i]) ? lightWellColors[i]
                                                        : artColorOfWell(shown);
    };
    // The base is the second well's colour, whether picked or as given.
    const ArtColor base = wellColor(1);
    std::optional<RampSwatch> kept;
    // Finds or makes the ramp for that base, and may return in kept the swatch it used.
    const std::uint64_t ramp =
        shadingRampForColor(base, true, true, lightSettingsFromGlobals(), &kept);
    gGlobals.shadingGradient = ramp;
    const std::string name = sGradient->gradientName(ramp);
    // Each of the five stops the suite can read is overwritten with its well's colour; a stop it
    // cannot read is skipped.
    for (std::size_t i = 0; i < lightGradientWells.size(); ++i) {
        host::sdk::GradientStopRecord stop;
        if (sGradient->getStop(ramp, i, stop)) {
            stop.color = toHostColor(wellColor(i));
            sGradient->setStop(ramp, i, stop);
        }
    }
    // The swatch found or made above is the one of the ramp's name unless the ramp is named
    // otherwise (a gradient colour used as its own ramp): only then is it looked for again.
    if (kept && kept->name == name) {
        storeRampSwatch(*kept, ramp);
    } else {
        storeRampSwatch(name, ramp);
    }
    // Last, the fill for new art is set to the base colour and marked painted.
    hdi::core::PathStyle style = doc->currentPathStyle();
    style.fill.painted = true;
    style.fill.color = base;
    hdi::core::setCurrentPathStyle(style);
}

void Plugin::lightingFlyoutChosen() {
    const std::string id = flyouts[kLightFlyout].chosenEntry();
    // The flag is set before readDocumentData runs; then the panel is redrawn and the choice
    // stored.
    if (id == "useLocalLightSettings") {
        gGlobals.useDocLightSettings = true;
        readDocumentData();
        refreshLightingPanel();
        storeSettings();
    } else if (id == "useGlobalLightSettings") {
        // With no document open no question is asked. Cancel leaves everything as it was. No
        // switches to the defaults but keeps the document's stored settings; Yes clears them
        // first.
        if (documentOpen()) {
            const int answer = hdi::core::alerts::yesNoCancel(kDeleteDocumentLightQuestion);
            if (answer == hdi::core::alerts::kYesNoCancelCancel) {
                return;
            }
            if (answer == hdi::core::alerts::kYes) {
                clearDocumentLightSettings();
            }
        }
        gGlobals.useDocLightSettings = false;
        refreshLightingPanel();
        storeSettings();
    } else if (id == "overwriteGlobalSettings") {
        // Acts only while document settings are in use; the before-show handler also disables the
        // entry otherwise.
        if (!gGlobals.useDocLightSettings) {
            return;
        }
        // The flag is switched off for the first store, so the current values are written as the
        // default settings; then it is switched back on.
        gGlobals.useDocLightSettings = false;
        refreshLightingPanel();
        storeSettings();
        gGlobals.useDocLightSettings = true;
        // Stored again so that the preferences keep the document settings switched on.
        storeSettings();
        refreshLightingPanel();
    } else if (id == "resetDefaultValues") {
        // Only OK resets; the factory values are then shown and stored.
        if (hdi::core::alerts::okCancel(kFactoryDefaultsQuestion) == hdi::core::alerts::kOk) {
            setFactoryLight();
            refreshLightingPanel();
            storeSettings();
        }
    } else if (id == "lightHelp") {
        showLightingHelp();
    }
}

// Runs right before the flyout opens. The two source entries are checked as an exclusive pair.
// Saving as defaults needs document settings and an open document, and the reset needs an open
// document.
void Plugin::lightingFlyoutBeforeShow() {
    hdi::core::Flyout& flyout = flyouts[kLightFlyout];
    const bool useDoc = gGlobals.useDocLightSettings;
    flyout.setChecked("useLocalLightSettings", useDoc);
    flyout.setChecked("useGlobalLightSettings", !useDoc);
    flyout.setEntryEnabled(std::string_view("overwriteGlobalSettings"), useDoc && documentOpen());
    flyout.setEntryEnabled(std::string_view("resetDefaultValues"), documentOpen());
}

void Plugin::showLightingHelp() {
    hdi::core::alerts::message(
        "Lighting help:\n\n"
        "Tilt and Turn are relative to the user's view as set in the Projection panel. Positive "
        "values would move the light up and to the right, negative values down or to the left."
        "\n\nLight Intensity affects values lighter than the base color, where 0 changes nothing "
        "and 1 lightens the color on surfaces angled sharply toward the light source."
        "\n\nAmbient Light lightens shadow areas.\n\n"
        "Backlight lightens surfaces opposite the light source to simulate light reflected from "
        "the background."
        "\n\nClick the \"Reset to defaults\" button to restore default settings."
        "\n\nThe \"Rebuild gradient\" button will generate five shades of the current default "
        "color which can be used to tint and shade extruded path art. The five color wells will "
        "also preview the results of changes to the light intensity, ambient light, and "
        "backlight. The second color represents the base color, which the gradient name is "
        "based on"
        "\n\nThe \"Save gradient\" button is used when you have changed your shading settings or "
        "modified your generated shades using the color pickers in the color well controls. The "
        "gradient will overwrite the gradient ramp for the base color (in the second color well) "
        "and will be used in subsequent shading of extruded art."
        "\n\nSee the online documentation for more information.");
}

} // namespace kyn
