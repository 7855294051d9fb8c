#include "shell/about.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "shell/toolbox_position.h"

#include "kit/callback.h"
#include "kit/plugin.h"

namespace kyn {

namespace {

// The first-run setup window closes itself after this long.
constexpr double kSetupCloseDelaySeconds = 180.0;

} // namespace

// Builds every window once, in a fixed order: the panels' groups and the menus that show them
// rely on it. Nothing here reads the document; refreshPanels fills the panels afterwards.
void Plugin::postStartup() {
    if (prefs) {
        prefs->postStartup();
    }
    if (about) {
        about->build();
    }
    // A remembered toolbox group lasts from one start-up to the next post-start-up only.
    resetToolboxPosition();
    if (prefs) {
        for (hdi::core::Tool& tool : tools) {
            tool.setOptionsDialog(prefs->prefsDialog);
        }
    }

    buildProjectionPanel();
    buildDrawSettingsPanel();
    buildExtrudePanel();
    buildNamePrompt();
    buildUtilityDialogs();
    buildNumericDialogs();
    buildCadtoolsAndPrimitiveDialogs();
    buildTransformationsPanel();
    buildAuxProjectionPanel();
    buildLightingAndInformationPanels();
    buildFlyouts();

    lastCaptionClickTime = hdi::core::Time::current(true);

    if (prefs && prefs->newPrefsFile) {
        buildSetupDialog();
        setupDialog.show();
        hdi::core::Dispatcher* dispatcher = kitPlugin->dispatcher();
        setupCloseCallbackId = dispatcher->scheduleCallback(
            hdi::core::__Callback<Plugin>(this, &Plugin::setupDialogClose),
            kSetupCloseDelaySeconds);
    }

    panelsBuilt = true;
    setProjectionPanelLayout(gGlobals.compactProjPanel);
}

void Plugin::setupDialogClose() {
    setupCloseCallbackId = 0;
    if (setupDialog.isVisible()) {
        setupDialog.hide();
        if (about) {
            about->showHelpPage(qv::About::kGettingStartedAddress);
        }
    }
    panels[kProjPanel].show();
}

void Plugin::useSimpleProjectionPanelClick() {
    setProjectionPanelLayout(true);
}

void Plugin::doNothing() {}

} // namespace kyn
