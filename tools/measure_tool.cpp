#include "shell/plugin.h"

namespace kyn {

void Plugin::measureToolSelect() {
    selectTool(kMeasureTool, SelectVariant::S1);
}

void Plugin::measureToolTrack() {}

void Plugin::measureToolMouseDown() {}

void Plugin::measureToolDrag() {}

void Plugin::measureToolMouseUp() {}

} // namespace kyn
