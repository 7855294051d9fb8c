#pragma once

#include "kit/menu.h"
#include "kit/window.h"

#include <string>
#include <string_view>

namespace qv {

class qvBasePrefs;

/// The maker-wide About component: the About menu item in the shared About submenu, the About
/// dialog and the help panel. Made by the plug-in object's constructor; start-up adds the menu,
/// post-start-up builds the windows, pre-shut-down destroys the windows and shut-down the menu.
class About {
public:
    About();

    /// The shared submenu of the maker's About items under the host's About group.
    static constexpr std::string_view kAboutGroupName = "About Brevond Plugins";

    /// Adds the item productName + "..." to the shared submenu, which is taken from the host's
    /// groups when a sibling plug-in made it already and made here otherwise.
    void addAboutMenu(std::string_view productName);
    /// The About item's callback: shows aboutDialog.
    void aboutMenuChosen();
    /// Builds the About dialog and the help panel, then lays the panel out once.
    void build();
    /// Loads address into the help panel's web view and shows the panel.
    void showHelpPage(std::string_view address);

    void okClicked();
    void logoClicked();
    void documentationClicked();
    void supportClicked();
    void checkUpdatesClicked();
    void acknowledgementsClicked();
    void backClicked();
    void forwardClicked();
    void homeClicked();
    /// Opens the page being shown in the default browser when it is a web address.
    void openInBrowserClicked();
    void closeClicked();
    void helpPanelResized();

    /// Version text and the maker's documentation pages.
    static constexpr std::string_view kVersionText = "23.2.7.4";
    static constexpr std::string_view kDocumentationAddress =
        "https://www.brevond.example/documentation/kynetra-docs/";
    static constexpr std::string_view kSupportPageAddress = "https://www.brevond.example/support/";
    static constexpr std::string_view kGettingStartedAddress =
        "https://www.brevond.example/documentation/kynetra-docs/getting-started-with-kynetra/";

    qvBasePrefs* prefs = nullptr;
    hdi::core::Panel helpPanel;
    hdi::core::WebView helpWebView;
    hdi::core::Button openInBrowserButton;
    hdi::core::Button closeButton;
    hdi::core::Button homeButton;
    hdi::core::Button forwardButton;
    hdi::core::Button backButton;
    std::string versionText;
    std::string secondLineText;
    hdi::core::MenuGroup aboutMenuGroup;
    hdi::core::MenuItem aboutMenuItem;
    hdi::core::Label versionLabel;
    hdi::core::Label secondLineLabel;
    hdi::core::Button acknowledgementsButton;
    hdi::core::Button documentationButton;
    hdi::core::Button supportButton;
    hdi::core::ModalDialog aboutDialog;
};

/// True for an http or https address (any case of the scheme) with something after the scheme.
[[nodiscard]] bool isWebAddress(std::string_view address);

/// The web site of the maker of the plug-in framework.
inline constexpr std::string_view kKitMakerAddress = "https://www.hdicore.example";

/// The About component while the plug-in object lives; null before and after.
extern About* gAbout;

} // namespace qv
