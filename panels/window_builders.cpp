#include "panels/image_sets.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/callback.h"

// The windows below are built with their titles, sizes, icons and state callbacks, and stay
// without widgets until their layouts are built here, so that the construction order, the
// panel menus and the panel refresh already hold for them.

namespace kyn {

using hdi::core::Size;

void Plugin::buildLightingAndInformationPanels() {
    buildLightingPanel();
    projRegularSize = Size{panelWidth, 210.0};
    buildInformationPanel();
}

// The texts stand one under the other: each row is placed from the reported bottom of the
// label above it, and the window ends 44 below the last button.
void Plugin::buildSetupDialog() {
    using hdi::core::Point;
    using hdi::core::Rect;
    using Cb = hdi::core::__Callback<Plugin>;
    setupDialog = hdi::core::FloatingDialog("Kynetra setup", Size{400.0, 500.0});
    const auto textLabel = [&](std::string_view name, double y, double height,
                               std::string_view text) {
        hdi::core::Label label(Point{20.0, y}, "", 360.0);
        label.setName(name);
        setupDialog.addWidget(label);
        label.setText(text);
        label.setHeight(height);
        return label.frame().bottom();
    };
    const auto button = [&](std::string_view name, double y, std::string_view title,
                            void (Plugin::*handler)()) {
        hdi::core::Button pressed(Point{100.0, y}, title, 200.0);
        pressed.setName(name);
        pressed.setClickCallback(Cb(this, handler));
        setupDialog.addWidget(pressed);
    };

    const double welcomeBottom = textLabel(
        "setupWelcome", 20.0, 40.0,
        "Thank you for trying Kynetra. This dialog will help you get started, and will not be "
        "shown again.");
    const double imageTop = welcomeBottom + 18.0;
    hdi::core::Label image(Rect{Point{20.0, imageTop}, Size{362.0, 281.0}},
                           threeResolutions(21000, 21005));
    image.setName("setupImage");
    image.setImageState(true);
    setupDialog.addWidget(image);
    const double offerBottom = textLabel(
        "setupOffer", imageTop + 305.0, 40.0,
        "Would you like to use the simpler, isometric-only compact Projection panel? This "
        "setting can be changed later.");
    const double simpleTop = offerBottom + 6.0;
    button("setupSimplePanel", simpleTop, "Use simple Projection panel",
           &Plugin::useSimpleProjectionPanelClick);
    const double docsBottom = textLabel(
        "setupDocs", simpleTop + 48.0, 120.0,
        "Kynetra online documentation is available from:\n\u2022 Button in the About Box\n"
        "\u2022 Projection panel's flyout menu\n\u2022 Help menu\n\nIt will be opened for you "
        "now, at the 'Getting Started' page.");
    const double closeTop = docsBottom + 6.0;
    button("setupClose", closeTop, "Close this window", &Plugin::setupDialogClose);
    setupDialog.setSize(Size{400.0, closeTop + 44.0});
}

} // namespace kyn
