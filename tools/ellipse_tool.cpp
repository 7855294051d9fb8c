#include "shell/plugin.h"

namespace kyn {

void Plugin::ellipseToolSelect() {}

void Plugin::ellipseToolTrack() {}

void Plugin::ellipseToolMouseDown() {}

void Plugin::ellipseToolDrag() {}

void Plugin::ellipseToolMouseUp() {}

} // namespace kyn
