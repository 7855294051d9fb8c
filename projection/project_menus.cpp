#include "shell/plugin.h"

namespace kyn {

void Plugin::menuProjectToLeft() {}

void Plugin::menuProjectToRight() {}

void Plugin::menuProjectToTopLeft() {}

void Plugin::menuProjectToTopRight() {}

void Plugin::menuProjectToBottomLeft() {}

void Plugin::menuProjectToBottomRight() {}

void Plugin::menuUnprojectFromLeft() {}

void Plugin::menuUnprojectFromRight() {}

void Plugin::menuUnprojectFromTopLeft() {}

void Plugin::menuUnprojectFromTopRight() {}

void Plugin::menuUnprojectFromBottomLeft() {}

void Plugin::menuUnprojectFromBottomRight() {}

} // namespace kyn
