#include "shell/plugin.h"
#include "tools/plane_shape.h"

namespace kyn {

// The move, scale, rotate and shear dialogs' playback lives with their handlers
// (tools/move_dialog.cpp, tools/transform_dialog_handlers.cpp).

void Plugin::playShapeAction(ActionKind kind, bool showDialog) {
    runShapeDialog(kind == ActionKind::Rect ? ShapeKind::Rectangle : ShapeKind::Ellipse,
                   showDialog);
}

} // namespace kyn
