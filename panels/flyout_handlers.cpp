#include "shell/plugin.h"

namespace kyn {

// The Auxiliary Projection and Draw Settings flyouts are bound at
// construction; their commands come with the behaviour of their panels.

void Plugin::auxFlyoutChosen() {}

void Plugin::drawSettingsFlyoutChosen() {}

void Plugin::drawSettingsFlyoutBeforeShow() {}

} // namespace kyn
