#include "shell/plugin.h"

namespace kyn {

void Plugin::auxAxisToolSelect() {}

void Plugin::auxAxisToolTrack() {}

void Plugin::auxAxisToolMouseDown() {}

void Plugin::auxAxisToolDrag() {}

void Plugin::auxAxisToolMouseUp() {}

} // namespace kyn
