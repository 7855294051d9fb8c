/*
 * Drives the help panel and the About box through the settings-window fixture. It checks widget
 * frames after a resize and steps the help view through its history. It also checks which
 * addresses reach the system browser, then renders both windows to SVG.
 */
#include "shell/about.h"
#include "tests/support/drawn_images.h"
#include "tests/support/settings_windows.h"

#include "host/application.h"

#include <gtest/gtest.h>

namespace {

using kyn::test::SettingsWindowsTest;

// The help panel's layout at 400 x 300, its history, and which pages go to the browser.
TEST_F(SettingsWindowsTest, HelpPanel) {
    qv::About& about = *qv::gAbout;
    about.helpPanel.setSize(hdi::core::Size{400.0, 300.0});
    // Setting the size alone does not move the widgets; this call lays them out again. That leaves
    // the web view 264 high and a button band starting at y 270.
    about.helpPanelResized();
    const host::WidgetRecord* view = widget("Kynetra Help", "helpWebView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frame.width, 400.0);
    EXPECT_EQ(view->frame.height, 264.0);
    EXPECT_EQ(widget("Kynetra Help", "helpOpenInBrowser")->frame.x, 176.0);
    EXPECT_EQ(widget("Kynetra Help", "helpClose")->frame.x, 314.0);
    EXPECT_EQ(widget("Kynetra Help", "helpBack")->frame.y, 270.0);
    drawWindow("Kynetra Help", "help.svg");

    about.logoClicked();
    EXPECT_EQ(about.helpWebView.currentURL(), qv::About::kGettingStartedAddress);
    about.helpWebView.loadURL("https://www.brevond.example/documentation/kynetra-docs/tools/");
    about.backClicked();
    EXPECT_EQ(about.helpWebView.currentURL(), qv::About::kGettingStartedAddress);
    about.forwardClicked();
    about.openInBrowserClicked();
    // Back then forward returns to the loaded page, and opening in the browser hands exactly that
    // page to the application.
    ASSERT_EQ(app->openedAddresses().size(), 1U);
    EXPECT_EQ(app->openedAddresses()[0],
              "https://www.brevond.example/documentation/kynetra-docs/tools/");
    // A local file address is not passed on, so the count of opened addresses stays at one.
    about.helpWebView.loadURL("file:///etc/passwd");
    about.openInBrowserClicked();
    EXPECT_EQ(app->openedAddresses().size(), 1U);
    // The About box shows its logo in the band above the version.
    EXPECT_TRUE(widget("About Kynetra", "aboutLogo")->imageState);
    EXPECT_TRUE(
        kyn::test::drawsImage(app->windows(), *app->windows().findWindow("About Kynetra"), 16500));
    drawWindow("About Kynetra", "about.svg");
}

} // namespace
