#pragma once

#include "host/window_svg.h"
#include "host/windows.h"

#include <string>

namespace kyn::test {

/// Whether the window, drawn as the host draws it, shows the image: a drawn image is a
/// placeholder that carries its id as its text.
inline bool drawsImage(host::WindowModel& model, const host::WindowRecord& window, int id) {
    return host::windowSvg(model, window).find(">" + std::to_string(id) + "</text>") !=
           std::string::npos;
}

} // namespace kyn::test
