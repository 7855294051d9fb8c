#include "shell/plugin.h"

namespace kyn {

void Plugin::postStartup() {}

} // namespace kyn
