#include "shell/plugin.h"

namespace kyn {

void Plugin::upArrowKey() {}

void Plugin::downArrowKey() {}

void Plugin::leftArrowKey() {}

void Plugin::rightArrowKey() {}

} // namespace kyn
