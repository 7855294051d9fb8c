/*
 * Settles the auxiliary projection, storing it in gGlobals.auxProjection together with
 * auxStatusText and auxEvaluatedTag. A tag on the edited object comes first, then a tag on the
 * first selected path. When neither gives a projection, the path's edge angles and the current
 * projection go to deriveFromEdges, and the result is written back to the path as a tag.
 */
#include "panels/aux_projection_model.h"
#include "projection/art_dictionary_io.h"
#include "projection/numeric_entry.h"
#include "projection/path_operations.h"
#include "projection/projection_builders.h"
#include "projection/selection.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/alerts.h"
#include "kit/art.h"

#include <cmath>

namespace kyn {

namespace {

using hdi::core::Art;

constexpr double kEdgeTolerance = 10.0;

} // namespace

// Reads the auxiliary projection from the selected transformation object's or path's tag, or
// derives it from the path's two dominant edges. Alt writes the auxiliary projection into the
// path's tag instead; Shift ignores and removes the tag first.
void Plugin::auxEvaluateClick() {
    // Cleared first, so every early return leaves no stale status or tag.
    auxEvaluatedTag.clear();
    auxStatusText.clear();
    auxEvaluateButton.giveUpFocus();
    readModifierKeys();
    // Starts from the checkbox. readArtDict may overwrite it, and finishWithTag puts the tag's
    // value back into the box.
    bool foreshorten = auxForeshortenBox.isChecked();
    double distance = 0.0;
    double tilt = 0.0;
    double turn = 0.0;
    double spin = 0.0;
    double depth = 0.0;

    auto finishWithTag = [&] {
        auxForeshortenBox.setChecked(foreshorten);
        refreshAuxProjectionSummary();
    };

    if (editedObject.art != hdi::core::kNoArt &&
        readArtDict(Art::Art_handle(editedObject.art), tilt, turn, spin, depth, foreshorten)) {
        gGlobals.auxProjection = projectionFromTiltTurnSpin(tilt, turn, spin);
        finishWithTag();
        return;
    }
    const hdi::core::ArtHandle path = firstSelectedPath();
    // With no tagged object and no selected path, nothing else changes.
    if (path == hdi::core::kNoArt) {
        return;
    }
    double entered = 0.0;
    // The distance stays 0 unless the field evaluates to a finite number. It is used only when a
    // tag is written.
    if (evaluateEntry(auxDistanceField.text(), entered, gGlobals.scaleUnits) &&
        std::isfinite(entered)) {
        distance = entered;
    }
    const Art art = Art::Art_handle(path);
    if (gGlobals.altKey) {
        // Alt stores the projection already in place and skips the summary refresh.
        writeArtDict(art, gGlobals.auxProjection, distance, foreshorten);
        return;
    }
    if (gGlobals.shiftKey) {
        // Once the tag is removed it is not read, so Shift goes straight on to measuring edges.
        removeArtDict(art);
    } else if (readArtDict(art, tilt, turn, spin, depth, foreshorten)) {
        gGlobals.auxProjection = projectionFromTiltTurnSpin(tilt, turn, spin);
        auxStatusText = "Projection read from object tag";
        finishWithTag();
        return;
    }

    hdi::core::Angle first;
    hdi::core::Angle second;
    const auto derived = measureEdgeAngles(path, first, second, kEdgeTolerance)
                             ? deriveFromEdges(first, second, gGlobals.currentProjection)
                             : std::nullopt;
    if (!derived) {
        hdi::core::alerts::message("Could not determine a projection from this art");
        return;
    }
    gGlobals.auxProjection = derived->projection;
    auxStatusText = derived->status;
    auxEvaluatedTag = derived->tag;
    // When the edges leave the projection undetermined, the auxiliary axis tool is selected.
    if (derived->edgeCase == EdgeCase::Undetermined) {
        tools[kAuxAxisTool].select();
    }
    if (const hdi::core::ArtHandle again = firstSelectedPath(); again != hdi::core::kNoArt) {
        // The selection is read again before writing, and the tag is written with foreshortening
        // on, whatever the checkbox says.
        writeArtDict(Art::Art_handle(again), gGlobals.auxProjection, distance, true);
    }
    refreshAuxProjectionSummary();
}

} // namespace kyn
