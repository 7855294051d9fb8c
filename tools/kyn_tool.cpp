#include "shell/plugin.h"

namespace kyn {

void Plugin::kynToolSelect() {
    selectTool(kKynTool, SelectVariant::S1);
}

void Plugin::kynToolDeselect() {
    deselectTool(DeselectVariant::D1);
}

void Plugin::kynToolTrack() {}

void Plugin::kynToolMouseDown() {}

void Plugin::kynToolDrag() {}

void Plugin::kynToolMouseUp() {}

} // namespace kyn
