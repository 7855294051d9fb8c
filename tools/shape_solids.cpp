#include "projection/action_events.h"
#include "shell/plugin.h"

#include "kit/art.h"

namespace kyn {

// The draw settings' styling of projected art is not built yet: a shape stands for itself, as
// it does while stylizeProjection is off.
hdi::core::ArtHandle Plugin::styleProjectedShape(const hdi::core::Art& art,
                                                 hdi::core::Angle /*direction*/) {
    return art.artHandle();
}

// The extrusion of one path is not built yet: the shape stays flat.
hdi::core::ArtHandle Plugin::extrudeShape(const hdi::core::Art& art, hdi::core::Angle /*direction*/,
                                          double /*distance*/) {
    return art.artHandle();
}

void Plugin::recordShapeAction(ShapeKind kind) {
    recordAction(kind == ShapeKind::Rectangle ? ActionKind::Rect : ActionKind::Ellipse);
}

} // namespace kyn
