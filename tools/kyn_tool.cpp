#include "shell/plugin.h"

namespace kyn {

void Plugin::kynToolSelect() {}

void Plugin::kynToolDeselect() {}

void Plugin::kynToolTrack() {}

void Plugin::kynToolMouseDown() {}

void Plugin::kynToolDrag() {}

void Plugin::kynToolMouseUp() {}

} // namespace kyn
