#include "shell/plugin.h"

namespace kyn {

void Plugin::scaleToolSelect() {
    selectTool(kScaleTool, SelectVariant::S2);
}

void Plugin::scaleToolTrack() {
    trackPlaneTool(kScaleTool);
}

void Plugin::scaleToolMouseDown() {}

void Plugin::scaleToolDrag() {}

void Plugin::scaleToolMouseUp() {}

} // namespace kyn
