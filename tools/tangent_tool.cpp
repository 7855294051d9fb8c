#include "shell/plugin.h"

namespace kyn {

void Plugin::tangentToolSelect() {}

void Plugin::tangentToolDeselect() {}

void Plugin::tangentToolTrack() {}

void Plugin::tangentToolMouseDown() {}

void Plugin::tangentToolDrag() {}

void Plugin::tangentToolMouseUp() {}

} // namespace kyn
