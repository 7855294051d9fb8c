#include "shell/plugin.h"

namespace kyn {

// The Auxiliary Projection flyout is bound at construction; its commands come with the
// behaviour of its panel.

void Plugin::auxFlyoutChosen() {}


} // namespace kyn
