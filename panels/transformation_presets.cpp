#include "shell/plugin.h"

// The Transformations panel's preset popup and icons and the extrusion caption's double
// click. They do nothing yet: the panel is laid out with them bound.

namespace kyn {

void Plugin::extrusionLabelClick() {}
void Plugin::transformationPresetChosen() {}
void Plugin::saveTransformationPresetClick() {}
void Plugin::deleteTransformationPresetClick() {}

} // namespace kyn
