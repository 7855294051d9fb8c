#include "panels/image_sets.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/callback.h"

// The windows below are built with their titles, sizes, icons and state callbacks, and stay
// without widgets until their layouts are built here, so that the construction order, the
// panel menus and the panel refresh already hold for them.

namespace kyn {

using hdi::core::ImageIDs;
using hdi::core::Size;

void Plugin::buildDrawSettingsPanel() {
    panels[kDrawPanel] = hdi::core::Panel("Kynetra Draw Settings", projRegularSize, nullptr, false,
                                          threeResolutions(19030, 19034));
    panels[kDrawPanel].setSize(Size{panelWidth, 306.0});
}

void Plugin::buildExtrudePanel() {
    panels[kExtrudePanel] = hdi::core::Panel("Kynetra Extrude", projRegularSize, nullptr, false,
                                             threeResolutions(19020, 19024));
    panels[kExtrudePanel].setSize(Size{panelWidth, 201.0});
}

void Plugin::buildTransformationsPanel() {
    panels[kXformPanel] = hdi::core::Panel("Kynetra Transformations", Size{panelWidth, 372.0},
                                           nullptr, false, ImageIDs{19010, 19011, 19015, 19016});
    panels[kXformPanel].setStateCallback(
        hdi::core::__Callback<Plugin>(this, &Plugin::refreshPanels));
}

void Plugin::buildLightingAndInformationPanels() {
    buildLightingPanel();
    projRegularSize = Size{panelWidth, 210.0};
    buildInformationPanel();
}

// Flyouts of the Projection, Transformations, Auxiliary Projection, Information, Lighting and
// Draw Settings panels, in that order; the Extrude panel has none.
void Plugin::buildFlyouts() {
    constexpr std::array<PanelIndex, 6> kOwners{kProjPanel, kXformPanel, kAuxPanel,
                                                kInfoPanel, kLightPanel, kDrawPanel};
    for (std::size_t i = 0; i < kOwners.size(); ++i) {
        flyouts[i] = hdi::core::Flyout();
        panels[kOwners[i]].setFlyout(flyouts[i]);
    }
    buildInformationAndLightingFlyouts();
}

void Plugin::buildSetupDialog() {
    setupDialog = hdi::core::FloatingDialog("Kynetra setup", Size{400.0, 500.0});
}

} // namespace kyn
