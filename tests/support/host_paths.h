#pragma once

#include "host/bezier.h"
#include "host/document.h"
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

/// Whether the non-zero fill rule paints the compound path at p: the members round p, each
/// counted +1 or -1 by the way it runs, do not cancel out.
inline bool filledAt(const host::Document& doc, host::ArtHandle compound, host::Vec2 p) {
    int winding = 0;
    for (host::ArtHandle m = doc.firstChild(compound); !m.isNull(); m = doc.nextSibling(m)) {
        if (doc.containsPoint(m, p)) {
            winding += doc.signedArea(m) > 0.0 ? 1 : -1;
        }
    }
    return winding != 0;
}

} // namespace kyn::test
