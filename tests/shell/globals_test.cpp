/*
 * Checks the shared global state record. It covers resetting projections to the isometric values
 * while keeping the reference point, and start-up clearing input state and building seven empty
 * view zones. It also covers how the help text colour is read from and written to host
 * preferences, length conversion with no document, and how modifier bits reach the key flags. The
 * record tests build a local qvGlobals, while the fixture tests first load the plugin into the
 * test host and then work on gGlobals and the host's preferences.
 */
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fixture for the tests that need the plugin loaded into the test host; the record tests use plain
// TEST on a local qvGlobals instead.
class GlobalsTest : public kyn::test::PluginHostTest {};

TEST(GlobalsRecordTest, ResetProjectionsWritesTheIsometricRecord) {
    qvGlobals g;
    // Starting from a default record with a non-zero reference point shows that resetProjections
    // overwrites the angles but leaves refPoint alone.
    g.currentProjection = kyn::ProjectionRecord{};
    g.currentProjection.refPoint = {5.0, 6.0};
    g.resetProjections();
    const kyn::ProjectionRecord& p = g.currentProjection;
    struct Row {
        const char* name;
        double actual;
        double expected;
    };
    // With a tolerance of 1e-12, each field must hold the printed literal itself, not a value
    // worked out to more places; the axis angles are compared in degrees.
    const Row rows[] = {
        {"zInclination", p.zInclination, 35.26439},
        {"xInclination", p.xInclination, 35.26439},
        {"yInclination", p.yInclination, 35.26439},
        {"baseZDirection", p.baseZDirection, 30},
        {"baseXDirection", p.baseXDirection, -30},
        {"baseZAzimuth", p.baseZAzimuth, 45},
        {"baseXAzimuth", p.baseXAzimuth, 45},
        {"baseYAzimuth", p.baseYAzimuth, 45},
        {"lastRotation", p.lastRotation, 0},
        {"pageSpin", p.pageSpin, 0},
        {"zDirection", p.zDirection, 30},
        {"xDirection", p.xDirection, -30},
        {"zAzimuth", p.zAzimuth, 45},
        {"xAzimuth", p.xAzimuth, 45},
        {"yAzimuth", p.yAzimuth, 45},
        {"xScaler", p.xScaler, 0.8165},
        {"yScaler", p.yScaler, 0.8165},
        {"zScaler", p.zScaler, 0.8165},
        {"xAxisAngle", p.xAxisAngle.asDegrees(), -30},
        {"yAxisAngle", p.yAxisAngle.asDegrees(), -90},
        {"zAxisAngle", p.zAxisAngle.asDegrees(), 30},
        {"tilt", p.tilt, 35.26439},
        {"turn", p.turn, 45},
        {"spin", p.spin, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(kyn::test::isNear(row.actual, row.expected, 1e-12));
    }
    EXPECT_EQ(p.refPoint, hdi::core::ArtboardPoint(5.0, 6.0)) << "refPoint is kept";
    // The isometric literals are an orthonormal projection to their printed precision.
    const double sz = std::sin(p.zInclination * hdi::core::Angle::kRadiansPerDegree);
    // An inclination of 35.26439 degrees has a sine of about 0.57735, and 3 × 0.57735² comes to
    // 1.0000 within 1e-5.
    EXPECT_TRUE(kyn::test::isNear(3.0 * sz * sz, 1.0, 1e-5));
}

TEST(GlobalsRecordTest, LoadAtStartupGivesTheStartState) {
    qvGlobals g;
    // The state is dirtied first, so each expectation below proves that loadAtStartup resets it
    // rather than finding it already clean.
    g.mouseDown = true;
    g.shiftKey = true;
    g.lastArtHandle = 42;
    g.trackAngles[3] = hdi::core::Angle::fromDegrees(10.0);
    g.loadAtStartup();

    EXPECT_FALSE(g.mouseDown);
    EXPECT_FALSE(g.shiftKey);
    EXPECT_EQ(g.lastArtHandle, hdi::core::kNoArt);
    EXPECT_EQ(g.trackAngles[3], hdi::core::Angle::zero());
    EXPECT_TRUE(kyn::isUnset(g.dragStartPoint));
    EXPECT_TRUE(kyn::isUnset(g.lastClickPoint));
    EXPECT_TRUE(kyn::isUnset(g.anchorPoint));
    for (const auto& point : g.commonPoints) {
        EXPECT_TRUE(kyn::isUnset(point));
    }
    // Zone i carries face type i, so the seven zones cover face types 0 through 6.
    ASSERT_EQ(g.viewZones.size(), 7U);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const kyn::ViewZone& z = g.viewZones[static_cast<std::size_t>(i)];
        EXPECT_TRUE(z.isEmpty);
        EXPECT_EQ(z.faceType, i);
        EXPECT_EQ(z.zoom, 1.0);
        EXPECT_TRUE(z.name.empty());
    }
    // Both the auxiliary and the light projection start as copies of the current one.
    EXPECT_EQ(g.auxProjection, g.currentProjection);
    EXPECT_EQ(g.lightProjection, g.currentProjection);
    EXPECT_EQ(g.lightTilt, 20.0);
    EXPECT_EQ(g.lightTurn, -30.0);
    EXPECT_EQ(g.backLightIntensity, 0.15);

    // A second call must still leave exactly seven zones, so the zone list is rebuilt rather than
    // appended to.
    g.loadAtStartup();
    EXPECT_EQ(g.viewZones.size(), 7U) << "a second start-up does not add zones";
}

TEST_F(GlobalsTest, HelpColorLoadRules) {
    ASSERT_TRUE(load());
    struct Row {
        const char* name;
        bool writeOpacity;
        hdi::core::Color stored;
        bool dim;
        hdi::core::Color expected;
    };
    // Row 1 writes the channels but no HelpColorO key and still gets red, so a missing opacity key
    // means nothing is stored. Row 2 shows that stored opaque black is also read as red. Row 3
    // turns opacity 0 into 1. Row 4 shows HelpColorDim forcing opacity 0.5 over the stored 0.8.
    const Row rows[] = {
        {"nothing stored shows red", false, {0.3, 0.3, 0.3, 1.0}, false, {1, 0, 0, 1}},
        {"stored opaque black shows red", true, {0, 0, 0, 1}, false, {1, 0, 0, 1}},
        {"opacity 0 counts as opaque", true, {0.2, 0.4, 0.6, 0}, false, {0.2, 0.4, 0.6, 1}},
        {"dimmed colour has opacity 0.5", true, {0.2, 0.4, 0.6, 0.8}, true, {0.2, 0.4, 0.6, 0.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row restarts the host and reloads, and the preferences file is deleted at the end
        // of the row, so no key written for one row is seen by the next.
        restartHost();
        ASSERT_TRUE(load());
        host::HostPreferences& prefs = app->preferences();
        if (row.writeOpacity) {
            prefs.setReal("Qv", "HelpColorO", row.stored.opacity);
        }
        prefs.setReal("Qv", "HelpColorR", row.stored.r);
        prefs.setReal("Qv", "HelpColorG", row.stored.g);
        prefs.setReal("Qv", "HelpColorB", row.stored.b);
        prefs.setBool("Qv", "HelpColorDim", row.dim);
        gGlobals.loadHelpColor();
        EXPECT_EQ(gGlobals.helpTextColor, row.expected);
        std::filesystem::remove(hostPrefsFile());
    }
}

TEST_F(GlobalsTest, HelpColorSaveRoundTrips) {
    ASSERT_TRUE(load());
    struct Row {
        const char* name;
        hdi::core::Color saved;
        hdi::core::Color readBack;
        bool dim;
    };
    // Black is saved as 0.1 grey, so it reads back as dark grey instead of the red that stored
    // black would give. An opacity of 0.4 is saved with the dim flag set and reads back as 0.5.
    const Row rows[] = {
        {"black is stored as dark grey", {0, 0, 0, 1}, {0.1, 0.1, 0.1, 1}, false},
        {"a colour keeps its channels", {0.2, 0.5, 0.9, 1}, {0.2, 0.5, 0.9, 1}, false},
        {"translucent colours are dimmed", {0.2, 0.5, 0.9, 0.4}, {0.2, 0.5, 0.9, 0.5}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gGlobals.saveHelpColor(row.saved);
        // The in-memory colour is the one passed in, even when the stored form differs.
        EXPECT_EQ(gGlobals.helpTextColor, row.saved) << "kept as chosen";
        EXPECT_EQ(app->preferences().getBool("Qv", "HelpColorDim"), row.dim);
        gGlobals.loadHelpColor();
        EXPECT_EQ(gGlobals.helpTextColor, row.readBack);
    }
}

TEST_F(GlobalsTest, ZoomConversionsWithoutADocumentKeepTheLength) {
    ASSERT_TRUE(load());
    // With no document open, both conversions return the length unchanged.
    EXPECT_EQ(kyn::artboardToViewLength(7.5), 7.5);
    EXPECT_EQ(kyn::viewToArtboardLength(3.0), 3.0);
}

TEST_F(GlobalsTest, ReadModifierKeys) {
    ASSERT_TRUE(load());
    struct Row {
        int bits;
        bool shift, alt, ctrl;
    };
    // Bit 1 is shift, bit 2 is alt and bit 4 is ctrl; 7 sets all three.
    const Row rows[] = {{0, false, false, false},
                        {1, true, false, false},
                        {2, false, true, false},
                        {4, false, false, true},
                        {7, true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bits);
        app->setModifierKeys(row.bits);
        kyn::readModifierKeys();
        EXPECT_EQ(gGlobals.shiftKey, row.shift);
        EXPECT_EQ(gGlobals.altKey, row.alt);
        EXPECT_EQ(gGlobals.ctrlKey, row.ctrl);
        // ctrlAtTrack follows the ctrl bit on every read.
        EXPECT_EQ(gGlobals.ctrlAtTrack, row.ctrl);
    }
}

} // namespace
