#include "shell/plugin.h"

namespace kyn {

void Plugin::lineToolSelect() {}

void Plugin::lineToolDeselect() {}

void Plugin::lineToolTrack() {}

void Plugin::lineToolMouseDown() {}

void Plugin::lineToolDrag() {}

void Plugin::lineToolMouseUp() {}

} // namespace kyn
