#include "shell/plugin.h"

// The Auxiliary Projection panel's handlers. They do nothing yet: the panel is laid out and
// enabled with a document, and its actions come with the panel's behaviour.

namespace kyn {

void Plugin::auxPreviewDraw() {}
void Plugin::auxEvaluateClick() {}
void Plugin::auxProjectClick() {}
void Plugin::auxFlattenClick() {}
void Plugin::auxDistanceFieldChanged() {}
void Plugin::auxDistanceFieldEdited() {}
void Plugin::auxExtrudeClick() {}
void Plugin::auxForeshortenCheckbox() {}
void Plugin::auxMoveClick() {}
void Plugin::useAuxProjectionCheckbox() {}
void Plugin::auxSummaryLabelDoubleClick() {}
void Plugin::auxPresetChosen() {}
void Plugin::saveAuxPresetClick() {}
void Plugin::deleteAuxPresetClick() {}

} // namespace kyn
