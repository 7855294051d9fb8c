/*
 * Runs the plugin object through the host's life cycle in the test host. Load creates the plugin
 * along with its About and preferences objects, and start-up builds the view zones. Shut-down
 * deletes the About and preferences objects and clears the zones, and only unload deletes the
 * plugin object. Other tests check that creation refuses a null kit plugin and that shut-down
 * cancels callbacks scheduled through the preferences object. They also check that a host of
 * another major version gets a one-time notice recorded in host preferences, and the cursors made
 * by the constructor.
 */
#include "shell/about.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tests/support/plugin_host.h"

#include "kit/callback.h"
#include "kit/plugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Host preference section and key under which the one-time version notice records that it has been
// shown.
constexpr const char* kNoticeSection = "QvKynetra-23";
constexpr const char* kNoticeKey = "launchedThisVersion";

class PluginTest : public kyn::test::PluginHostTest {};

TEST_F(PluginTest, LifeCycleMakesAndRemovesThePluginObject) {
    ASSERT_TRUE(load());
    ASSERT_NE(kyn::gPlugin, nullptr);
    EXPECT_EQ(hdi::core::Plugin::instance()->name(), "Kynetra");
    ASSERT_NE(qv::gAbout, nullptr);
    ASSERT_NE(qv::gPrefs, nullptr);
    // The About object holds the same preferences object that the plugin made.
    EXPECT_EQ(qv::gAbout->prefs, qv::gPrefs);

    ASSERT_TRUE(app->startup());
    EXPECT_EQ(gGlobals.viewZones.size(), 7U);
    ASSERT_TRUE(app->postStartup());
    ASSERT_TRUE(app->preShutdown());
    ASSERT_TRUE(app->shutdown());
    EXPECT_EQ(qv::gAbout, nullptr);
    EXPECT_EQ(qv::gPrefs, nullptr);
    EXPECT_TRUE(gGlobals.viewZones.empty());
    EXPECT_NE(kyn::gPlugin, nullptr) << "the object lives until unload";

    app->unload();
    EXPECT_EQ(kyn::gPlugin, nullptr);
    // Destroying again after unload, twice over, must leave the pointer null and report no error.
    kyn::destroyPlugin();
    kyn::destroyPlugin();
    EXPECT_EQ(kyn::gPlugin, nullptr);
    EXPECT_TRUE(app->errors().empty()) << app->errors().front();
}

TEST_F(PluginTest, CreationHookRefusesWithoutAKitPlugin) {
    EXPECT_FALSE(kyn::createPlugin(nullptr));
    EXPECT_EQ(kyn::gPlugin, nullptr);
    kyn::destroyPlugin();
    EXPECT_EQ(kyn::gPlugin, nullptr);
}

// Counts its runs so a test can tell whether a scheduled callback ever fired.
struct Probe {
    int runs = 0;
    void run() { ++runs; }
};

TEST_F(PluginTest, ShutdownCancelsThePreferencesOneShots) {
    ASSERT_TRUE(start());
    hdi::core::Dispatcher* dispatcher = hdi::core::Plugin::instance()->dispatcher();
    // Start-up scheduled the message display and the update check, and on this first run
    // post-start-up the setup window's close.
    EXPECT_EQ(dispatcher->scheduledCount(), 3U);
    Probe probe;
    // A non-zero return is the id of a scheduled callback; each one adds to the dispatcher's
    // count, 3 + 2 = 5.
    ASSERT_NE(qv::gPrefs->scheduleCallback(hdi::core::__Callback<Probe>(&probe, &Probe::run), 60.0),
              0U);
    ASSERT_NE(qv::gPrefs->scheduleCallback(hdi::core::__Callback<Probe>(&probe, &Probe::run), 90.0),
              0U);
    EXPECT_EQ(dispatcher->scheduledCount(), 5U);
    ASSERT_TRUE(app->preShutdown());
    ASSERT_TRUE(app->shutdown());
    EXPECT_EQ(dispatcher->scheduledCount(), 0U) << "cancelled before the object was deleted";
    // 120 seconds passes both the 60 and the 90 second delays, so any callback left scheduled
    // would have run.
    app->advanceClock(120.0);
    EXPECT_EQ(probe.runs, 0);
}

TEST_F(PluginTest, HostVersionNoticeAppearsOncePerHostVersion) {
    app->setMajorVersion(27);
    ASSERT_TRUE(load());
    ASSERT_EQ(app->alerts().records().size(), 1U);
    const std::string& text = app->alerts().records()[0].text;
    EXPECT_EQ(text.rfind("The Kynetra plugin was built for host application version 23; you are "
                         "running version 27. You may remove it",
                         0),
              0U)
        << text;
    // No '$' may be left anywhere in the shown text.
    EXPECT_EQ(text.find('$'), std::string::npos) << text;
    EXPECT_EQ(text.back(), '/') << "ends with the download address: " << text;
    EXPECT_EQ(app->preferences().getInteger(kNoticeSection, kNoticeKey), 1);

    // The notice key survives a host restart, so a second load on the same version shows nothing.
    restartHost();
    app->setMajorVersion(27);
    ASSERT_TRUE(load());
    EXPECT_TRUE(app->alerts().records().empty()) << "shown once for this host version";
}

TEST_F(PluginTest, HostVersionNoticeStaysSilentOnTheTargetVersion) {
    ASSERT_TRUE(load());
    EXPECT_TRUE(app->alerts().records().empty());
    // On the target version the key is never written.
    EXPECT_FALSE(app->preferences().getInteger(kNoticeSection, kNoticeKey));
}

TEST_F(PluginTest, ConstructorMakesTheCursors) {
    ASSERT_TRUE(load());
    const auto& iso = kyn::gPlugin->cursors[kyn::Plugin::kCursIso];
    EXPECT_EQ(iso.imageIds(), (std::array<std::int32_t, 3>{16004, 16006, 16005}));
    // apply hands the cursor to the host, which records its hot spot.
    iso.apply();
    ASSERT_TRUE(app->lastCursor().has_value());
    EXPECT_EQ(app->lastCursor()->hotSpotX, 10);
    EXPECT_EQ(app->lastCursor()->hotSpotY, 9);
    EXPECT_EQ(kyn::gPlugin->cursors[kyn::Plugin::kCursorOpenHand].builtinCode(), 220);
}

} // namespace
