#pragma once

#include "projection/drawing_scale.h"

#include <string>

namespace kyn {

/// The drawing scale the global settings describe now.
[[nodiscard]] DrawingScale currentDrawingScale();

/// Replaces text with the description of the current drawing scale.
void scaleDescription(std::string& text);

} // namespace kyn
