#include "shell/plugin.h"

namespace kyn {

void Plugin::arcToolSelect() {}

void Plugin::arcToolDeselect() {}

void Plugin::arcToolTrack() {}

void Plugin::arcToolMouseDown() {}

void Plugin::arcToolDrag() {}

void Plugin::arcToolMouseUp() {}

} // namespace kyn
