#include "shell/plugin.h"

namespace kyn {

void Plugin::shearToolSelect() {}

void Plugin::shearToolDeselect() {}

void Plugin::shearToolTrack() {}

void Plugin::shearToolMouseDown() {}

void Plugin::shearToolDrag() {}

void Plugin::shearToolMouseUp() {}

} // namespace kyn
