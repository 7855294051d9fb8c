#include "shell/plugin.h"

namespace kyn {

// Setters of the panel controls that show the options the drag hot keys toggle. The controls
// belong to the panels' build; while a panel does not hold them there is nothing to set.

void Plugin::setAlwaysCopyIcon(bool /*on*/) {}

void Plugin::setRefPointsIcon(bool /*on*/) {}

void Plugin::setRotateEllipsesIcon(bool /*on*/) {}

void Plugin::setDrawSettingsIcon(bool /*on*/) {}

void Plugin::setAuxForToolsCheckBox(bool /*on*/) {}

} // namespace kyn
