#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/plugin_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

class HotKeysTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        plugin = kyn::gPlugin;
    }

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

const std::vector<std::int32_t> kLetters{2110, 2130, 2150, 2180, 2200, 2280, 2330};
const std::vector<std::int32_t> kArrows{300, 310, 320, 330};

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

TEST_F(HotKeysTest, ForgottenIdsNeverRemoveANewerRegistration) {
    plugin->registerArrowKeys();
    plugin->unregisterArrowKeys();
    plugin->unregisterArrowKeys();
    plugin->registerDragHotKeys();
    plugin->unregisterArrowKeys();
    EXPECT_EQ(watchedKeys(), kLetters) << "a second removal touched nothing else";
}

TEST_F(HotKeysTest, WithTheOptionOffAMouseDownRemovesEveryKey) {
    plugin->registerArrowKeys();
    gGlobals.useDraggingHotKeys = false;
    plugin->registerDragHotKeys();
    EXPECT_TRUE(watchedKeys().empty());
}

} // namespace
