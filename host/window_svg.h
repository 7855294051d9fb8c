#pragma once

#include "host/windows.h"

#include <string>

namespace host {

/// A window drawn as SVG at its frame size, one user unit per point: its frame, boxes with
/// their titles, labels, fields with their text, buttons, check marks, popups with the
/// current entry, and each custom widget's recorded drawing. Images are opaque ids, drawn as
/// framed placeholders naming the id. Hidden widgets are left out; disabled ones are faded.
[[nodiscard]] std::string windowSvg(WindowModel& model, const WindowRecord& window);

} // namespace host
