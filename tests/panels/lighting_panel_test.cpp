/*
 * Exercises the Lighting panel through the test host. It covers the value sliders and fields with
 * their ranges and rounding, the factory reset that a tilt of exactly 0 triggers, and the shading
 * ramp rebuilt from the current fill and shown in five colour wells. It also covers saving that
 * ramp as a swatch, and the flyout that switches between document and default light settings. The
 * fixture's helpers write the five light globals at once, set the current fill, and read back
 * wells and the document's settings dictionary. Several tests close the document to check what the
 * panel disables or previews without one.
 */
#include "panels/light_values.h"
#include "projection/numeric_entry.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "solids/shading.h"
#include "tests/support/panel_host.h"

#include "host/alerts.h"
#include "host/application.h"
#include "host/widget_driver.h"
#include "kit/current_document.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using hdi::core::ArtColor;
using kyn::Plugin;

constexpr const char* kPanel = "Kynetra Lighting";

class LightingPanelTest : public kyn::test::PanelHostTest {
protected:
    LightingPanelTest()
        : PanelHostTest(kPanel) {}
    // Types through the driver and fails the test on any driver error. How the field treats bad
    // text is left for the test to check.
    void type(const std::string& name, const std::string& text) {
        std::string error;
        host::WidgetDriver(*app).type(widget(name), text, error);
        EXPECT_TRUE(error.empty()) << error;
    }
    // The slider position, from 0 to 1, is passed to the driver as text.
    void slide(const std::string& name, double position) {
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).choose(widget(name), std::to_string(position), error))
            << error;
    }
    bool chooseFlyout(const std::string& entry) {
        std::string error;
        return host::WidgetDriver(*app).chooseFlyoutEntry(window(), entry, error);
    }
    // The five light values in the panel's row order, so a whole light state can be compared at
    // once.
    std::array<double, 5> lightValues() const {
        return {gGlobals.lightTilt, gGlobals.lightTurn, gGlobals.lightIntensity,
                gGlobals.ambientIntensity, gGlobals.backLightIntensity};
    }
    void setLight(std::array<double, 5> v) {
        gGlobals.lightTilt = v[0];
        gGlobals.lightTurn = v[1];
        gGlobals.lightIntensity = v[2];
        gGlobals.ambientIntensity = v[3];
        gGlobals.backLightIntensity = v[4];
    }
    // Sets a painted fill colour as the current path style; Rebuild takes its base colour from
    // this.
    static void setFill(const ArtColor& color) {
        hdi::core::PathStyle style;
        style.fill.painted = true;
        style.fill.color = color;
        hdi::core::setCurrentPathStyle(style);
    }
    // The document's own settings dictionary.
    host::Dictionary documentLight() {
        // With no settings dictionary, an empty one is returned, so contains gives false.
        return document().dictionary().getDictionary("qvKynDataDict").value_or(host::Dictionary());
    }
    // Alpha is fixed at 1, so wells compare against opaque colours.
    hdi::core::Color well(std::size_t i) {
        const host::WidgetRecord& w = widget("lightGradientWell" + std::to_string(i));
        return {w.red, w.green, w.blue, 1.0};
    }
};

// The widgets stay inside the panel and apart, but for each value's caption over its slider;
// Tab goes through the value fields in row order.
TEST_F(LightingPanelTest, WidgetsStandInsideThePanelAndApart) {
    // Each value's caption and slider may overlap; every other pair must stay apart.
    std::vector<std::pair<std::string, std::string>> overlapping;
    std::vector<std::string> fields;
    for (const kyn::LightValue& value : kyn::kLightValues) {
        const std::string name(value.name);
        overlapping.emplace_back(name + "Label", name + "Slider");
        fields.push_back(name + "Field");
    }
    expectShownWidgetsInsideAndApart(overlapping);
    EXPECT_EQ(tabOrder(), fields);
    EXPECT_TRUE(widget("lightSourceLabel").italic);
}

TEST_F(LightingPanelTest, SlidersMapOntoTheValuesAndAnglesRoundToWholeDegrees) {
    // 44.6 degrees: (44.6 + 90) / 180.
    slide("lightTiltSlider", 134.6 / 180.0);
    // Angles round to whole degrees, so 44.6 is shown and stored as 45.
    EXPECT_EQ(widget("lightTiltField").text, "45");
    EXPECT_EQ(gGlobals.lightTilt, 45.0);
    // Position 0 is the bottom of the -90 to 90 range.
    slide("lightTurnSlider", 0.0);
    EXPECT_EQ(gGlobals.lightTurn, -90.0);
    // Intensities map 0 to 1 with no rounding. Only the field's text is cut to two decimals.
    slide("ambientIntensitySlider", 0.4321);
    EXPECT_EQ(gGlobals.ambientIntensity, 0.4321) << "intensities keep the exact value";
    EXPECT_EQ(widget("ambientIntensityField").text, kyn::formatNumber(0.4321, 2));
    // Moving a slider never raises a range warning.
    EXPECT_TRUE(alerts().empty());
}

TEST_F(LightingPanelTest, FieldEntriesAreHeldToTheirRangesAndTextKeepsTheValue) {
    // Over range, the entry is clamped to the nearest bound, 1.0, and both field and slider take
    // that value along with the alert.
    type("ambientIntensityField", "1.5");
    EXPECT_EQ(alerts(), std::vector<std::string>{"Ambient Light must be between 0 and 1"});
    EXPECT_EQ(widget("ambientIntensityField").text, kyn::formatNumber(1.0, 2));
    EXPECT_EQ(gGlobals.ambientIntensity, 1.0);
    EXPECT_EQ(widget("ambientIntensitySlider").value, 1.0);

    // -95 clamps to -90, shown with a degree sign.
    type("lightTurnField", "-95");
    EXPECT_EQ(alerts(), std::vector<std::string>{"Light Turn must be between -90 and 90"});
    EXPECT_EQ(widget("lightTurnField").text, "-90\u00b0");

    // Text that is no number keeps the light as it was, with a warning.
    const std::array<double, 5> before = lightValues();
    type("lightTiltField", "steep");
    EXPECT_EQ(alerts(), std::vector<std::string>{"Light Tilt must be a number between -90 and 90"});
    EXPECT_EQ(lightValues(), before);
    // The field shows the old tilt again, formatted as an angle.
    EXPECT_EQ(widget("lightTiltField").text, kyn::formatAngle(before[0], 0, 0.0001));
}

// An exact 0 tilt is the mark of light settings never set: the next refresh brings back all
// five factory values.
TEST_F(LightingPanelTest, ATiltOfZeroResetsAllFiveValuesAtTheNextRefresh) {
    // Non-zero values are set and shown first, so a tilt of 0 is the only change made.
    setLight({30, 10, 0.5, 0.5, 0.5});
    plugin().refreshLightingPanel();
    type("lightTiltField", "0");
    // The reset waits: turn still holds 10 at this point.
    EXPECT_EQ(gGlobals.lightTilt, 0.0);
    EXPECT_EQ(gGlobals.lightTurn, 10.0);
    plugin().refreshPanels();
    EXPECT_EQ(lightValues(), (std::array<double, 5>{20, -30, 0.9, 0.75, 0.15}));
    EXPECT_EQ(widget("lightTiltField").text, "20\u00b0");
}

TEST_F(LightingPanelTest, RebuildFromFillShowsTheRampOfTheFill) {
    // Rebuilding from a red fill makes a gradient. Well 1 takes the fill colour exactly, and the
    // other wells follow rampStopColors with default light settings.
    setFill(ArtColor::fromRgb(1, 0, 0));
    std::string error;
    ASSERT_TRUE(host::WidgetDriver(*app).click(widget("lightRebuildButton"), error)) << error;
    ASSERT_NE(gGlobals.shadingGradient, 0u);
    EXPECT_EQ(well(1), (hdi::core::Color{1, 0, 0, 1}));
    const std::array<ArtColor, 5> stops =
        kyn::rampStopColors(ArtColor::fromRgb(1, 0, 0), kyn::LightSettings{});
    // Only red and green are compared, to within 1e-6.
    for (const std::size_t i : {0u, 2u, 3u, 4u}) {
        const hdi::core::Color want = kyn::wellColorOf(stops[i]);
        EXPECT_NEAR(well(i).r, want.r, 1e-6) << i;
        EXPECT_NEAR(well(i).g, want.g, 1e-6) << i;
    }
    // No paint and a gradient leave the wells alone.
    setFill(ArtColor());
    // With no painted fill, nothing is rebuilt, even though the light has changed too: well 1
    // keeps the red of the earlier ramp.
    setLight({20, -30, 1.0, 0.75, 0.15});
    host::WidgetDriver(*app).click(widget("lightRebuildButton"), error);
    EXPECT_EQ(well(1), (hdi::core::Color{1, 0, 0, 1}));
}

// Without a document the wells preview the light gray ramp and no gradient is made.
TEST_F(LightingPanelTest, WithoutADocumentTheWellsPreviewLightGrayAndNoRampIsMade) {
    // The gradient is cleared first, so any non-zero value afterwards would have come from this
    // call.
    gGlobals.shadingGradient = 0;
    ASSERT_TRUE(app->closeDocument());
    plugin().rebuildGradientFromFillClick();
    EXPECT_EQ(gGlobals.shadingGradient, 0u);
    // Only red is compared against the light gray ramp.
    const std::array<ArtColor, 5> stops =
        kyn::rampStopColors(ArtColor::lightGray(), kyn::LightSettings{});
    for (std::size_t i = 0; i < 5; ++i) {
        const hdi::core::Color want = kyn::wellColorOf(stops[i]);
        EXPECT_NEAR(well(i).r, want.r, 1e-6) << i;
    }
    EXPECT_FALSE(widget("lightTiltSlider").enabled);
    EXPECT_TRUE(widget("lightSourceLabel").enabled) << "the source label is in no group";
}

TEST_F(LightingPanelTest, SaveGradientSwatchStoresTheWellsAndFillsNewArtWithTheBase) {
    // The fill is blue, then well 0 is picked green. The saved ramp takes the wells as edited, not
    // as rebuilt from the fill.
    setFill(ArtColor::fromRgb(0, 0, 1));
    plugin().rebuildGradientFromFillClick();
    std::string error;
    // A well's colour is chosen as r,g,b text.
    ASSERT_TRUE(host::WidgetDriver(*app).choose(widget("lightGradientWell0"), "0,1,0", error));
    ASSERT_TRUE(host::WidgetDriver(*app).click(widget("lightSaveSwatchButton"), error)) << error;
    const host::Document& doc = document();
    ASSERT_EQ(doc.swatchGroupCount(), 1u);
    const host::SwatchGroup group = *doc.swatchGroup(0);
    EXPECT_EQ(group.name, "Kyn Gradients");
    ASSERT_EQ(group.swatches.size(), 1u);
    EXPECT_EQ(group.swatches[0].name, kyn::rampName(ArtColor::fromRgb(0, 0, 1)));
    // The swatch is named after the ramp's gradient. Position 0 of that gradient holds well 0's
    // colour.
    const auto ramp = doc.findGradient(*group.swatches[0].name);
    ASSERT_TRUE(ramp);
    const auto highlight = doc.gradientColorAt(*ramp, 0.0);
    ASSERT_TRUE(highlight);
    EXPECT_EQ(*highlight, host::Color::rgb(0, 1, 0)) << "the picked well's colour";
    // The current fill becomes the base colour, so new art is painted blue, not with the gradient.
    const host::PathStyle& style = doc.currentStyle();
    EXPECT_TRUE(style.fill.painted);
    EXPECT_EQ(style.fill.color, host::Color::rgb(0, 0, 1));

    // Saving again stores into the same swatch, which stays the ramp's paint.
    ASSERT_TRUE(host::WidgetDriver(*app).click(widget("lightSaveSwatchButton"), error)) << error;
    const host::SwatchGroup again = *document().swatchGroup(0);
    ASSERT_EQ(again.swatches.size(), 1u);
    // The swatch holds the gradient itself, with length 100.
    EXPECT_EQ(again.swatches[0].color.kind, host::ColorKind::Gradient);
    EXPECT_EQ(again.swatches[0].color.gradient.gradient, *ramp);
    EXPECT_EQ(again.swatches[0].color.gradient.length, 100.0);
}

TEST_F(LightingPanelTest, FlyoutChecksAndEnablingFollowTheSettingsAndTheDocument) {
    hdi::core::Flyout& flyout = plugin().flyouts[Plugin::kLightFlyout];
    // Looks an entry up by id. A missing id fails the test and counts as disabled.
    const auto enabled = [&](std::string_view id) {
        for (const hdi::core::PopupEntry& e : flyout.entries()) {
            if (e.id() == id) {
                return e.isEnabled();
            }
        }
        ADD_FAILURE() << id;
        return false;
    };
    // Checks and enabling are set only in lightingFlyoutBeforeShow, so each state is followed by a
    // call to it.
    gGlobals.useDocLightSettings = true;
    plugin().lightingFlyoutBeforeShow();
    EXPECT_TRUE(flyout.isChecked("useLocalLightSettings"));
    EXPECT_FALSE(flyout.isChecked("useGlobalLightSettings"));
    EXPECT_TRUE(enabled("overwriteGlobalSettings"));
    EXPECT_TRUE(enabled("resetDefaultValues"));
    EXPECT_FALSE(enabled("-1")) << "separators are disabled";

    gGlobals.useDocLightSettings = false;
    plugin().lightingFlyoutBeforeShow();
    EXPECT_FALSE(flyout.isChecked("useLocalLightSettings"));
    EXPECT_TRUE(flyout.isChecked("useGlobalLightSettings"));
    EXPECT_FALSE(enabled("overwriteGlobalSettings")) << "greyed out with default settings";

    gGlobals.useDocLightSettings = true;
    // Without a document, the save and reset entries are both disabled, even with document
    // settings on.
    ASSERT_TRUE(app->closeDocument());
    plugin().lightingFlyoutBeforeShow();
    EXPECT_FALSE(enabled("overwriteGlobalSettings"));
    EXPECT_FALSE(enabled("resetDefaultValues"));
}

TEST_F(LightingPanelTest, CancelOnUseDefaultSettingsChangesNothingAndYesClearsTheDocument) {
    gGlobals.useDocLightSettings = true;
    plugin().refreshLightingPanel();
    // Document data is written here, so the document holds the light keys that Yes must remove.
    kyn::writeDocumentData();
    app->alerts().queueAnswer(host::AlertAnswer::Cancel);
    ASSERT_TRUE(chooseFlyout("useGlobalLightSettings"));
    EXPECT_EQ(alerts(), std::vector<std::string>{
                            "Do you want to also delete light settings stored in the document?"});
    EXPECT_TRUE(gGlobals.useDocLightSettings);
    EXPECT_EQ(widget("lightSourceLabel").text, "Using document light settings");
    ASSERT_TRUE(documentLight().contains("lightTilt"));

    app->alerts().queueAnswer(host::AlertAnswer::Yes);
    ASSERT_TRUE(chooseFlyout("useGlobalLightSettings"));
    EXPECT_FALSE(gGlobals.useDocLightSettings);
    EXPECT_EQ(widget("lightSourceLabel").text, "Using default light settings");
    EXPECT_FALSE(documentLight().contains("lightTilt"));
}

TEST_F(LightingPanelTest, SavingAsDefaultsKeepsDocumentSettingsOnAndResetAsksFirst) {
    gGlobals.useDocLightSettings = true;
    // Saving as defaults copies the values into the preferences, including the document-settings
    // flag, and leaves that flag on.
    setLight({40, 10, 0.5, 0.5, 0.5});
    ASSERT_TRUE(chooseFlyout("overwriteGlobalSettings"));
    EXPECT_TRUE(gGlobals.useDocLightSettings);
    EXPECT_EQ(qv::gPrefs->lightTilt.floatValue(), 40.0);
    EXPECT_TRUE(qv::gPrefs->useDocLightSettings.boolValue());

    // Reset asks first. Cancel keeps the tilt of 40, and Ok restores all five factory values.
    app->alerts().queueAnswer(host::AlertAnswer::Cancel);
    ASSERT_TRUE(chooseFlyout("resetDefaultValues"));
    EXPECT_EQ(gGlobals.lightTilt, 40.0);
    app->alerts().queueAnswer(host::AlertAnswer::Ok);
    ASSERT_TRUE(chooseFlyout("resetDefaultValues"));
    EXPECT_EQ(lightValues(), (std::array<double, 5>{20, -30, 0.9, 0.75, 0.15}));
}

} // namespace
