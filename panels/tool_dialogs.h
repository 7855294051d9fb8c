#pragma once

// Widget coordinates are points from the window's top left, y down.

#include "kit/widgets.h"

#include <vector>

namespace kyn {

/// The widgets of one of the tools' numeric dialogs that its functions read and change. The
/// rectangle, ellipse, arc and move dialogs show a plane text beside their plane icon; the
/// scale, rotate and shear dialogs do not (their planeText stays empty). Only the arc dialog
/// has the two direction radios, and only the move, scale, rotate and shear dialogs a copy box.
struct ToolDialogWidgets {
    hdi::core::Label planeIcon;
    hdi::core::Label planeText;
    hdi::core::RadioButton leftRadio;
    hdi::core::RadioButton topRadio;
    hdi::core::RadioButton rightRadio;
    /// The value fields in creation order: rectangle and ellipse horizontal, vertical, depth;
    /// arc start, extent, radius; move horizontal, vertical, distance, angle; scale horizontal,
    /// vertical; rotate angle; shear amount, axis.
    std::vector<hdi::core::TextField> fields;
    hdi::core::RadioButton clockwiseRadio;
    hdi::core::RadioButton counterclockwiseRadio;
    hdi::core::Checkbox copyBox;
};

/// The space the kit's OK and Cancel buttons take below a dialog's lowest widget.
inline constexpr double kDialogButtonRowHeight = 39.0;

} // namespace kyn
