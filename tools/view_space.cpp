#include "tools/view_space.h"

#include "shell/globals.h"

#include "kit/current_document.h"
#include "kit/illustrator.h"

#include <algorithm>

namespace kyn {

hdi::core::Point artboardToViewPoint(hdi::core::ArtboardPoint p) {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return {};
    }
    return doc->currentView().artboardPointToViewPoint(p);
}

std::array<ZoneBox, kViewCount> viewZoneBoxes() {
    std::array<ZoneBox, kViewCount> boxes{};
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return boxes;
    }
    const hdi::core::DocumentView view = doc->currentView();
    const std::size_t count = std::min(boxes.size(), gGlobals.viewZones.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ViewZone& zone = gGlobals.viewZones[i];
        if (zone.isEmpty) {
            continue;
        }
        const hdi::core::Rect r = view.artboardRectToViewRect(zone.bounds);
        boxes[i] = ZoneBox{false, std::min(r.left(), r.right()), std::min(r.top(), r.bottom()),
                           std::max(r.left(), r.right()), std::max(r.top(), r.bottom())};
    }
    return boxes;
}

std::optional<ZoneHit> hitTestViewZone(hdi::core::ArtboardPoint cursor, double tolerance) {
    if (hdi::core::app->currentDocument() == nullptr) {
        return std::nullopt;
    }
    const hdi::core::Point at = artboardToViewPoint(cursor);
    const std::array<ZoneBox, kViewCount> boxes = viewZoneBoxes();
    return kyn::hitTestViewZone(at.x, at.y, boxes, tolerance);
}

} // namespace kyn
