/*
 * Runs an extrusion of the current selection from the menu or the panel, then records it as an
 * action, an undo step and a Transform Again target. extrudeSelection sets the active face
 * projection from the last face code and angle, and scales the distance when foreshortening is on.
 * It projects the selection first when asked to, then calls extrudeArtList in final mode.
 */
#include "projection/art_dictionary_io.h"
#include "projection/face_code.h"
#include "projection/face_projection.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "solids/extrusion.h"

#include "host/sdk/transform_again_suite.h"
#include "host/sdk/undo_suite.h"
#include "kit/art.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/plugin.h"

namespace kyn {

namespace {

// Stands in for a zero zScaler, so a foreshortened distance never becomes exactly zero.
constexpr double kZeroScaler = 0.0001;

} // namespace

void Plugin::menuExtrudePath() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc != nullptr && doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        extrudeSelection(kUnsetPoint);
    }
}

void Plugin::extrudeSelection(hdi::core::ArtboardPoint reference) {
    // An unset reference falls back to the selection bounds.
    if (isUnset(reference)) {
        reference = selectionBounds();
    }
    const ProjectionRecord& base = gGlobals.toolProjection();
    const bool onFace = isProjectFace(lastFaceCode);
    const FaceCode face = onFace ? lastFaceCode : FaceCode::Freeform;
    // On a project face the direction is a default Angle; only a freeform face uses
    // lastDirectionAngle.
    const hdi::core::Angle direction = onFace ? hdi::core::Angle() : lastDirectionAngle;
    setActiveFaceProjection(base, face, direction);
    double distance = lastExtrudeDistance;
    if (lastForeshorten) {
        const double z = gGlobals.activeFaceProjection.zScaler;
        distance *= z == 0.0 ? kZeroScaler : z;
    }
    // lastFaceCode is restored to this value after the extrusion, whatever the calls in between
    // leave in it.
    const FaceCode keptFace = lastFaceCode;
    if (extrudeProjectFirst) {
        projectSelection(FaceCode::ProjectLeft, false, reference, gGlobals.activeFaceProjection);
    }
    const std::vector<hdi::core::ArtHandle> solids =
        extrudeArtList(distance, true, lastExtrudeDistance, lastForeshorten);
    if (!solids.empty()) {
        // Only the first solid gets the dictionary, written with the unscaled distance and the
        // flag set to true.
        writeArtDict(hdi::core::Art::Art_handle(solids.front()), gGlobals.activeFaceProjection,
                     lastExtrudeDistance, true);
    }
    lastFaceCode = keptFace;
    // An extrusion that made nothing leaves no action, undo step or Transform Again behind.
    if (solids.empty()) {
        return;
    }
    lastExtrusion =
        ExtrusionSettings{keptFace, lastExtrudeDistance, lastDirectionAngle, lastForeshorten};
    if (extrudeProjectFirst) {
        recordAction(ActionKind::Project);
    }
    recordAction(ActionKind::Extrude);
    if (sUndo != nullptr) {
        sUndo->setUndoText("Undo Extrude", "Redo Extrude");
    }
    if (sTransformAgain != nullptr && kitPlugin != nullptr) {
        sTransformAgain->setTransformAgain(kitPlugin->hostRef());
    }
}

} // namespace kyn
