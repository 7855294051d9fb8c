#include "shell/plugin.h"

namespace kyn {

void Plugin::updateMenus() {}

void Plugin::menuShowAllPanels() {}

void Plugin::menuToggleProjectionPanel() {}

void Plugin::menuToggleDrawSettingsPanel() {}

void Plugin::menuToggleExtrudePanel() {}

void Plugin::menuToggleTransformationsPanel() {}

void Plugin::menuToggleAuxProjectionPanel() {}

void Plugin::menuToggleLightingPanel() {}

void Plugin::menuToggleInformationPanel() {}

void Plugin::menuDocumentation() {}

} // namespace kyn
