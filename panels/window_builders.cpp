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

void Plugin::buildSetupDialog() {
    setupDialog = hdi::core::FloatingDialog("Kynetra setup", Size{400.0, 500.0});
}

} // namespace kyn
