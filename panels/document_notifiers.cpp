#include "panels/panel_state.h"
#include "projection/face_projection.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "solids/selected_objects.h"
#include "tools/anchor_tool.h"

#include "host/sdk/undo_suite.h"
#include "kit/annotation.h"
#include "kit/art.h"

#include <cmath>

namespace kyn {

namespace {

using host::sdk::kSilentUndoContext;

// The drawing scale factor of a document's 1 : ratio scale; a ratio that gives no usable scale
// (0 or less, or not finite) draws at 1.
double drawingScaleFactor(double ratio) {
    const double factor = 1.0 / ratio;
    return std::isfinite(ratio) && ratio > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

void readPreferenceValues() {
    if (qv::gPrefs != nullptr) {
        qv::gPrefs->readPrefs();
    }
}

} // namespace

// A shading ramp belongs to the document it was made in.
void Plugin::documentClosed() {
    endObjectEditing();
    gGlobals.shadingGradient = 0;
    readPreferenceValues();
    refreshPanels();
}

// The document in front brings its own settings: the preference values first, then the
// document's own over them, then the projection rebuilt from its tilt and turn.
void Plugin::documentChanged() {
    // Writing the document's settings on its way to the front is nothing the user can undo.
    if (sUndo != nullptr) {
        sUndo->setUndoContextKind(kSilentUndoContext);
    }
    endObjectEditing();
    gGlobals.shadingGradient = 0;
    clearDragFlags();
    readPreferenceValues();
    readDocumentData();
    loadDocumentPresets();
    // Setting the projection by hand stops taking it from the partner plug-in; a document
    // change is no such setting, so the preference is kept across it.
    // The document keeps its tilt and turn as the Y inclination and the Y azimuth.
    const bool useCADtools = gGlobals.useCADtoolsKyn;
    const ProjectionRecord& read = gGlobals.currentProjection;
    setProjectionFromTiltTurn(read.yInclination, read.baseYAzimuth);
    gGlobals.useCADtoolsKyn = useCADtools;
    updateProjectionButtonTooltips();
    refreshExtrudePanel();
    gGlobals.auxProjection = gGlobals.currentProjection;
    auxToolProjection = gGlobals.auxProjection;
    refreshAuxProjectionSummary();
    gGlobals.scaleFactor = drawingScaleFactor(gGlobals.scaleRatio);
    // The partner is asked only when one of its two preferences wants its settings.
    if ((gGlobals.useCADtoolsKyn || gGlobals.useCADtoolsScale) && syncFromCADtools(false) &&
        gGlobals.useCADtoolsScale && gGlobals.cadToolsSettings.valid) {
        gGlobals.scaleFactor = gGlobals.cadToolsSettings.cadScaleFactor;
    }
    refreshPanels();
    if (countSelectedTransformationObjects() != hdi::core::kNoArt) {
        editedObject = readTransformationObject(hdi::core::Art::Art_handle(editedObject.art));
        refreshOperationList();
    } else {
        resetTransformationsPanel();
    }
    regenerateSelectedObjects();
    gGlobals.lightProjection =
        lightFaceProjection(gGlobals.currentProjection, gGlobals.lightTilt, gGlobals.lightTurn,
                            FaceCode::ProjectLeft, hdi::core::Angle(), gGlobals.currentProjection);
}

void Plugin::documentAboutToClose() {
    refreshPanels();
    if (prefs) {
        prefs->auxPopMenuData.clear();
        prefs->xformPopMenuData.clear();
    }
}

void Plugin::rulerUnitChanged() {
    updateMeasurementText(true);
}

// The Transformations panel follows the selection: its editing widgets work on the one
// selected transformation object, and Create works on other selected art.
void Plugin::artSelectionChanged() {
    loadSelectedTransformationObject();
    const bool selected = editedObject.art != hdi::core::kNoArt;
    if (panels[kXformPanel].isVisible()) {
        xformEditGroup.setEnabled(selected);
        updateOrientationButtons();
        if (!selected) {
            resetTransformationsPanel();
        }
        xformCreateButton.setEnabled(!selected && documentHasSelection());
    }
    if (selected) {
        refreshOperationList();
    }
    enableTransformationsFlyout();
}

// The overlays vanish while the host's temporary hand tool is active; the zone tool keeps its
// own, so that the zones stay in view.
void Plugin::toolSuspendedBySpacebar() {
    if (selectedTool() == kZoneTool) {
        return;
    }
    annotator.deactivate();
    hdi::core::invalidateAllAnnotations();
}

void Plugin::toolResumedBySpacebar() {
    const std::optional<ToolIndex> tool = selectedTool();
    if (tool && *tool != kTangentTool) {
        annotator.activate();
        hdi::core::invalidateAllAnnotations();
    }
    if (editedObject.art == hdi::core::kNoArt) {
        return;
    }
    annotator.activate();
    hdi::core::invalidateAllAnnotations();
    const hdi::core::Art object = hdi::core::Art::Art_handle(editedObject.art);
    if (!object.isEmpty() && object.valid() &&
        object.artType() == hdi::core::ArtType::PluginGroup) {
        object.pluginGroup().markDirty();
    }
}

} // namespace kyn
