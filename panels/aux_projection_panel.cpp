/*
 * Handles the Auxiliary Projection panel's widgets on Plugin, reading and writing
 * gGlobals.auxProjection. The flyout and other changes to that record end in
 * refreshAuxProjectionSummary. It rewrites the summary, redraws the preview and reselects the
 * preset popup. Project, Flatten, Extrude and Move set global flags for one call through
 * RestoreOnExit. They then tag the resulting paths with the auxiliary projection's dictionary, or
 * strip it. The distance field is evaluated in the document's scale units and scaled onto the page
 * by the scale factor, and optionally by the Z scaler.
 */
#include "panels/aux_projection_model.h"
#include "panels/projection_tag.h"
#include "projection/art_dictionary_io.h"
#include "projection/axis_transforms.h"
#include "projection/numeric_entry.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"
#include "projection/selection.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/scale_settings.h"
#include "solids/extrusion.h"

#include "kit/alerts.h"
#include "kit/art.h"
#include "kit/clipboard.h"
#include "kit/host_app.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kyn {

namespace {

using hdi::core::Art;

// Keeps a setting's value and puts it back on every way out of the scope.
template <typename T>
class RestoreOnExit {
public:
    // std::exchange stores the old value and installs the temporary one in a single step.
    RestoreOnExit(T& setting, T temporary)
        : target(setting)
        , kept(std::exchange(setting, std::move(temporary))) {}
    // Runs on every exit from the scope, early returns and exceptions included, so the global
    // setting never keeps the temporary value.
    ~RestoreOnExit() { target = std::move(kept); }
    // Copying is deleted so that exactly one object restores a given setting.
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    T& target;
    T kept;
};

// The distance field as a length in the scale units; nothing when it does not evaluate.
std::optional<double> auxDistance(const hdi::core::TextField& field) {
    double value = 0.0;
    // The text is evaluated in the scale units; a result that is not finite counts as invalid,
    // like one that fails to parse.
    if (!evaluateEntry(field.text(), value, gGlobals.scaleUnits) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The distance Extrude and Move go on the page: the entry in the drawing's scale, foreshortened
// along the auxiliary Z axis when asked. Nothing for 0, and for an entry that does not evaluate
// after the message naming the command.
std::optional<double> auxPageDistance(const hdi::core::TextField& field, bool foreshorten,
                                      std::string_view invalidMessage) {
    const auto value = auxDistance(field);
    if (!value) {
        // Only an invalid entry alerts; a valid 0 returns nothing silently, so the command does
        // nothing.
        hdi::core::alerts::message(invalidMessage);
        return std::nullopt;
    }
    if (*value == 0.0) {
        return std::nullopt;
    }
    // Example: entry 2, scale factor 0.5 and Z scaler 0.8 give 1 point, or 0.8 when foreshortened.
    const double distance = *value * gGlobals.scaleFactor;
    return foreshorten ? distance * gGlobals.auxProjection.zScaler : distance;
}

constexpr hdi::core::Color kRed{1.0, 0.0, 0.0, 1.0};
constexpr hdi::core::Color kGreen{0.0, 1.0, 0.0, 1.0};
// Blue lightened by half towards white.
constexpr hdi::core::Color kLightBlue{0.5, 0.5, 1.0, 1.0};
// The face colour follows the host theme: the lighter grey when uiThemeFlag is set, the darker one
// otherwise.
constexpr hdi::core::Color kFaceOnDark{0.75, 0.75, 0.75, 1.0};
constexpr hdi::core::Color kFaceOnLight{0.25, 0.25, 0.25, 1.0};

} // namespace

void Plugin::refreshAuxProjectionSummary() {
    const ProjectionRecord& aux = gGlobals.auxProjection;
    auxSummaryLabel.setText(auxSummaryText(auxStatusText, aux));
    auxPreview.redraw();
    // A preset saved on this panel carries no operations; one added with a transformation
    // preset carries the tilt and turn as rotations. Either form shows as chosen.
    const std::string own = auxPresetTag(aux.tilt, aux.turn, aux.spin);
    const std::string full = auxSummaryTag(aux.tilt, aux.turn, aux.spin);
    if (auxPresetPopup.setCurrentEntryByID(own) || auxPresetPopup.setCurrentEntryByID(full)) {
        auxPresetPopup.removeBlankPlaceholder();
    } else {
        auxPresetPopup.showBlankPlaceholder();
    }
    // Focus is given up so the popup does not keep keyboard input.
    auxPresetPopup.giveUpFocus();
    std::string description;
    scaleDescription(description);
    auxScaleLabel.setText(description);
}

void Plugin::auxSummaryLabelDoubleClick() {
    hdi::core::ClipboardData(auxSummaryLabel.text()).copyToSystemClipboard();
    hdi::core::alerts::message("This text has been copied to the clipboard");
}

namespace {

// Project (onto the auxiliary left plane) or Flatten (back from it), a copy only with Alt.
void projectOrFlatten(Plugin& plugin, hdi::core::Button& button, bool project) {
    button.giveUpFocus();
    // Without a host, an open document or a selection, the command returns without any message.
    if (hdi::core::app == nullptr || hdi::core::app->documentCount() == 0 ||
        collectSelectedArt().empty()) {
        return;
    }
    if (plugin.editedObject.art != hdi::core::kNoArt) {
        hdi::core::alerts::message(project ? "Cannot project an Kyn Transformations object"
                                           : "Cannot flatten an Kyn Transformations object");
        return;
    }
    // Modifier keys are read before altKey is used below, so the Alt state is the current one.
    readModifierKeys();
    const hdi::core::ArtboardPoint centre = selectionBounds();
    // copyArt and useRefPts are forced off for this call only. Copying is decided by the Alt key
    // passed in instead.
    const RestoreOnExit keepCopy(gGlobals.copyArt, false);
    const RestoreOnExit keepRefPts(gGlobals.useRefPts, false);
    // A copy, so the dictionary written afterwards matches the projection used for the move.
    const ProjectionRecord aux = gGlobals.auxProjection;
    plugin.projectSelection(project ? FaceCode::ProjectLeft : FaceCode::FlattenLeft,
                            gGlobals.altKey, centre, aux);
    // After the move, each selected path gets the auxiliary projection written into its dictionary
    // (Project, distance 0), or has it removed (Flatten).
    for (const hdi::core::ArtHandle path : collectSelectedPaths(true)) {
        if (project) {
            writeArtDict(Art::Art_handle(path), aux, 0.0, true);
        } else {
            removeArtDict(Art::Art_handle(path));
        }
    }
}

} // namespace

void Plugin::auxProjectClick() {
    projectOrFlatten(*this, auxProjectButton, true);
}

void Plugin::auxFlattenClick() {
    projectOrFlatten(*this, auxFlattenButton, false);
}

void Plugin::auxDistanceFieldChanged() {
    auxDistanceField.giveUpFocus();
    // Normalises the field: text that does not evaluate is replaced by 0, written in the scale
    // units.
    const double value = auxDistance(auxDistanceField).value_or(0.0);
    auxDistanceField.setText(formatLength(value, gGlobals.scaleUnits));
}

void Plugin::auxDistanceFieldEdited() {
    std::string description;
    // Called while typing, keeping the scale description current before the value is committed.
    scaleDescription(description);
    auxScaleLabel.setText(description);
}

void Plugin::auxExtrudeClick() {
    auxExtrudeButton.giveUpFocus();
    if (collectSelectedArt().empty()) {
        return;
    }
    const bool foreshorten = auxForeshortenBox.isChecked();
    const auto page =
        auxPageDistance(auxDistanceField, foreshorten, "Please enter a valid distance to extrude.");
    if (!page) {
        return;
    }
    const double distance = *page;
    // The extrusion works in the auxiliary projection and never copies; both settings return when
    // the method ends.
    const RestoreOnExit keepWorking(gGlobals.activeFaceProjection, gGlobals.auxProjection);
    const RestoreOnExit keepCopy(gGlobals.copyArt, false);
    for (const hdi::core::ArtHandle made : extrudeArtList(distance, true, distance, foreshorten)) {
        const Art art = Art::Art_handle(made);
        if (art.isValid() && art.artType() == hdi::core::ArtType::Path) {
            // Only valid path results are tagged, with the page distance and the foreshorten flag
            // used.
            writeArtDict(art, gGlobals.auxProjection, distance, foreshorten);
        }
    }
}

void Plugin::auxMoveClick() {
    auxMoveButton.giveUpFocus();
    if (collectSelectedArt().empty()) {
        return;
    }
    readModifierKeys();
    const bool copy = gGlobals.altKey;
    // A typed length is a length in the drawing's scale: on the page it is scaled as the
    // Extrude button's is.
    const auto page = auxPageDistance(auxDistanceField, auxForeshortenBox.isChecked(),
                                      "Please enter a valid distance to move.");
    if (!page) {
        return;
    }
    double distance = *page;
    const ProjectionRecord& aux = gGlobals.auxProjection;
    // With Z pointing into the third or fourth quadrant, the distance is negated, so the move goes
    // opposite to Z's direction.
    if (aux.zAxisAngle.isInThirdQuadrant() || aux.zAxisAngle.isInFourthQuadrant()) {
        distance = -distance;
    }
    // The end point is placed the distance along Z from the stored start point before
    // moveSelection runs.
    gGlobals.dragEndPoint = gGlobals.dragStartPoint.movedPolar(distance, aux.zAxisAngle);
    moveSelection(copy);
    recordAction(ActionKind::Move);
}

void Plugin::auxForeshortenCheckbox() {
    auxForeshortenBox.giveUpFocus();
}

void Plugin::useAuxProjectionCheckbox() {
    // Kyn tools read this global; the checkbox itself stores nothing else.
    gGlobals.useAuxForTools = auxUseForToolsCheckbox.isChecked();
    auxUseForToolsCheckbox.giveUpFocus();
}

void Plugin::auxFlyoutChosen() {
    const std::string chosen = flyouts[kAuxFlyout].chosenEntry();
    ProjectionRecord& aux = gGlobals.auxProjection;
    if (chosen == "apply2projection") {
        const MainProjectionFromAux main = mainProjectionFromAux(aux);
        if (!main.refusal.empty()) {
            hdi::core::alerts::message(main.refusal);
            return;
        }
        // A refusal from mainProjectionFromAux is shown as an alert and leaves the main projection
        // unchanged.
        setProjectionFromTiltTurn(main.tilt, main.turn);
        return;
    }
    struct Rotation {
        std::string_view id;
        int axis;
        double angle;
    };
    // Flyout IDs mapped to an axis number (1 X, 2 Y, 3 Z, as rotateProjection takes) and an angle
    // in degrees.
    static constexpr std::array<Rotation, 9> kRotations{{
        {"auxRotate90z", 3, 90.0},
        {"auxRotate-90z", 3, -90.0},
        {"auxRotate180z", 3, 180.0},
        {"auxRotate90y", 2, 90.0},
        {"auxRotate-90y", 2, -90.0},
        {"auxRotate180y", 2, 180.0},
        {"auxRotate90x", 1, 90.0},
        {"auxRotate-90x", 1, -90.0},
        {"auxRotate180x", 1, 180.0},
    }};
    if (chosen == "auxFlipZ") {
        // Flipping keeps tilt and turn and moves the spin by 180.
        aux = projectionFromTiltTurnSpin(aux.tilt, aux.turn, flippedSpin(aux.spin));
    } else {
        const auto* rotation = std::find_if(kRotations.begin(), kRotations.end(),
                                            [&](const Rotation& r) { return r.id == chosen; });
        // An unknown entry changes nothing and skips the refresh.
        if (rotation == kRotations.end()) {
            return;
        }
        aux = rotateProjection(aux, rotation->axis, rotation->angle, kAuxReference);
    }
    refreshAuxProjectionSummary();
}

void Plugin::auxPreviewDraw() {
    if (hdi::core::app == nullptr || hdi::core::app->documentCount() == 0) {
        return;
    }
    const AuxPreviewShapes shapes = auxPreviewShapes(gGlobals.auxProjection);
    auto triangle = [](const std::array<hdi::core::Point, 3>& head) {
        return std::vector<hdi::core::Point>(head.begin(), head.end());
    };
    // Drawing order: the front Z piece and its head come first, then the half-opaque face and its
    // outline, then Y, then X. The back Z piece is drawn last.
    auxPreview.setColor(kRed, 1.0);
    auxPreview.drawLine(shapes.zFront[0], shapes.zFront[1]);
    auxPreview.drawPolygon(triangle(shapes.zHead), true);
    const hdi::core::Color face = hdi::core::app->uiThemeFlag() ? kFaceOnDark : kFaceOnLight;
    auxPreview.setColor(face, 0.5);
    auxPreview.drawPolygon(shapes.face, true);
    auxPreview.setColor(face, 1.0);
    auxPreview.drawPolygon(shapes.face, false);
    auxPreview.setColor(kGreen, 1.0);
    auxPreview.drawPolygon({shapes.yAxis[0], shapes.yAxis[1]}, false);
    auxPreview.drawPolygon(triangle(shapes.yHead), true);
    auxPreview.setColor(kLightBlue, 1.0);
    auxPreview.drawPolygon({shapes.xAxis[0], shapes.xAxis[1]}, false);
    auxPreview.drawPolygon(triangle(shapes.xHead), true);
    auxPreview.setColor(kRed, 1.0);
    auxPreview.drawLine(shapes.zBack[0], shapes.zBack[1]);
}

} // namespace kyn
