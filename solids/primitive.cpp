#include "shell/plugin.h"

namespace kyn {

void Plugin::menuPrimitive() {}

} // namespace kyn
