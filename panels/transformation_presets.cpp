#include "shell/plugin.h"

// The extrusion caption's double click on the Transformations panel. It does nothing: the
// panel is laid out with it bound.

namespace kyn {

void Plugin::extrusionLabelClick() {}

} // namespace kyn
