/*
 * Moves the sides that a dragged handle or the zone body controls by the drag offset, then returns
 * the rectangle normalised.
 */
#include "tools/zone_drag.h"

namespace kyn {

hdi::core::ArtboardRect draggedZoneRect(const hdi::core::ArtboardRect& start, int handle,
                                        hdi::core::ArtboardPoint delta) noexcept {
    const bool body = handle == kZoneBody;
    const bool valid = body || (handle >= 1 && handle <= 9 && handle != 5);
    hdi::core::ArtboardRect r = start;
    if (valid) {
        if (body || handle <= 3) {
            r.setTop(r.top() + delta.y);
        }
        if (body || handle >= 7) {
            r.setBottom(r.bottom() + delta.y);
        }
        // Modulo three picks the columns: handles 1, 4 and 7 leave remainder 1 and move the left
        // side, while 3, 6 and 9 leave 0 and move the right side.
        if (body || handle % 3 == 1) {
            r.setLeft(r.left() + delta.x);
        }
        if (body || handle % 3 == 0) {
            r.setRight(r.right() + delta.x);
        }
    }
    return r.normalized();
}

} // namespace kyn
