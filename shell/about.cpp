/*
 * Adds the About menu item and builds the About dialog and the help panel, a resizable panel
 * holding a web view and a row of navigation buttons. addAboutMenu finds or makes the About menu
 * group and hooks the item to aboutMenuChosen, which shows the dialog that build creates. Dialog
 * buttons close the dialog, then open a help page or start an update check; Acknowledgements shows
 * a message and leaves the dialog open. Panel buttons drive the web view, and helpPanelResized
 * keeps the panel's layout in step with its size.
 */
#include "shell/about.h"

#include "shell/prefs.h"

#include "kit/alerts.h"
#include "kit/callback.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <cctype>
#include <string>

namespace qv {

About* gAbout = nullptr;

About::About() = default;

void About::addAboutMenu(std::string_view productName) {
    // The loop ends at the first non-empty group named kAboutGroupName. A later call that already
    // has a group skips the search and only replaces the menu item.
    const std::size_t count = hdi::core::app->menuGroupCount();
    for (std::size_t i = 0; i < count && aboutMenuGroup.isEmpty(); ++i) {
        hdi::core::MenuGroup group = hdi::core::app->menuGroupAtIndex(i);
        if (!group.isEmpty() && group.name() == kAboutGroupName) {
            aboutMenuGroup = group;
        }
    }
    // When no such group exists, the built-in About group is created under that name.
    if (aboutMenuGroup.isEmpty()) {
        aboutMenuGroup = hdi::core::MenuGroup(hdi::core::BuiltinMenuGroup::About, kAboutGroupName,
                                              true, false, false, false);
    }
    aboutMenuItem =
        hdi::core::MenuItem(aboutMenuGroup, std::string(productName) + "...",
                            hdi::core::__Callback<About>(this, &About::aboutMenuChosen));
}

void About::aboutMenuChosen() {
    aboutDialog.show();
}

void About::build() {
    using hdi::core::Point;
    using hdi::core::Rect;
    using hdi::core::Size;
    using Cb = hdi::core::__Callback<About>;
    const std::string product = "Kynetra";
    aboutDialog = hdi::core::ModalDialog("About " + product, Size{300.0, 264.0});
    // Each dialog button is assigned into the given object, named, hooked to its handler and added
    // to the dialog. Unlike panelButton, it always installs the callback.
    const auto button = [&](hdi::core::Button& made, std::string_view name, Point at,
                            std::string_view title, double width, void (About::*handler)()) {
        made = hdi::core::Button(at, title, width);
        made.setName(name);
        made.setClickCallback(Cb(this, handler));
        aboutDialog.addWidget(made);
    };
    hdi::core::Button hidden;
    // This button has an empty title, zero width and sits at x 310, beyond the dialog's 300-point
    // width; a click on it closes the dialog like OK.
    button(hidden, "aboutHidden", Point{310.0, 0.0}, "", 0.0, &About::okClicked);
    hidden.setJustification(hdi::core::kJustifyLeft);
    hdi::core::Label logo(Rect{Point{0.0, 0.0}, Size{300.0, 104.0}},
                          hdi::core::ImageIDs{16500, 16500, 16500});
    logo.setName("aboutLogo");
    logo.setImageState(true);
    logo.setClickCallback(Cb(this, &About::logoClicked));
    aboutDialog.addWidget(logo);

    // The texts are kept in members as well as shown in the labels.
    versionText = "Version " + std::string(kVersionText);
    secondLineText = "Axonometric drawing for the vector-drawing host";
    const auto line = [&](hdi::core::Label& label, std::string_view name, double y,
                          const std::string& text) {
        label = hdi::core::Label(Point{20.0, y}, text, 270.0);
        label.setName(name);
        label.setEnabled(true);
        label.setBold(false);
        aboutDialog.addWidget(label);
    };
    line(versionLabel, "aboutVersion", 116.0, versionText);
    line(secondLineLabel, "aboutSecondLine", 130.0, secondLineText);

    hdi::core::Button check;
    button(check, "aboutCheckUpdates", Point{20.0, 196.0}, "Check for updates", 155.0,
           &About::checkUpdatesClicked);
    button(documentationButton, "aboutDocumentation", Point{20.0, 224.0}, "Documentation", 155.0,
           &About::documentationClicked);
    documentationButton.setTooltip("Open online documentation in your browser");
    button(supportButton, "aboutSupport", Point{185.0, 224.0}, "Support", 95.0,
           &About::supportClicked);
    supportButton.setTooltip("Open online support in your browser");
    button(acknowledgementsButton, "aboutAcknowledgements", Point{20.0, 252.0}, "Acknowledgements",
           155.0, &About::acknowledgementsClicked);
    hdi::core::Button ok;
    button(ok, "aboutOK", Point{185.0, 252.0}, "OK", 95.0, &About::okClicked);
    // The height set at construction is raised to 288 once the last button row, at y 252, has been
    // placed.
    aboutDialog.setSize(Size{300.0, 288.0});

    helpPanel = hdi::core::Panel(product + " Help", Size{600.0, 800.0}, nullptr, true,
                                 hdi::core::ImageIDs{20000, 20001, 20002, 20005, 20006, 20007});
    helpPanel.setMinimumSize(Size{336.0, 200.0});
    helpWebView =
        hdi::core::WebView(Rect{Point{0.0, 0.0}, Size{500.0, 470.0}}, kDocumentationAddress);
    helpWebView.setName("helpWebView");
    helpPanel.addWidget(helpWebView);
    // All panel buttons start at y 476, below the web view; helpPanelResized moves them to their
    // real places.
    const auto panelButton = [&](hdi::core::Button& made, std::string_view name,
                                 std::string_view title, double width, void (About::*handler)()) {
        made = hdi::core::Button(Point{0.0, 476.0}, title, width);
        made.setName(name);
        if (handler != nullptr) {
            made.setClickCallback(Cb(this, handler));
        }
        helpPanel.addWidget(made);
    };
    panelButton(backButton, "helpBack", "<", 20.0, &About::backClicked);
    panelButton(homeButton, "helpHome", "Home", 80.0, &About::homeClicked);
    panelButton(forwardButton, "helpForward", ">", 20.0, &About::forwardClicked);
    panelButton(openInBrowserButton, "helpOpenInBrowser", "Open in browser", 100.0,
                &About::openInBrowserClicked);
    panelButton(closeButton, "helpClose", "Close", 80.0, &About::closeClicked);
    helpPanel.setResizeCallback(Cb(this, &About::helpPanelResized));
    // This runs once here so the layout matches the panel's starting size before any resize event.
    helpPanelResized();
}

void About::showHelpPage(std::string_view address) {
    helpWebView.loadURL(address);
    helpPanel.show();
}

void About::okClicked() {
    aboutDialog.close();
}

void About::logoClicked() {
    aboutDialog.close();
    showHelpPage(kGettingStartedAddress);
}

void About::documentationClicked() {
    aboutDialog.close();
    showHelpPage(kDocumentationAddress);
}

void About::supportClicked() {
    aboutDialog.close();
    showHelpPage(kSupportPageAddress);
}

void About::checkUpdatesClicked() {
    aboutDialog.close();
    // Without a prefs object the dialog still closes and nothing else happens.
    if (prefs != nullptr) {
        prefs->checkForUpdate(true);
    }
}

void About::acknowledgementsClicked() {
    hdi::core::alerts::message("This product was built using Hot Door CORE \n(" +
                               std::string(kKitMakerAddress) + ")");
    // The dialog stays open; the button gives up focus once the message call returns.
    acknowledgementsButton.giveUpFocus();
}

void About::backClicked() {
    backButton.giveUpFocus();
    helpWebView.goBack();
}

void About::forwardClicked() {
    forwardButton.giveUpFocus();
    helpWebView.goForward();
}

void About::homeClicked() {
    homeButton.giveUpFocus();
    helpWebView.loadURL(kDocumentationAddress);
    // With Alt held, the page is reloaded after the documentation address is loaded.
    if ((hdi::core::currentModifierKeys() & hdi::core::kAltModifier) != 0U) {
        helpWebView.reload();
    }
}

// Only web pages go to the browser: a page the view reached by another scheme could name a
// local file or program.
void About::openInBrowserClicked() {
    openInBrowserButton.giveUpFocus();
    if (isWebAddress(helpWebView.currentURL())) {
        hdi::core::app->openURL(helpWebView.currentURL());
    }
    // The panel hides whether or not the page was opened.
    helpPanel.hide();
}

void About::closeClicked() {
    helpPanel.hide();
}

void About::helpPanelResized() {
    const hdi::core::Size size = helpPanel.size();
    const double w = size.width;
    const double h = size.height;
    // The web view fills the panel except for a 36-point strip at the bottom, where the buttons
    // sit 30 points above the lower edge.
    helpWebView.setFrame(hdi::core::Rect{hdi::core::Point{0.0, 0.0}, hdi::core::Size{w, h - 36.0}});
    const double y = h - 30.0;
    backButton.setOrigin(hdi::core::Point{6.0, y});
    homeButton.setOrigin(hdi::core::Point{32.0, y});
    forwardButton.setOrigin(hdi::core::Point{118.0, y});
    // This centres the 100-wide button in the gap between x 138, where the forward button ends,
    // and w - 86, where Close starts. At w 600 it lands at 276, leaving 138 on each side.
    openInBrowserButton.setOrigin(hdi::core::Point{(w - 86.0 - 138.0 - 100.0) / 2.0 + 138.0, y});
    closeButton.setOrigin(hdi::core::Point{w - 86.0, y});
}

bool isWebAddress(std::string_view address) {
    const auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace qv
