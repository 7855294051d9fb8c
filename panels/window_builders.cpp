#include "panels/image_sets.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/callback.h"

// The windows below are built with their titles, sizes, icons and state callbacks, and stay
// without widgets until their layouts are built here, so that the construction order, the
// panel menus and the panel refresh already hold for them.

namespace kyn {

using hdi::core::ImageIDs;
using hdi::core::Size;

void Plugin::buildDrawSettingsPanel() {
    panels[kDrawPanel] = hdi::core::Panel("Kynetra Draw Settings", projRegularSize, nullptr, false,
                                          threeResolutions(19030, 19034));
    panels[kDrawPanel].setSize(Size{panelWidth, 306.0});
}

void Plugin::buildExtrudePanel() {
    panels[kExtrudePanel] = hdi::core::Panel("Kynetra Extrude", projRegularSize, nullptr, false,
                                             threeResolutions(19020, 19024));
    panels[kExtrudePanel].setSize(Size{panelWidth, 201.0});
}

void Plugin::buildNamePrompt() {
    const hdi::core::__Callback<Plugin> none(this, &Plugin::doNothing);
    const hdi::core::ModalDialog::ButtonOptions cancel(true, none, true, "");
    const hdi::core::ModalDialog::ButtonOptions ok(true, none, true, "");
    dialogs[kDialogName] = hdi::core::ModalDialog("", Size{300.0, 50.0}, ok, cancel);
}

void Plugin::buildUtilityDialogs() {
    const hdi::core::__Callback<Plugin> none(this, &Plugin::doNothing);
    const hdi::core::ModalDialog::ButtonOptions cancel(true, none, true, "");
    const hdi::core::ModalDialog::ButtonOptions ok(true, none, true, "");
    dialogs[kDialogHistory] =
        hdi::core::ModalDialog("Measurement History", Size{300.0, 260.0}, ok, cancel);
    dialogs[kDialogCommonPoint] =
        hdi::core::ModalDialog("Define a Common Point", Size{178.0, 142.0});
    dialogs[kDialogZone] = hdi::core::ModalDialog("Define a projection zone", Size{178.0, 142.0});
}

void Plugin::buildNumericDialogs() {
    const hdi::core::__Callback<Plugin> none(this, &Plugin::doNothing);
    const hdi::core::ModalDialog::ButtonOptions cancel(true, none, true, "");
    const hdi::core::ModalDialog::ButtonOptions ok(true, none, true, "");
    dialogs[kDialogRect] =
        hdi::core::ModalDialog("Create Rectangle/Box", Size{300.0, 204.0}, ok, cancel);
    dialogs[kDialogEllipse] =
        hdi::core::ModalDialog("Create Ellipse/Cylinder", Size{300.0, 204.0}, ok, cancel);
    dialogs[kDialogArc] = hdi::core::ModalDialog("Create Arc", Size{300.0, 240.0}, ok, cancel);
    dialogs[kDialogMove] =
        hdi::core::ModalDialog("Axonometric Move", Size{300.0, 264.0}, ok, cancel);
    dialogs[kDialogScale] =
        hdi::core::ModalDialog("Scale Art on Axis", Size{324.0, 132.0}, ok, cancel);
    dialogs[kDialogRotate] =
        hdi::core::ModalDialog("Rotate Art on Axis", Size{324.0, 108.0}, ok, cancel);
    dialogs[kDialogShear] =
        hdi::core::ModalDialog("Shear Art on Axis", Size{324.0, 108.0}, ok, cancel);
}

void Plugin::buildCadtoolsAndPrimitiveDialogs() {
    cadToolsDialog = hdi::core::FloatingDialog("CADtools", Size{200.0, 100.0});
    dialogs[kDialogPrimitive] =
        hdi::core::ModalDialog("Create Primitive Object", Size{280.0, 114.0});
}

void Plugin::buildTransformationsPanel() {
    panels[kXformPanel] = hdi::core::Panel("Kynetra Transformations", Size{panelWidth, 372.0},
                                           nullptr, false, ImageIDs{19010, 19011, 19015, 19016});
    panels[kXformPanel].setStateCallback(
        hdi::core::__Callback<Plugin>(this, &Plugin::refreshPanels));
}

void Plugin::buildAuxProjectionPanel() {
    panels[kAuxPanel] = hdi::core::Panel("Kynetra Auxiliary Projection", Size{panelWidth, 220.0},
                                         nullptr, false, threeResolutions(19050, 19055));
    panels[kAuxPanel].setStateCallback(hdi::core::__Callback<Plugin>(this, &Plugin::refreshPanels));
}

void Plugin::buildLightingAndInformationPanels() {
    panels[kLightPanel] = hdi::core::Panel("Kynetra Lighting", Size{panelWidth, 220.0}, nullptr,
                                           false, threeResolutions(19060, 19065));
    panels[kLightPanel].setStateCallback(
        hdi::core::__Callback<Plugin>(this, &Plugin::refreshPanels));
    projRegularSize = Size{panelWidth, 210.0};
    panels[kInfoPanel] = hdi::core::Panel("Kynetra Information", projRegularSize, nullptr, false,
                                          threeResolutions(19040, 19045));
    panels[kInfoPanel].setStateCallback(
        hdi::core::__Callback<Plugin>(this, &Plugin::refreshPanels));
}

// Flyouts of the Projection, Transformations, Auxiliary Projection, Information, Lighting and
// Draw Settings panels, in that order; the Extrude panel has none.
void Plugin::buildFlyouts() {
    constexpr std::array<PanelIndex, 6> kOwners{kProjPanel, kXformPanel, kAuxPanel,
                                                kInfoPanel, kLightPanel, kDrawPanel};
    for (std::size_t i = 0; i < kOwners.size(); ++i) {
        flyouts[i] = hdi::core::Flyout();
        panels[kOwners[i]].setFlyout(flyouts[i]);
    }
}

void Plugin::buildSetupDialog() {
    setupDialog = hdi::core::FloatingDialog("Kynetra setup", Size{400.0, 500.0});
}

} // namespace kyn
