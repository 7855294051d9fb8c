#include "projection/face_code.h"
#include "projection/unset_point.h"
#include "projection/view_hit_test.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/view_space.h"

#include <span>

namespace kyn {

namespace {

// The zone hit test of the view under the cursor takes handle squares of 3 * 4 pixels.
constexpr double kViewZoneTolerance = 4.0;

} // namespace

void Plugin::hitTestView(hdi::core::ArtboardPoint point) {
    hdi::core::ArtboardPoint cursor = point;
    const std::optional<ToolIndex> tool = selectedTool();
    if (tool) {
        cursor = tools[*tool].cursorLocation();
    }
    const std::optional<ZoneHit> zone = hitTestViewZone(cursor, kViewZoneTolerance);
    if (isUnset(point)) {
        point = cursor;
    }
    const std::span<const hdi::core::ArtboardPoint, kViewCount> common(gGlobals.commonPoints.data(),
                                                                       kViewCount);
    hitView = static_cast<std::int32_t>(kyn::hitTestView(zone, point, gGlobals.useRefPts, common));
}

} // namespace kyn
