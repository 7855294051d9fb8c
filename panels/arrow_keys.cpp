#include "shell/plugin.h"

namespace kyn {

namespace {

// While the Measure tool is current, each arrow key first chooses the face its measurement
// reports.
void chooseMeasureFace(Plugin& plugin, std::int32_t face) {
    if (plugin.currentToolNumber != 0 &&
        plugin.currentToolNumber == plugin.toolNumber(Plugin::kMeasureTool)) {
        plugin.measureFace = face;
    }
}

} // namespace

void Plugin::upArrowKey() {
    chooseMeasureFace(*this, kMeasureTop);
}

void Plugin::downArrowKey() {
    chooseMeasureFace(*this, kMeasureOrtho);
}

void Plugin::leftArrowKey() {
    chooseMeasureFace(*this, kMeasureLeft);
}

void Plugin::rightArrowKey() {
    chooseMeasureFace(*this, kMeasureRight);
}

} // namespace kyn
