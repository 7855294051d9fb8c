#include "shell/plugin.h"

namespace kyn {

void Plugin::showShapeDialog(ShapeKind /*kind*/) {}

void Plugin::runShapeDialog(ShapeKind kind, bool show) {
    updateShapeDialogPlaneText(kind, false);
    if (show) {
        showShapeDialog(kind);
    } else {
        static_cast<void>(buildShapeFromDialog(kind, lastShapeSize(kind)));
    }
}

void Plugin::updateShapeDialogPlaneText(ShapeKind /*kind*/, bool /*keepFields*/) {}

void Plugin::showArcDialog() {}

void Plugin::updateArcDialogPlaneText(bool /*keepFields*/) {}

} // namespace kyn
