/*
 * Maps artboard points and the view zones into the current view's coordinates, returning defaults
 * when no document exists.
 */
#include "tools/view_space.h"

#include "projection/view_zone_table.h"
#include "shell/globals.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

namespace kyn {

hdi::core::Point artboardToViewPoint(hdi::core::ArtboardPoint p) {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return {};
    }
    return doc->currentView().artboardPointToViewPoint(p);
}

std::array<ZoneBox, kViewCount> viewZoneBoxes() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return {};
    }
    // The boxes come from the global view zones.
    return zoneBoxes(gGlobals.viewZones, doc->currentView());
}

} // namespace kyn
