#include "panels/panel_state.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tools/anchor_tool.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

namespace kyn {

void enableFlyoutEntries(hdi::core::Flyout& flyout, bool enabled) {
    const std::size_t count = flyout.entries().size();
    for (std::size_t i = 0; i < count; ++i) {
        flyout.setEntryEnabled(i, enabled);
    }
    flyout.update();
}

// The one place that enables and disables the panels' widget groups. The kit may run it as a
// panel's state callback at any time, also while it runs already or before the panels exist;
// it then returns at once.
void Plugin::refreshPanels() {
    if (!panelsBuilt || refreshingPanels) {
        return;
    }
    refreshingPanels = true;
    const bool documentOpen = hdi::core::app->documentCount() > 0;
    extrudeGroup.setEnabled(documentOpen);
    projRegularGroup.setEnabled(documentOpen);
    auxGroup.setEnabled(documentOpen);
    lightGroup.setEnabled(documentOpen);
    infoDocumentGroup.setEnabled(documentOpen);
    drawGroup.setEnabled(documentOpen);
    xformEditGroup.setEnabled(documentOpen && editedObject.art != hdi::core::kNoArt);

    if (documentOpen) {
        updateDrawSettingsLabel();
        enableFlyoutEntries(flyouts[kProjFlyout], true);
        enableFlyoutEntries(flyouts[kXformFlyout], editedObject.art != hdi::core::kNoArt);
        enableFlyoutEntries(flyouts[kAuxFlyout], true);
        xformCreateButton.setEnabled(documentHasSelection());
        flyouts[kInfoFlyout].setEntryEnabled(std::string_view("showMeasureHistory"),
                                             !measureHistory.empty());
        flyouts[kInfoFlyout].update();
        updateMeasurementText(false);
        updateProjectionButtonTooltips();
        refreshLightingPanel();
    } else {
        xformCreateButton.disable();
        enableFlyoutEntries(flyouts[kXformFlyout], false);
        enableFlyoutEntries(flyouts[kProjFlyout], false);
        enableFlyoutEntries(flyouts[kAuxFlyout], false);
        flyouts[kInfoFlyout].setEntryEnabled(std::string_view("showMeasureHistory"), false);
        flyouts[kInfoFlyout].update();
        projTiltField.setText("");
        projTurnField.setText("");
        projLeftAxisField.setText("");
        projRightAxisField.setText("");
        drawDetailWidthField.setText("");
        drawOutlineWidthField.setText("");
        // The auxiliary read-outs keep their text.
        for (std::size_t plane = kMeasureOrtho; plane < kMeasureAux; ++plane) {
            infoDistanceFields[plane].setText("");
            infoAngleFields[plane].setText("");
        }
        auxSummaryLabel.setText("");
        // With no document the preview is empty and the dials show their outlines.
        projPreview.redraw();
        projTiltDial.redraw();
        projTurnDial.redraw();
    }
    updateOrientationButtons();
    panels[kLightPanel].update();
    refreshingPanels = false;
}

// The choice is stored when it changes; construction applies the stored one as it is.
void Plugin::setProjectionPanelLayout(bool compact) {
    const bool changed = gGlobals.compactProjPanel != compact;
    gGlobals.compactProjPanel = compact;
    flyouts[kProjFlyout].setChecked("panelCompact", compact);
    flyouts[kProjFlyout].setChecked("panelRegular", !compact);
    if (prefs && changed) {
        prefs->storeFromGlobals();
    }
    if (compact) {
        projRegularGroup.hide();
        projCompactReadout.show();
        projCompactGroup.show();
        projCompactGroup.moveTo(projCompactOrigin);
        panels[kProjPanel].setSize(hdi::core::Size{panelWidth, 104.0});
    } else {
        projCompactReadout.hide();
        projRegularGroup.show();
        projCompactGroup.moveTo(projRegularOrigin);
        panels[kProjPanel].setSize(projRegularSize);
    }
}

} // namespace kyn
