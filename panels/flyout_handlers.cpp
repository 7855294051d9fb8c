#include "shell/plugin.h"

namespace kyn {

// The Auxiliary Projection, Information, Lighting and Draw Settings flyouts are bound at
// construction; their commands come with the behaviour of their panels.

void Plugin::auxFlyoutChosen() {}

void Plugin::informationFlyoutChosen() {}

void Plugin::lightingFlyoutChosen() {}

void Plugin::lightingFlyoutBeforeShow() {}

void Plugin::drawSettingsFlyoutChosen() {}

void Plugin::drawSettingsFlyoutBeforeShow() {}

std::string Plugin::lastMeasuredAngleText() const {
    return {};
}

} // namespace kyn
