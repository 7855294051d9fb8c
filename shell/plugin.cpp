/*
 * Creates the single kyn::Plugin, registers its four life-cycle callbacks with the kit, and tears
 * it down again. The constructor sets up the cursor table and the product name, resets gGlobals,
 * shows the host-version notice once, and creates the About and preferences objects that
 * qv::gAbout and qv::gPrefs point to. preShutdown destroys the panels and dialogs and stores the
 * preferences from gGlobals. shutdown removes the menus and clears the global pointers before
 * deleting their objects. It then releases the host suites, removes the dispatcher hooks and
 * destroys the tools and menus.
 */
#include "shell/plugin.h"

#include "shell/about.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/prefs.h"

#include "kit/callback.h"
#include "kit/dispatcher.h"

#include <new>

namespace kyn {

Plugin* gPlugin = nullptr;

namespace {

// Built-in cursor codes of the kit.
constexpr std::int32_t kBuiltinCrosshair = 20;
constexpr std::int32_t kBuiltinArrow = 230;
constexpr std::int32_t kBuiltinResizeDiagonal = 440;
constexpr std::int32_t kBuiltinResizeAntiDiagonal = 420;
constexpr std::int32_t kBuiltinResizeVertical = 450;
constexpr std::int32_t kBuiltinResizeHorizontal = 430;
constexpr std::int32_t kBuiltinMove = 140;
constexpr std::int32_t kBuiltinCopyMove = 150;
constexpr std::int32_t kBuiltinEyedropper = 190;
constexpr std::int32_t kBuiltinClosedHand = 210;
constexpr std::int32_t kBuiltinOpenHand = 220;
// Hot spot of the three image cursors, in cursor pixels.
constexpr std::int32_t kCursorHotSpotX = 10;
constexpr std::int32_t kCursorHotSpotY = 9;

// Raw host messages, removed at shut-down in this order: plug-in group notify-edits, plug-in
// group update, Do Action, Transform Again, the scripted projection.
constexpr std::array<std::int32_t, 4> kMessageCodes{390, 400, 10, 800};

} // namespace

bool createPlugin(hdi::core::Plugin* kitPlugin) {
    // Refuses a null kit plugin, and refuses a second creation while gPlugin is set.
    if (kitPlugin == nullptr || gPlugin != nullptr) {
        return false;
    }
    Plugin* plugin = new (std::nothrow) Plugin(kitPlugin);
    if (plugin == nullptr) {
        // The kit then reports the load as failed and never runs a life-cycle callback.
        return false;
    }
    // gPlugin is set before the callbacks are registered, and each callback is bound to this
    // object's pointer.
    gPlugin = plugin;
    kitPlugin->setStartupCallback(hdi::core::__Callback<Plugin>(plugin, &Plugin::startup));
    kitPlugin->setPostStartupCallback(hdi::core::__Callback<Plugin>(plugin, &Plugin::postStartup));
    kitPlugin->setPreShutdownCallback(hdi::core::__Callback<Plugin>(plugin, &Plugin::preShutdown));
    kitPlugin->setShutdownCallback(hdi::core::__Callback<Plugin>(plugin, &Plugin::shutdown));
    return true;
}

void destroyPlugin() {
    // A second call finds gPlugin null and does nothing.
    if (gPlugin != nullptr) {
        delete gPlugin;
        gPlugin = nullptr;
    }
}

Plugin::Plugin(hdi::core::Plugin* kit)
    : kitPlugin(kit) {
    cursors[kCursorCrosshair] = hdi::core::Cursor(kBuiltinCrosshair);
    cursors[kCursorArrow] = hdi::core::Cursor(kBuiltinArrow);
    // The after-click cursor uses the same built-in arrow as kCursorArrow.
    cursors[kCursorArrowAfterClick] = hdi::core::Cursor(kBuiltinArrow);
    cursors[kCursorResizeDiagonal] = hdi::core::Cursor(kBuiltinResizeDiagonal);
    cursors[kCursorResizeAntiDiag] = hdi::core::Cursor(kBuiltinResizeAntiDiagonal);
    cursors[kCursorResizeVertical] = hdi::core::Cursor(kBuiltinResizeVertical);
    cursors[kCursorResizeHorizontal] = hdi::core::Cursor(kBuiltinResizeHorizontal);
    cursors[kCursorMove] = hdi::core::Cursor(kBuiltinMove);
    cursors[kCursorCopyMove] = hdi::core::Cursor(kBuiltinCopyMove);
    cursors[kCursorEyedropper] = hdi::core::Cursor(kBuiltinEyedropper);
    cursors[kCursorClosedHand] = hdi::core::Cursor(kBuiltinClosedHand);
    cursors[kCursorOpenHand] = hdi::core::Cursor(kBuiltinOpenHand);

    kitPlugin->setName(kProductName);

    // Replaces every field with a freshly constructed object, whose constructor makes
    // currentProjection isometric.
    gGlobals = qvGlobals();
    gGlobals.checkHostVersion(kProductName);

    // Either allocation may fail and leave its pointer null, in which case its global stays null
    // too. The two objects are linked only when both exist.
    about.reset(new (std::nothrow) qv::About());
    prefs.reset(new (std::nothrow) qv::qvPrefs());
    qv::gAbout = about.get();
    qv::gPrefs = prefs.get();
    if (about && prefs) {
        about->prefs = prefs.get();
    }

    // These cursors are built from three codes each plus the shared hot spot (10, 9), unlike the
    // single-code built-in cursors above.
    cursors[kCursIso] = hdi::core::Cursor(16004, 16006, 16005, kCursorHotSpotX, kCursorHotSpotY);
    cursors[kCursIsoHit] = hdi::core::Cursor(16008, 16010, 16009, kCursorHotSpotX, kCursorHotSpotY);
    cursors[kCursIsoHit2] =
        hdi::core::Cursor(16012, 16014, 16013, kCursorHotSpotX, kCursorHotSpotY);
}

Plugin::~Plugin() {
    // Shut-down normally released these already; the globals must never outlive their objects.
    if (qv::gAbout == about.get()) {
        qv::gAbout = nullptr;
    }
    if (qv::gPrefs == prefs.get()) {
        qv::gPrefs = nullptr;
    }
}

void Plugin::preShutdown() {
    // The setup window's one-shot must not run against a destroyed window.
    if (setupCloseCallbackId != 0) {
        kitPlugin->dispatcher()->cancelScheduledCallback(setupCloseCallbackId);
        setupCloseCallbackId = 0;
    }
    panelsBuilt = false;
    if (about) {
        about->helpPanel.destroy();
        about->aboutDialog.destroy();
    }
    if (prefs) {
        prefs->shutdown();
        // Preferences are stored from gGlobals here, after prefs->shutdown has run.
        prefs->storeFromGlobals();
    }
    for (hdi::core::Panel& panel : panels) {
        panel.destroy();
    }
    for (hdi::core::ModalDialog& dialog : dialogs) {
        dialog.destroy();
    }
    cadToolsDialog.destroy();
    // The setup dialog is destroyed only when one exists.
    if (!setupDialog.isEmpty()) {
        setupDialog.destroy();
    }
}

void Plugin::shutdown() {
    if (about) {
        about->aboutMenuGroup.destroy();
        about->aboutMenuItem.destroy();
    }
    if (prefs) {
        prefs->removeMenu();
        // Its one-shots must not run against the deleted object.
        prefs->cancelPendingCallbacks();
    }
    // These are cleared before the objects are deleted, so nothing can reach the objects through
    // the globals afterwards.
    qv::gAbout = nullptr;
    qv::gPrefs = nullptr;
    about.reset();
    prefs.reset();

    releaseHostSuites();

    hdi::core::Dispatcher* dispatcher = kitPlugin->dispatcher();
    dispatcher->removeAnnotator(annotator);
    // Removes each message callback listed in kMessageCodes, in array order.
    for (const std::int32_t code : kMessageCodes) {
        dispatcher->removeMessageCallback(code);
    }
    for (const hdi::core::Notifier& notifier : notifiers) {
        dispatcher->removeNotifier(notifier);
    }

    annotator.destroy();
    for (hdi::core::Tool& tool : tools) {
        tool.destroy();
    }
    for (hdi::core::MenuItem& item : menuItems) {
        item.destroy();
    }
    for (hdi::core::MenuGroup& group : menuGroups) {
        group.destroy();
    }

    // The view zones are the only part of gGlobals cleared here.
    gGlobals.viewZones.clear();
}

} // namespace kyn
