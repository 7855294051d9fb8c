#pragma once

#include "kit/art.h"
#include "kit/art_path.h"
#include "kit/artboard_point.h"

#include <vector>

namespace kyn::test {

/// The anchor points of a path, in order.
inline std::vector<hdi::core::ArtboardPoint> anchors(const hdi::core::Art& art) {
    std::vector<hdi::core::ArtboardPoint> out;
    for (const auto& s : art.path().segPointsRange(0, art.path().segPointCount())) {
        out.push_back(s.p);
    }
    return out;
}

} // namespace kyn::test
