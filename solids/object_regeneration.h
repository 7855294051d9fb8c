#pragma once

// Lengths are points. Artboard x grows right, y grows down.

#include "projection/projection_record.h"
#include "solids/object_placement.h"
#include "solids/transformation_object.h"

#include "kit/art.h"

#include <optional>

namespace kyn {

/// Rebuilds a transformation object's result group from its edit group: a copy of each member
/// (its plug-in art expanded), in the edit group's stacking order, mapped through the object's
/// projection about its anchor and moved by the sum of its moves; with an extrusion, the
/// wireframe of each path or compound path unless the projection shows the object edge-on.
/// Writes the projection into the object's art record. current is the document's projection.
/// Nothing when the object has no edit group; an empty result and no placement when the edit
/// group is empty.
std::optional<ObjectPlacement> regenerateObject(const hdi::core::Art& object,
                                                const TransformationObject& record,
                                                const ProjectionRecord& current);

} // namespace kyn
