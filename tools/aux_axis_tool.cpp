#include "shell/plugin.h"

namespace kyn {

void Plugin::auxAxisToolSelect() {
    selectTool(kAuxAxisTool, SelectVariant::S4);
}

void Plugin::auxAxisToolTrack() {}

void Plugin::auxAxisToolMouseDown() {}

void Plugin::auxAxisToolDrag() {}

void Plugin::auxAxisToolMouseUp() {}

} // namespace kyn
