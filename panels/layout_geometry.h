#pragma once

#include "kit/widgets.h"

namespace kyn {

// The layouts place widgets by their tables' numbers: left, top, width and height in points.

/// The frame at (x, y) of width by height.
[[nodiscard]] constexpr hdi::core::Rect frame(double x, double y, double width,
                                              double height) noexcept {
    return hdi::core::Rect{hdi::core::Point{x, y}, hdi::core::Size{width, height}};
}

/// The lower edge of the widget's frame as the kit reports it.
[[nodiscard]] inline double bottomOf(const hdi::core::Widget& widget) {
    const hdi::core::Rect f = widget.frame();
    return f.origin.y + f.size.height;
}

} // namespace kyn
