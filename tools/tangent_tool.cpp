#include "shell/plugin.h"

namespace kyn {

void Plugin::tangentToolSelect() {
    selectTool(kTangentTool, SelectVariant::S1);
}

void Plugin::tangentToolDeselect() {
    deselectTool(DeselectVariant::D1);
}

void Plugin::tangentToolTrack() {}

void Plugin::tangentToolMouseDown() {}

void Plugin::tangentToolDrag() {}

void Plugin::tangentToolMouseUp() {}

} // namespace kyn
