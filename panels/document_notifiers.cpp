#include "shell/plugin.h"

namespace kyn {

void Plugin::documentClosed() {}

void Plugin::documentChanged() {}

void Plugin::documentAboutToClose() {}

void Plugin::rulerUnitChanged() {}

void Plugin::artSelectionChanged() {}

void Plugin::toolSuspendedBySpacebar() {}

void Plugin::toolResumedBySpacebar() {}

} // namespace kyn
