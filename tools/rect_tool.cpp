#include "shell/plugin.h"

namespace kyn {

void Plugin::rectToolSelect() {}

void Plugin::rectToolDeselect() {}

void Plugin::rectToolTrack() {}

void Plugin::rectToolMouseDown() {}

void Plugin::rectToolDrag() {}

void Plugin::rectToolMouseUp() {}

} // namespace kyn
