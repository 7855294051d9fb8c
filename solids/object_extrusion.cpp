#include "solids/object_extrusion.h"

namespace kyn {

// The extrusion builder is not part of this tree yet: until it is, a transformation object
// shows no wireframe and Expand leaves its art unextruded.

void extrudeObjectWireframe(const hdi::core::Art& /*path*/, double /*distance*/) {}

hdi::core::Art extrudeObjectSolids(double /*distance*/) {
    return {};
}

} // namespace kyn
