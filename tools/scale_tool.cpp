#include "shell/plugin.h"

namespace kyn {

void Plugin::scaleToolSelect() {}

void Plugin::scaleToolTrack() {}

void Plugin::scaleToolMouseDown() {}

void Plugin::scaleToolDrag() {}

void Plugin::scaleToolMouseUp() {}

} // namespace kyn
