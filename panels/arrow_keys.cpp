#include "shell/plugin.h"

namespace kyn {

// While the Measure tool is current, each arrow key first chooses the face its measurement
// reports.

void Plugin::upArrowKey() {
    if (currentToolNumber != 0 && currentToolNumber == toolNumber(kMeasureTool)) {
        measureFace = kMeasureTop;
    }
}

void Plugin::downArrowKey() {
    if (currentToolNumber != 0 && currentToolNumber == toolNumber(kMeasureTool)) {
        measureFace = kMeasureOrtho;
    }
}

void Plugin::leftArrowKey() {
    if (currentToolNumber != 0 && currentToolNumber == toolNumber(kMeasureTool)) {
        measureFace = kMeasureLeft;
    }
}

void Plugin::rightArrowKey() {
    if (currentToolNumber != 0 && currentToolNumber == toolNumber(kMeasureTool)) {
        measureFace = kMeasureRight;
    }
}

} // namespace kyn
