#include "shell/plugin.h"

namespace kyn {

void Plugin::showShapeDialog(ShapeKind /*kind*/) {}

void Plugin::updateShapeDialogPlaneText(ShapeKind /*kind*/, bool /*keepFields*/) {}

void Plugin::showArcDialog() {}

void Plugin::updateArcDialogPlaneText(bool /*keepFields*/) {}

} // namespace kyn
