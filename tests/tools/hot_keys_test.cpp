/*
 * Checks how the plug-in registers and removes its key monitors with the host, then what the
 * letter keys do while a line-tool drag is in progress. The first fixture starts the plug-in and
 * reads the host's key monitors directly. The second selects the line tool and clears every
 * option, so each press is seen starting from off. Pressed keys reach the plug-in only while they
 * are registered, and pressKey reports whether anything handled them.
 */
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tests/support/plugin_host.h"
#include "tests/support/tool_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Keeps kyn::gPlugin after start() so that tests can call the registration methods directly.
class HotKeysTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        plugin = kyn::gPlugin;
    }

    // Sorting the codes lets the comparisons ignore the order in which monitors were added.
    [[nodiscard]] std::vector<std::int32_t> watchedKeys() const {
        std::vector<std::int32_t> codes;
        for (const host::KeyMonitor& m : app->registrations().keyMonitors) {
            codes.push_back(m.keyCode);
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    kyn::Plugin* plugin = nullptr;
};

// These follow the 2110 + 10 × letter pattern for A, C, E, H, J, R and W, already listed in
// ascending order.
const std::vector<std::int32_t> kLetters{2110, 2130, 2150, 2180, 2200, 2280, 2330};
const std::vector<std::int32_t> kArrows{300, 310, 320, 330};

// Registering the same group twice must not add a second monitor for any key. Removing the drag
// hot keys also removes the arrow keys and zeroes both arrays of stored ids.
TEST_F(HotKeysTest, RegisteringTwiceWatchesEachKeyOnce) {
    plugin->registerDragHotKeys();
    plugin->registerDragHotKeys();
    plugin->registerArrowKeys();
    plugin->registerArrowKeys();
    std::vector<std::int32_t> both = kLetters;
    both.insert(both.end(), kArrows.begin(), kArrows.end());
    std::sort(both.begin(), both.end());
    EXPECT_EQ(watchedKeys(), both);
    EXPECT_TRUE(app->pressKey(2130));
    EXPECT_TRUE(app->pressKey(300));

    plugin->unregisterDragHotKeys();
    EXPECT_TRUE(watchedKeys().empty()) << "the arrow keys go with the drag hot keys";
    EXPECT_EQ(plugin->hotKeyIds, (std::array<std::uint32_t, 7>{}));
    EXPECT_EQ(plugin->arrowKeyIds, (std::array<std::uint32_t, 4>{}));
    EXPECT_FALSE(app->pressKey(2130));
}

// Once the ids are zeroed, a further removal must not reach a monitor registered later under a
// different group.
TEST_F(HotKeysTest, ForgottenIdsNeverRemoveANewerRegistration) {
    plugin->registerArrowKeys();
    plugin->unregisterArrowKeys();
    plugin->unregisterArrowKeys();
    plugin->registerDragHotKeys();
    plugin->unregisterArrowKeys();
    EXPECT_EQ(watchedKeys(), kLetters) << "a second removal touched nothing else";
}

// With useDraggingHotKeys off, registering the drag hot keys instead removes every monitor,
// including the arrow keys added just before.
TEST_F(HotKeysTest, WithTheOptionOffAMouseDownRemovesEveryKey) {
    plugin->registerArrowKeys();
    gGlobals.useDraggingHotKeys = false;
    plugin->registerDragHotKeys();
    EXPECT_TRUE(watchedKeys().empty());
}

// Hot keys pressed while the line tool's button is down.
class DragHotKeysTest : public kyn::test::ToolHostTest {
protected:
    // Every option is cleared and help is shown beside the cursor, so the annotation starts with
    // no letters and each press shows up on its own.
    void SetUp() override {
        ToolHostTest::SetUp();
        ASSERT_TRUE(selectTool(kyn::Plugin::kLineTool));
        gGlobals.useHelpText = true;
        gGlobals.useHelpTextPanel = false;
        gGlobals.autoConcatLines = false;
        gGlobals.useAuxForTools = false;
        gGlobals.useRefPts = false;
        gGlobals.copyArt = false;
        gGlobals.rotateEllipses = false;
        gGlobals.extrudeApplyWt = false;
    }

    // The column of letters beside the help text in the last annotation pass ("" when none).
    std::string drawnLetters() const {
        // The letters are taken from the second record of the last draw list, and only when that
        // record is text.
        const host::DrawList& list = app->lastDrawList();
        return list.size() >= 2 && list[1].primitive == host::DrawPrimitive::Text ? list[1].text
                                                                                  : "";
    }
};

constexpr std::int64_t kKeyA = 2110;
constexpr std::int64_t kKeyC = 2130;
constexpr std::int64_t kKeyH = 2180;
constexpr std::int64_t kKeyJ = 2200;
constexpr std::int64_t kKeyW = 2330;

// The letters show only after a later drag event redraws the annotation. The drawn column expects
// no newline after the last letter.
TEST_F(DragHotKeysTest, LettersToggleTheirOptionsDuringADragAndShowInTheAnnotation) {
    ASSERT_TRUE(app->mouseDown({100, 100}, 0));
    ASSERT_TRUE(app->mouseDrag({150, 100}, 0));
    EXPECT_EQ(drawnLetters(), "");

    EXPECT_TRUE(app->pressKey(kKeyC));
    EXPECT_TRUE(gGlobals.copyArt);
    EXPECT_TRUE(qv::gPrefs->copyArt.boolValue()) << "the toggle is stored at once";
    EXPECT_TRUE(app->pressKey(kKeyA));
    EXPECT_TRUE(app->pressKey(kKeyJ));
    const bool stylize = gGlobals.stylizeProjection;
    EXPECT_TRUE(app->pressKey(kKeyW));
    EXPECT_TRUE(gGlobals.extrudeApplyWt);
    EXPECT_EQ(gGlobals.stylizeProjection, stylize);
    ASSERT_TRUE(app->mouseDrag({160, 100}, 0));
    EXPECT_EQ(drawnLetters(), "A\nC\nW\nJ");

    ASSERT_TRUE(app->mouseUp({160, 100}, 0));
    // After the mouse up no key is watched, so the press goes unhandled and copyArt keeps its
    // toggled value.
    EXPECT_FALSE(app->pressKey(kKeyC)) << "no key is watched after the mouse up";
    EXPECT_TRUE(gGlobals.copyArt);
}

TEST_F(DragHotKeysTest, ThreePressesOfHReturnTheHelpTextMode) {
    ASSERT_TRUE(app->mouseDown({100, 100}, 0));
    std::vector<std::pair<bool, bool>> modes;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(app->pressKey(kKeyH));
        modes.emplace_back(gGlobals.useHelpText, gGlobals.useHelpTextPanel);
    }
    EXPECT_EQ(modes,
              (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}, {true, false}}));
    ASSERT_TRUE(app->mouseUp({100, 100}, 0));
}

// With useDraggingHotKeys off, the mouse down registers nothing, so C is neither handled nor
// applied.
TEST_F(DragHotKeysTest, WithTheOptionOffLettersChangeNothing) {
    gGlobals.useDraggingHotKeys = false;
    ASSERT_TRUE(app->mouseDown({100, 100}, 0));
    EXPECT_FALSE(app->pressKey(kKeyC));
    EXPECT_FALSE(gGlobals.copyArt);
    ASSERT_TRUE(app->mouseUp({100, 100}, 0));
}

} // namespace
