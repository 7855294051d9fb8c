#include "shell/plugin.h"

namespace kyn {

void Plugin::drawAnnotations() {}

} // namespace kyn
