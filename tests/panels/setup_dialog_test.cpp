#include "shell/about.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/drawn_images.h"
#include "tests/support/tool_host.h"

#include "host/widget_driver.h"
#include "host/window_svg.h"
#include "host/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

constexpr const char* kSetup = "Kynetra setup";

// The first-run setup window: the fixture starts on a fresh data folder, so every test here
// begins on a first run.
class SetupDialogTest : public kyn::test::ToolHostTest {
protected:
    host::WindowRecord* window(const char* title) { return app->windows().findWindow(title); }
    host::WidgetRecord& widget(const char* name) {
        host::WidgetRecord* found = app->windows().findWidget(*window(kSetup), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void click(const char* name) {
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).click(widget(name), error)) << error;
    }
    std::string helpPage() { return qv::gAbout->helpWebView.currentURL(); }
};

// Its rows where the layout puts them, below the bottoms of the labels, inside a window 647
// high; drawn where a person can look at it.
TEST_F(SetupDialogTest, Layout) {
    host::WindowRecord* setup = window(kSetup);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->visible);
    EXPECT_EQ(setup->width, 400.0);
    EXPECT_EQ(setup->height, 647.0);
    struct Row {
        const char* name;
        double x, y, width, height;
    };
    const Row rows[] = {
        {"setupWelcome", 20, 20, 360, 40}, {"setupImage", 20, 78, 362, 281},
        {"setupOffer", 20, 383, 360, 40},  {"setupSimplePanel", 100, 429, 200, -1},
        {"setupDocs", 20, 477, 360, 120},  {"setupClose", 100, 603, 200, -1},
    };
    for (const Row& row : rows) {
        const host::UiFrame& f = widget(row.name).frame;
        EXPECT_EQ(f.x, row.x) << row.name;
        EXPECT_EQ(f.y, row.y) << row.name;
        EXPECT_EQ(f.width, row.width) << row.name;
        if (row.height > 0) {
            EXPECT_EQ(f.height, row.height) << row.name;
        }
        EXPECT_LE(f.x + f.width, setup->width) << row.name;
        EXPECT_LE(f.y + f.height, setup->height) << row.name;
    }
    const std::string docs = widget("setupDocs").text;
    EXPECT_EQ(std::count(docs.begin(), docs.end(), '\n'), 5) << "six lines";
    EXPECT_NE(docs.find("\n\n"), std::string::npos) << "one of them empty";
    // The picture fills the gap between the welcome and the offer.
    EXPECT_TRUE(widget("setupImage").imageState);
    EXPECT_TRUE(kyn::test::drawsImage(app->windows(), *setup, 21000));
    std::ofstream(dir.path() / "setup.svg") << host::windowSvg(app->windows(), *setup);
}

// Left open, the window closes itself after 180 seconds of the host's clock and opens the
// getting-started page; the simple panel button switches the layout and leaves it open.
TEST_F(SetupDialogTest, ClosesItselfAfter180Seconds) {
    const std::size_t firstRunCallbacks = app->pendingCallbackCount();
    click("setupSimplePanel");
    EXPECT_TRUE(gGlobals.compactProjPanel);
    EXPECT_TRUE(window(kSetup)->visible);
    window("Kynetra Projection")->visible = false;
    app->advanceClock(179.0);
    EXPECT_TRUE(window(kSetup)->visible);
    app->advanceClock(1.0);
    EXPECT_FALSE(window(kSetup)->visible);
    EXPECT_TRUE(window("Kynetra Help")->visible);
    EXPECT_EQ(helpPage(), qv::About::kGettingStartedAddress);
    EXPECT_TRUE(window("Kynetra Projection")->visible);

    // The choice of the simple panel outlives the run, and the window is not shown again.
    restartHost();
    ASSERT_TRUE(start());
    EXPECT_TRUE(gGlobals.compactProjPanel);
    host::WindowRecord* again = window(kSetup);
    EXPECT_TRUE(again == nullptr || !again->visible);
    EXPECT_EQ(again == nullptr ? 0 : again->timesShown, 0);
    EXPECT_EQ(app->pendingCallbackCount(), firstRunCallbacks - 1) << "no delayed close";
}

// Closed by hand, it opens the page at once; the later timer only shows the Projection panel
// again and loads no page.
TEST_F(SetupDialogTest, CloseButtonThenTimer) {
    click("setupClose");
    EXPECT_FALSE(window(kSetup)->visible);
    EXPECT_EQ(helpPage(), qv::About::kGettingStartedAddress);
    EXPECT_TRUE(window("Kynetra Projection")->visible);
    qv::gAbout->helpWebView.loadURL(qv::About::kDocumentationAddress);
    window("Kynetra Projection")->visible = false;
    app->advanceClock(180.0);
    EXPECT_TRUE(window("Kynetra Projection")->visible);
    EXPECT_EQ(helpPage(), qv::About::kDocumentationAddress);
}

} // namespace
