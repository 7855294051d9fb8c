#include "projection/axis_transforms.h"
#include "shell/globals.h"
#include "shell/plugin.h"

namespace kyn {

// The numeric dialogs of the move, rotate and shear operations and of the shape tools
// are not built in this host yet. Until they are, a playback that asks for a dialog goes on as
// if the user confirmed the dialog with the played-back values unchanged: the operation runs
// and, as the dialog's OK does, is recorded.

void Plugin::playMoveWithDialog() {
    moveSelection(lastCopyFlag);
    recordAction(ActionKind::Move);
}

void Plugin::playRotateWithDialog() {
    const FaceCode face = faceCodeFromInt(lastFaceCode).value_or(FaceCode::Freeform);
    rotateSelection(face, lastRotateAngle, lastCopyFlag, gGlobals.currentProjection);
    recordAction(ActionKind::Rotate);
}

void Plugin::playShearWithDialog() {
    const FaceCode face = faceCodeFromInt(lastFaceCode).value_or(FaceCode::Freeform);
    shearSelection(face, lastShearAmount, lastShearAxisAngle, lastCopyFlag);
    recordAction(ActionKind::Shear);
}

void Plugin::playShapeAction(ActionKind kind, bool showDialog) {
    runShapeDialog(kind == ActionKind::Rect ? ShapeKind::Rectangle : ShapeKind::Ellipse,
                   showDialog);
}

} // namespace kyn
