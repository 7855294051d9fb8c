#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tests/support/alert_texts.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using ::gGlobals;

constexpr const char* kNotFound =
    "CADtools plugin cannot be found, preferences updated to not sync with CADtools.";
constexpr const char* kCannotExport = "This version of CADtools cannot export its settings";
constexpr const char* kCouldNotRead =
    "Could not read CADtools settings. You may want to change preferences settings to not "
    "automatically look for CADtools data.";

// The exchange with the partner plug-in, loaded from its own module beside the plug-in.
class PartnerExchangeTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        gGlobals.cadToolsSettings = kyn::CadToolsSettings{};
        gGlobals.scaleRatio = 4.0;
        app->alerts().clear();
    }
    void loadPartner() {
        std::string error;
        ASSERT_TRUE(app->partners().load(KYN_PARTNER_PATH, error)) << error;
    }
    // Tells the partner how to answer, the way another plug-in sends it a message.
    void configure(const std::string& text) {
        host::PartnerPlugins& partners = app->partners();
        std::uint8_t* block = partners.allocateBlock(40 + text.size() + 1);
        std::memcpy(block + 40, text.c_str(), text.size() + 1);
        std::int32_t result = -1;
        ASSERT_TRUE(partners.setupMessageData(block, 0));
        ASSERT_EQ(partners.send("Hot Door CADtools", "test", "KYN_TEST_CONFIGURE", block, result),
                  0);
        partners.freeBlock(block);
    }
    std::vector<std::string> alerts() { return kyn::test::takeAlertTexts(*app); }
    bool progressShown() {
        const host::WindowRecord* window = app->windows().findWindow("CADtools");
        return window != nullptr && window->visible;
    }
};

// A full exchange: the view becomes the projection (turn = 90 - rotation), the scale the
// factor, the scalers are taken from 11.1.6 on, and a manual load turns the view option on.
TEST_F(PartnerExchangeTest, TakesViewAndScale) {
    loadPartner();
    struct Case {
        const char* version;
        double scaler1;
    };
    for (const Case c : {Case{"11.1.6", 0.75}, Case{"11.1.5", 0.8165}}) {
        configure(std::string("version=") + c.version + ";viewRotation=45;viewTilt=35.26439");
        gGlobals.cadToolsSettings = kyn::CadToolsSettings{};
        gGlobals.useCADtoolsKyn = false;
        gGlobals.useCADtoolsScale = false;
        gGlobals.currentProjection = kyn::ProjectionRecord{};
        EXPECT_TRUE(plugin().syncFromCADtools(true)) << c.version;
        const kyn::CadToolsSettings& got = gGlobals.cadToolsSettings;
        EXPECT_TRUE(got.valid);
        EXPECT_EQ(got.viewName, "Dimetric");
        EXPECT_EQ(got.scaleName, "1/4\" = 1'");
        EXPECT_EQ(got.scaleUnit2, "ft");
        EXPECT_EQ(got.scaleSeparator, "=");
        EXPECT_DOUBLE_EQ(got.viewScaler1, c.scaler1) << c.version;
        EXPECT_NEAR(gGlobals.currentProjection.yInclination, 35.26439, 1e-9);
        EXPECT_NEAR(gGlobals.currentProjection.baseYAzimuth, 45.0, 1e-9);
        EXPECT_TRUE(gGlobals.useCADtoolsKyn);
        EXPECT_DOUBLE_EQ(gGlobals.scaleFactor, 48.0);
        EXPECT_FALSE(progressShown());
        EXPECT_TRUE(alerts().empty());
    }
    EXPECT_EQ(app->partners().blockCount(), 0U);
}

// Every way the exchange fails, with what it says and what it leaves.
TEST_F(PartnerExchangeTest, FailurePaths) {
    struct Case {
        const char* what;
        const char* config; // null: the partner is not loaded
        bool manual;
        bool result;
        const char* said; // empty: nothing
        bool optionsOff;  // both partner preferences turned off
    };
    const Case cases[] = {
        {"not loaded", nullptr, true, false, kNotFound, true},
        {"cannot export", "export=0", true, false, kCannotExport, false},
        {"version send fails", "fail=PUB_MSG_GET_VERSION", true, false, kCannotExport, false},
        {"version refused", "refuse=PUB_MSG_GET_VERSION", true, false, kCannotExport, false},
        {"too old", "version=11.1.1", true, false, "", false},
        {"no view, manual", "empty=PUB_MSG_GET_CURR_KYN_VIEW", true, false, kCouldNotRead, false},
        {"no view, automatic", "empty=PUB_MSG_GET_CURR_KYN_VIEW", false, false, "", true},
        {"view send fails", "fail=PUB_MSG_GET_CURR_KYN_VIEW", true, false, kCouldNotRead, false},
        {"endless tilt", "viewTilt=nan", true, false, kCouldNotRead, false},
        {"endless rotation", "viewRotation=inf", false, false, "", true},
        {"tilt past the panel's", "viewTilt=90", true, false, kCouldNotRead, false},
        {"huge tilt", "viewTilt=1e308", false, false, "", true},
    };
    for (const Case& c : cases) {
        app->partners().clear();
        if (c.config != nullptr) {
            loadPartner();
            configure(c.config);
        }
        gGlobals.useCADtoolsKyn = true;
        gGlobals.useCADtoolsScale = true;
        gGlobals.cadToolsSettings.valid = true;
        const kyn::ProjectionRecord before = gGlobals.currentProjection;
        EXPECT_EQ(plugin().syncFromCADtools(c.manual), c.result) << c.what;
        EXPECT_FALSE(gGlobals.cadToolsSettings.valid) << c.what;
        EXPECT_EQ(alerts(),
                  *c.said != '\0' ? std::vector<std::string>{c.said} : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(gGlobals.useCADtoolsKyn, !c.optionsOff) << c.what;
        EXPECT_EQ(gGlobals.useCADtoolsScale, !c.optionsOff) << c.what;
        EXPECT_EQ(gGlobals.currentProjection.yInclination, before.yInclination) << c.what;
        EXPECT_DOUBLE_EQ(gGlobals.scaleFactor, 0.25) << c.what;
        EXPECT_FALSE(progressShown()) << c.what;
        EXPECT_EQ(app->partners().blockCount(), 0U) << c.what;
    }
}

// A scale the partner cannot give (none, or a factor that is no usable number) leaves the
// ratio's factor while the view is still taken; names that fill their space are read within it.
TEST_F(PartnerExchangeTest, UnusableScaleAndUnterminatedNames) {
    loadPartner();
    for (const char* config : {"empty=PUB_MSG_GET_CURR_SCALE", "fail=PUB_MSG_GET_CURR_SCALE",
                               "scaleFactor=0", "scaleFactor=-inf"}) {
        configure(config);
        gGlobals.cadToolsSettings = kyn::CadToolsSettings{};
        gGlobals.useCADtoolsScale = false;
        EXPECT_TRUE(plugin().syncFromCADtools(false)) << config;
        EXPECT_DOUBLE_EQ(gGlobals.cadToolsSettings.cadScaleFactor, 1.0) << config;
        EXPECT_DOUBLE_EQ(gGlobals.scaleFactor, 0.25) << config;
        EXPECT_EQ(gGlobals.cadToolsSettings.viewName, "Dimetric") << config;
    }
    configure("unterminated=1");
    EXPECT_TRUE(plugin().syncFromCADtools(true));
    EXPECT_EQ(gGlobals.cadToolsSettings.viewName, std::string(1031, 'A'));
    EXPECT_EQ(gGlobals.cadToolsSettings.scaleUnit1, std::string(64, 'A'));
}

// Without a document nothing is asked; a document coming to the front asks the partner only
// when one of its preferences wants its settings, and then takes its scale.
TEST_F(PartnerExchangeTest, WhenTheExchangeRuns) {
    while (app->documentCount() > 0) {
        app->closeDocument();
    }
    gGlobals.useCADtoolsKyn = true;
    EXPECT_FALSE(plugin().syncFromCADtools(true));
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(gGlobals.useCADtoolsKyn);

    app->newDocument("quiet");
    gGlobals.useCADtoolsKyn = false;
    gGlobals.useCADtoolsScale = false;
    plugin().documentChanged();
    EXPECT_TRUE(alerts().empty()) << "the partner is not looked for";

    loadPartner();
    gGlobals.useCADtoolsScale = true;
    qv::gPrefs->storeFromGlobals();
    kyn::writeDocumentData();
    plugin().documentChanged();
    EXPECT_TRUE(gGlobals.useCADtoolsScale);
    EXPECT_TRUE(gGlobals.cadToolsSettings.valid);
    EXPECT_DOUBLE_EQ(gGlobals.scaleFactor, 48.0);
    EXPECT_TRUE(alerts().empty());
}

} // namespace
