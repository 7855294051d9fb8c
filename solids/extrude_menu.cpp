#include "shell/plugin.h"

namespace kyn {

void Plugin::menuExtrudePath() {}

} // namespace kyn
