#pragma once

#include "kit/widgets.h"

namespace kyn {

/// A three-resolution image set: light base n and dark base d, each as 1x, 1.5x, 2x (ids n,
/// n + 2, n + 1).
[[nodiscard]] inline hdi::core::ImageIDs threeResolutions(int n, int d) {
    return hdi::core::ImageIDs{n, n + 2, n + 1, d, d + 2, d + 1};
}

/// A five-resolution image set: light base b and dark base d, each as 1x, 1.5x, 2x, 3x, 4x
/// (ids b, b + 2, b + 1, b + 3, b + 4).
[[nodiscard]] inline hdi::core::ImageIDs fiveResolutions(int b, int d) {
    return hdi::core::ImageIDs{b, b + 2, b + 1, b + 3, b + 4, d, d + 2, d + 1, d + 3, d + 4};
}

} // namespace kyn
