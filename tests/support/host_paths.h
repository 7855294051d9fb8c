#pragma once

#include "host/bezier.h"
#include "host/shapes.h"

#include <initializer_list>
#include <vector>

namespace kyn::test {

/// A path through the anchors with their handles retracted.
inline std::vector<host::SegPoint> polyline(std::initializer_list<host::Vec2> anchors) {
    std::vector<host::SegPoint> out;
    for (host::Vec2 a : anchors) {
        out.push_back(host::SegPoint{a, a, a, true});
    }
    return out;
}

/// A four-curve circle starting at its right end and running clockwise on screen (y down).
inline std::vector<host::SegPoint> circle(host::Vec2 c, double r) {
    const double k = host::kCircleKappa * r;
    return {host::SegPoint{{c.x + r, c.y}, {c.x + r, c.y - k}, {c.x + r, c.y + k}, false},
            host::SegPoint{{c.x, c.y + r}, {c.x + k, c.y + r}, {c.x - k, c.y + r}, false},
            host::SegPoint{{c.x - r, c.y}, {c.x - r, c.y + k}, {c.x - r, c.y - k}, false},
            host::SegPoint{{c.x, c.y - r}, {c.x - k, c.y - r}, {c.x + k, c.y - r}, false}};
}

} // namespace kyn::test
