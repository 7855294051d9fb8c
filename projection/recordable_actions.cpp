#include "shell/plugin.h"

namespace kyn {

void Plugin::registerActions() {}

void Plugin::transformAgain() {}

void Plugin::doAction() {}

} // namespace kyn
