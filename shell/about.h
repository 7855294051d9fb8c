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

    qvBasePrefs* prefs = nullptr;
    hdi::core::Panel helpPanel;
    std::string versionText;
    std::string secondLineText;
    hdi::core::MenuGroup aboutMenuGroup;
    hdi::core::MenuItem aboutMenuItem;
    hdi::core::ModalDialog aboutDialog;
};

/// The About component while the plug-in object lives; null before and after.
extern About* gAbout;

} // namespace qv
