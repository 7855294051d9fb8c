#include "shell/plugin.h"

namespace kyn {

void Plugin::menuAxonometricMove() {}

} // namespace kyn
