#include "shell/plugin.h"

namespace kyn {

void Plugin::rotateToolSelect() {}

void Plugin::rotateToolDeselect() {}

void Plugin::rotateToolTrack() {}

void Plugin::rotateToolMouseDown() {}

void Plugin::rotateToolDrag() {}

void Plugin::rotateToolMouseUp() {}

} // namespace kyn
