#include "projection/unset_point.h"
#include "projection/view_hit_test.h"
#include "projection/view_zone_table.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

#include <optional>

namespace kyn {

void Plugin::hitTestView(hdi::core::ArtboardPoint point) {
    const hdi::core::Tool tool =
        kitPlugin != nullptr ? kitPlugin->currentTool() : hdi::core::Tool();
    hdi::core::CurrentDocument* doc =
        hdi::core::app != nullptr ? hdi::core::app->currentDocument() : nullptr;

    // Zones live in the document's window: without a document or a tool of ours there is no
    // cursor to place in them.
    std::optional<ZoneHit> zoneHit;
    if (doc != nullptr && !tool.isEmpty()) {
        zoneHit = hitTestViewZone(gGlobals.viewZones, tool.cursorLocation(), doc->currentView(),
                                  kViewHitTolerance);
    }
    if (!zoneHit && isUnset(point) && !tool.isEmpty()) {
        point = tool.cursorLocation();
    }
    hitView = static_cast<std::int32_t>(
        kyn::hitTestView(zoneHit, point, gGlobals.useRefPts, gGlobals.commonPoints));
}

} // namespace kyn
