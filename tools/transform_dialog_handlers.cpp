#include "shell/plugin.h"

namespace kyn {

// The move, scale, rotate and shear dialogs are built with the other tool dialogs; what their
// OK, plane and field functions do belongs to the transform tools, which are not built yet.

void Plugin::moveDialogOk() {}
void Plugin::moveDialogPlaneIconClick() {}
void Plugin::moveDialogFaceRadio() {}
void Plugin::moveDialogHorizontalChanged() {}
void Plugin::moveDialogVerticalChanged() {}
void Plugin::moveDialogDistanceChanged() {}
void Plugin::moveDialogAngleChanged() {}
void Plugin::scaleDialogOk() {}
void Plugin::scaleDialogPlaneIconClick() {}
void Plugin::rotateDialogOk() {}
void Plugin::rotateDialogPlaneIconClick() {}
void Plugin::shearDialogOk() {}
void Plugin::shearDialogPlaneIconClick() {}
void Plugin::transformDialogLeftRadio() {}
void Plugin::transformDialogTopRadio() {}
void Plugin::transformDialogRightRadio() {}

} // namespace kyn
