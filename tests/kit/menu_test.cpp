/*
 * Checks plugin menus through the simulated host's menu model: groups and items the plugin makes
 * appear under built-in groups and are chosen by slash-separated title paths. chooseMenuItem runs
 * the plugin's menu-update callback before acting, so Counter::update can disable an item to show
 * a choice is then refused. A failed choice fills an error string naming the level where the path
 * broke and, where there is one, what that level holds. The last test separates groups the plugin
 * found from ones it made: destroying a found group leaves it in the host, while destroying an
 * owned one removes it.
 */
#include "tests/support/plugin_host.h"

#include "kit/callback.h"
#include "kit/host_app.h"
#include "kit/menu.h"
#include "kit/plugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hdi::core::BuiltinMenuGroup;

// Target of both the item callback and the menu-update callback, counting each separately.
struct Counter {
    int runs = 0;
    int updates = 0;
    // When set, update disables this item, letting a test change an item's state during the update
    // that precedes a choice.
    hdi::core::MenuItem* toDisable = nullptr;
    void run() { ++runs; }
    void update() {
        ++updates;
        if (toDisable != nullptr) {
            toDisable->setEnabled(false);
        }
    }
};

class MenuTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        // Installed once per test after start(); the counts below show it runs once before each
        // choice.
        hdi::core::Plugin::instance()->setMenuUpdateCallback(
            hdi::core::__Callback<Counter>(&counter, &Counter::update));
    }

    hdi::core::__Callback<Counter> run{&counter, &Counter::run};
    Counter counter;
};

TEST_F(MenuTest, ChoosingAnItemOpensTheMenusAndRunsItsCallback) {
    const hdi::core::MenuGroup group(BuiltinMenuGroup::View, "Sub", false, false, false, false);
    // Not const, because the update callback disables it through toDisable later in the test.
    hdi::core::MenuItem item(group, "Go", run);
    std::string error;
    // One choice runs update once and then the item's callback, giving updates 1 and runs 1.
    ASSERT_TRUE(app->chooseMenuItem("View/Sub/Go", error)) << error;
    EXPECT_EQ(counter.updates, 1);
    EXPECT_EQ(counter.runs, 1);

    counter.toDisable = &item;
    // update now disables the item before the choice is checked, so the choice fails with a
    // disabled message and run is not called.
    EXPECT_FALSE(app->chooseMenuItem("View/Sub/Go", error));
    EXPECT_EQ(error, "\"View/Sub/Go\" is disabled");
    EXPECT_EQ(counter.runs, 1) << "the update callback disabled it before the choice";
}

TEST_F(MenuTest, AMissingTitleNamesWhatExistsAtThatLevel) {
    const hdi::core::MenuGroup group(BuiltinMenuGroup::View, "Sub", false, false, false, false);
    const hdi::core::MenuItem first(group, "One", run);
    // The separator lies between the two items but is left out of the titles listed in the error,
    // which name only One and Two, in order.
    const hdi::core::MenuItem separator = hdi::core::MenuItem::separatorInGroup(group);
    const hdi::core::MenuItem second(group, "Two", run);
    std::string error;
    EXPECT_FALSE(app->chooseMenuItem("View/Sub/Three", error));
    EXPECT_EQ(error, "no \"Three\" in \"View/Sub\", which has \"One\", \"Two\"");
    // A misspelt top-level title fails at the first level, so the error names the menus themselves
    // as the place searched.
    EXPECT_FALSE(app->chooseMenuItem("Veiw/Sub/One", error));
    EXPECT_NE(error.find("no \"Veiw\" in the menus"), std::string::npos) << error;
    // The path goes on past an item, which cannot hold anything, so the error says it is not a
    // group.
    EXPECT_FALSE(app->chooseMenuItem("View/Sub/One/More", error));
    EXPECT_EQ(error, "\"View/Sub/One\" is an item, not a group");
}

TEST_F(MenuTest, DestroyingAFoundGroupLeavesItToItsMaker) {
    host::MenuModel& menus = app->menus();
    // The host itself adds the Shared group under a built-in group, so the plugin finds it but did
    // not make it.
    menus.addGroup(*menus.builtinGroup(10), "Shared", {true, false, false, false}, 0);
    hdi::core::MenuGroup found;
    // Searches the app's group list by name; the last match wins, and found stays empty when
    // nothing matches.
    for (std::size_t i = 0; i < hdi::core::app->menuGroupCount(); ++i) {
        if (hdi::core::app->menuGroupAtIndex(i).name() == "Shared") {
            found = hdi::core::app->menuGroupAtIndex(i);
        }
    }
    ASSERT_FALSE(found.isEmpty());
    hdi::core::MenuItem item(found, "Mine", run);
    // The item goes first; then destroying the found group twice must leave the host's group in
    // place, the second call doing nothing.
    item.destroy();
    found.destroy();
    found.destroy();
    std::string error;
    // Shared survives the plugin's destroy, while its item Mine is gone.
    EXPECT_TRUE(menus.resolve("About/Shared", error)) << error;
    EXPECT_FALSE(menus.resolve("About/Shared/Mine", error));

    hdi::core::MenuGroup own(BuiltinMenuGroup::About, "Own", false, false, false, false);
    const hdi::core::MenuItem inside(own, "Item", run);
    // A group the plugin made is removed from the host on destroy, even with an item still inside
    // it.
    own.destroy();
    EXPECT_FALSE(menus.resolve("About/Own", error));
}

} // namespace
