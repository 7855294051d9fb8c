#include "solids/object_extrusion.h"

#include "solids/extrusion.h"

namespace kyn {

void extrudeObjectWireframe(const hdi::core::Art& path, double distance,
                            const WireframeSettings& settings) {
    // The wireframe lies behind the art it belongs to: below it while the object's z axis
    // points at the viewer, above it otherwise.
    const bool behind = settings.working.zInclination > 0.0;
    const hdi::core::Art copy =
        path.duplicate(behind ? hdi::core::PaintOrder::Below : hdi::core::PaintOrder::Above, path);
    if (!copy.isEmpty()) {
        extrudeObjectPreview(copy.artHandle(), distance, settings);
    }
}

hdi::core::Art extrudeObjectSolids(double distance, double depth) {
    const std::vector<hdi::core::ArtHandle> made = extrudeArtList(distance, true, depth, true);
    return made.empty() ? hdi::core::Art() : hdi::core::Art::Art_handle(made.front());
}

} // namespace kyn
