#include "projection/action_events.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/extrusion.h"
#include "solids/projected_art.h"

#include "kit/art.h"

namespace kyn {

// With stylizeProjection off the shape stands for itself.
hdi::core::ArtHandle Plugin::styleProjectedShape(const hdi::core::Art& art,
                                                 hdi::core::Angle direction) {
    return buildProjectedArt(art, direction, false, gGlobals.currentProjection);
}

// The extrusion sweeps along the depth axis of activeFaceProjection, which the caller has set
// to the shape's face; the direction passed is that same axis.
hdi::core::ArtHandle Plugin::extrudeShape(const hdi::core::Art& art, hdi::core::Angle /*direction*/,
                                          double distance) {
    return extrudePath(art, distance, false);
}

void Plugin::recordShapeAction(ShapeKind kind) {
    recordAction(kind == ShapeKind::Rectangle ? ActionKind::Rect : ActionKind::Ellipse);
}

} // namespace kyn
