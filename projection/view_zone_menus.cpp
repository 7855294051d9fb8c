#include "shell/plugin.h"

namespace kyn {

void Plugin::menuDefineAxonometricZone() {}

void Plugin::menuDefineOrthoLeftZone() {}

void Plugin::menuDefineOrthoRightZone() {}

void Plugin::menuDefineOrthoTopLeftZone() {}

void Plugin::menuDefineOrthoTopRightZone() {}

void Plugin::menuDefineOrthoBottomLeftZone() {}

void Plugin::menuDefineOrthoBottomRightZone() {}

void Plugin::clearViewZones() {}

void Plugin::menuGoToAxonometricView() {}

void Plugin::menuGoToLeftView() {}

void Plugin::menuGoToRightView() {}

void Plugin::menuGoToTopLeftView() {}

void Plugin::menuGoToTopRightView() {}

void Plugin::menuGoToBottomLeftView() {}

void Plugin::menuGoToBottomRightView() {}

} // namespace kyn
