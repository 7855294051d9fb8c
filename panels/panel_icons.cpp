#include "panels/image_sets.h"
#include "shell/plugin.h"

namespace kyn {

// Each option toggle shows its five-resolution "off" or "on" set (light base, dark base).

void Plugin::setAlwaysCopyIcon(bool on) {
    projAlwaysCopyToggle.setImageIDs(on ? fiveResolutions(23020, 23030)
                                        : fiveResolutions(23000, 23010));
}

void Plugin::setRefPointsIcon(bool on) {
    projRefPointsToggle.setImageIDs(on ? fiveResolutions(23060, 23070)
                                       : fiveResolutions(23040, 23050));
}

void Plugin::setRotateEllipsesIcon(bool on) {
    projRotateEllipsesToggle.setImageIDs(on ? fiveResolutions(23100, 23110)
                                            : fiveResolutions(23080, 23090));
}

void Plugin::setDrawSettingsIcon(bool on) {
    projDrawSettingsToggle.setImageIDs(on ? fiveResolutions(23130, 23135)
                                          : fiveResolutions(23120, 23125));
}

// The Auxiliary Projection panel's check box belongs to that panel's layout; while the panel
// holds no widgets there is nothing to set.
void Plugin::setAuxForToolsCheckBox(bool /*on*/) {}

} // namespace kyn
