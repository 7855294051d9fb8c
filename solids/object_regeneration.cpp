/*
 * Rebuilds a transformation object's result group. It empties the result, places the object with
 * placeObject, and then copies each edit member into the result. Each copy is expanded, projected
 * about the anchor and moved by the move sum, with a wireframe added when the object has an
 * extrusion. Last, the projection is stored in the object's art record.
 */
#include "solids/object_regeneration.h"

#include "projection/art_dictionary_io.h"
#include "projection/project_art.h"
#include "shell/globals.h"
#include "solids/object_extrusion.h"

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtType;
using hdi::core::PaintOrder;

} // namespace

std::optional<ObjectPlacement> regenerateObject(const Art& object,
                                                const TransformationObject& record,
                                                const ProjectionRecord& current) {
    const hdi::core::ArtPluginGroup group = object.pluginGroup();
    const Art result = group.resultArt();
    const Art edit = group.editArt();
    if (!result.valid() || !edit.valid()) {
        return std::nullopt;
    }
    // The first child is taken again each time because the disposed one is gone; a failed dispose
    // returns nothing instead of meeting the same child again.
    for (Art child = result.firstChild(); child.valid(); child = result.firstChild()) {
        if (!child.dispose()) {
            return std::nullopt;
        }
    }
    // The result has already been emptied by now, so an empty edit group leaves an empty result.
    if (!edit.firstChild().valid()) {
        return std::nullopt;
    }

    ObjectPlacement placement = placeObject(record, edit.bounds().center(), current);
    const ProjectionRecord& p = placement.projection;
    // A zero extrusion, or an edge-on projection, skips every wireframe.
    const bool wireframes = record.extrusion != 0.0 && !seenEdgeOn(p);
    const WireframeSettings wireframe{p, gGlobals.extrudeDetailWt, gGlobals.stepDist};
    for (hdi::core::ArtIterator it(edit.firstChild()); !it.atEnd(); ++it) {
        Art copy = (*it).duplicate(PaintOrder::InsideOnBottom, result);
        if (copy.isEmpty()) {
            continue;
        }
        copy.expand(Art::kExpandPluginArt, 8);
        projectArtPoints(copy, p, placement.anchor);
        copy.offsetFromTo(placement.moveSum, {});
        const ArtType type = copy.artType();
        if (wireframes && (type == ArtType::Path || type == ArtType::CompoundPath)) {
            // The extrusion is scaled by zScaler to its page length; for example, 20 with zScaler
            // 0.5 sweeps 10 points.
            extrudeObjectWireframe(copy, record.extrusion * p.zScaler, wireframe);
        }
    }
    writeArtDict(object, p, record.extrusion, true);
    return placement;
}

} // namespace kyn
