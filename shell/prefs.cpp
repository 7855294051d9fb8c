/*
 * Loads, holds and saves the plug-in's preferences and its update-check schedule.
 * qvBasePrefs::startup sets defaults, schedules delayed callbacks for the automatic update check
 * and for queued messages, then finds or creates the product folder and preferences file under
 * local app data, opens the store, reads it and saves it back. qvPrefs builds on that: its
 * readPrefs creates every product key with a default and copies the values into gGlobals, holding
 * some to a range. storeFromGlobals copies gGlobals back into the store items, writes document
 * data and saves. Messages raised before showQueuedMessages runs wait in messageQueue and are
 * shown afterwards.
 */
#include "shell/prefs.h"

#include "panels/info_panel_mode.h"
#include "projection/path_geometry.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/preference_keys.h"
#include "solids/fill_mode.h"

#include "kit/alerts.h"
#include "kit/date.h"
#include "kit/dispatcher.h"
#include "kit/host_app.h"
#include "kit/menu.h"
#include "kit/paths.h"
#include "kit/plugin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace qv {

// Starts null; code that reads it must not assume it points at a qvPrefs.
qvPrefs* gPrefs = nullptr;

namespace {

using hdi::core::Date;

// Both Date::format and Date::parse use this format, so readPrefs can parse the due date a save
// wrote. A change makes dates already stored unreadable, and readPrefs then makes the check due
// today.
constexpr std::string_view kDateFormat = "Y-m-d";
// addPrefsMenu compares group names with this exact text to find an existing group, and gives it
// to the group it creates when none matches.
constexpr std::string_view kPluginsMenuGroupName = "Brevond Plugins";
// Permission bits passed to createDirectory when startup has to make the product folder.
constexpr unsigned kFolderMode = 0777;

constexpr std::string_view kFolderCreateError =
    "Kynetra: There was an error creating the preferences directory. Please report this as a bug.";
constexpr std::string_view kFolderVerifyError =
    "Kynetra: There was an error verifying the preferences location. Please report this as a bug.";
constexpr std::string_view kFileLoadError =
    "Kynetra: There was an error loading the preferences file. Please report this as a bug.";
constexpr std::string_view kWelcome = "Welcome to Kynetra! \n\nPlease note that the plugin's "
                                      "About Box has buttons for online documentation and support.";
// keepUnreadableFile follows this with the quoted name of the copy, a blank line and the store's
// read error.
constexpr std::string_view kUnreadableKept =
    "Kynetra: The preferences file could not be read, so the default preferences are in use. "
    "The unreadable file was kept beside the new one as ";
// keepUnreadableFile follows this with a blank line and the store's read error.
constexpr std::string_view kUnreadableLeft =
    "Kynetra: The preferences file could not be read, so the default preferences are in use "
    "for this session. The file was left as it is and nothing will be saved over it.";

// Serves as the value created for a missing key, and its int form comes from kyn::toInt.
constexpr kyn::FillMode kDefaultExtrudeFillMode = kyn::FillMode::ObjectColor;
// Serves both as the value created for a missing key and as the fallback readPrefs uses for a
// stored mode the panel does not know.
constexpr kyn::InfoPanelMode kDefaultInfoPanelMode = kyn::InfoPanelMode::Auto;

// The built-in projection presets: x and z axis angles on the page, and the menu text.
struct ProjectionPreset {
    std::string_view x;
    std::string_view z;
    std::string_view name;
};
// builtinProjectionMenuText joins these into entries of the form "x/z|name". The angles stay text
// so they are appended exactly as written, e.g. "39.211/11.54|Off axis right".
constexpr std::array<ProjectionPreset, 8> kBuiltinPresets{{
    {"30", "30", "Isometric (30\u00B0/30\u00B0)"},
    {"15", "15", "Dimetric (15\u00B0/15\u00B0)"},
    {"15", "45", "Dimetric (15\u00B0/45\u00B0)"},
    {"25", "35", "Trimetric (25\u00B0/35\u00B0)"},
    {"39.211", "11.54", "Off axis right"},
    {"11.54", "39.211", "Off axis left"},
    {"16.1021", "40.8934", "Tilt-turn 30/30"},
    {"-30", "-30", "Isometric below (-30\u00B0/-30\u00B0)"},
}};

// Not constexpr: a key that reaches it stops the compilation of the key helpers below.
void keyMissingFromPreferenceTable() {}

// A key of the preferences table with its kind, checked while compiling: readPrefs creates
// only keys that the table holds, each with the kind the table gives it.
consteval const char* tableKey(std::string_view key, PreferenceKind kind) {
    // Runs only at compile time, because tableKey is consteval and each call site passes a
    // literal.
    for (const PreferenceKey& entry : kPreferenceKeys) {
        if (entry.key == key && entry.kind == kind) {
            // The table's entries come from string literals, so this pointer reaches a
            // NUL-terminated key that lasts for the whole program.
            return entry.key.data();
        }
    }
    // A call to a non-constexpr function cannot be evaluated in a consteval function, so a key
    // that is missing, or present with another kind, fails to compile instead of returning null.
    keyMissingFromPreferenceTable();
    return nullptr;
}

// Each wrapper fixes the kind, so asking for "snapDist" as a Bool, say, stops the build.
consteval const char* boolKey(std::string_view key) {
    return tableKey(key, PreferenceKind::Bool);
}
consteval const char* numberKey(std::string_view key) {
    return tableKey(key, PreferenceKind::Number);
}
consteval const char* textKey(std::string_view key) {
    return tableKey(key, PreferenceKind::Text);
}

// True while the host reports at least one open document; storeFromGlobals uses it to decide
// whether the document's settings stand in for the global ones.
bool documentOpen() {
    return hdi::core::app->documentCount() > 0;
}

} // namespace

double usableScaleRatio(double ratio) {
    return std::isfinite(ratio) && ratio != 0.0 && std::isfinite(1.0 / ratio) ? ratio : 1.0;
}

// Entries are separated by tabs with none before the first or after the last, e.g.
// "30/30|Isometric (30°/30°)\t15/15|Dimetric (15°/15°)…".
std::string builtinProjectionMenuText() {
    std::string text;
    for (const ProjectionPreset& preset : kBuiltinPresets) {
        if (!text.empty()) {
            text += '\t';
        }
        text.append(preset.x).append("/").append(preset.z).append("|").append(preset.name);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// qvBasePrefs

qvBasePrefs::qvBasePrefs() = default;
qvBasePrefs::~qvBasePrefs() = default;

// Gives usable values before any file is read, so a start that never reaches readPrefs still has a
// frequency, today's date as the due date and a due check. It also reopens the one-shot message
// and auto-check gates.
void qvBasePrefs::setDefaults() {
    vCheckFreq = kDefaultCheckFrequency;
    vCheckDue = Date::current().format(kDateFormat);
    vCheckIsDue = true;
    messagesShown = false;
    autoCheckDone = false;
}

void qvBasePrefs::startup() {
    setDefaults();
    // The ids are kept in pendingCallbackIds so cancelPendingCallbacks can withdraw both callbacks
    // if they have not yet fired.
    scheduleCallback(hdi::core::__Callback<qvBasePrefs>(this, &qvBasePrefs::autoUpdateCheck),
                     kAutoUpdateCheckDelay);
    scheduleCallback(hdi::core::__Callback<qvBasePrefs>(this, &qvBasePrefs::showQueuedMessages),
                     kShowMessagesDelay);

    // Reset before the path search, so every early return below leaves the store marked as having
    // no known file.
    newPrefsFile = false;
    prefsFileKnown = false;
    prefsPath = hdi::core::localAppDataPath(kMakerFolder, true);
    // Without the maker folder startup stops here, and no file is opened, read or saved.
    if (!hdi::core::pathExists(prefsPath)) {
        return;
    }

    prefsPath += kProductFolder;
    // A failed create raises its own alert, and the check that follows then raises the verify
    // alert too before returning.
    if (!hdi::core::pathExists(prefsPath) && !hdi::core::createDirectory(prefsPath, kFolderMode)) {
        hdi::core::alerts::message(kFolderCreateError);
    }
    if (!hdi::core::pathExists(prefsPath)) {
        hdi::core::alerts::message(kFolderVerifyError);
        return;
    }

    prefsPath += kPrefsFileName;
    // Taken before open, so the welcome depends on whether the file existed before this start.
    newPrefsFile = !hdi::core::pathExists(prefsPath);
    // When open fails prefsFileKnown stays false and startup stops before reading or saving.
    if (!hdi::core::Preferences::open(prefsPath, prefs)) {
        hdi::core::alerts::message(kFileLoadError);
        return;
    }
    prefsFileKnown = true;
    // The copy has to be made before savePrefs below, which writes the default values to the same
    // path.
    if (prefs.fileWasUnreadable()) {
        keepUnreadableFile();
    }

    if (newPrefsFile) {
        // Only queued: it appears when showQueuedMessages runs after its delay.
        welcome();
    }
    // readPrefs creates any missing key with its default, and the save then writes those keys to
    // the file.
    readPrefs();
    savePrefs();
}

// Copies the unreadable file to a free name beside it and queues a message giving that name and
// the read error.
void qvBasePrefs::keepUnreadableFile() {
    const std::string reason = prefs.readError();
    // A copy kept from an earlier start stays: this one takes the first free name.
    std::string copy = prefsPath + std::string(kUnreadableCopySuffix);
    // Tries prefsPath plus the suffix, then " 2", " 3" and so on before the suffix. With the first
    // two names taken, the copy gets " 3".
    for (int n = 2; hdi::core::pathExists(copy); ++n) {
        copy = prefsPath + " " + std::to_string(n) + std::string(kUnreadableCopySuffix);
    }
    if (hdi::core::copyFile(prefsPath, copy)) {
        // Only the part after the last slash or backslash goes into the message, so the user sees
        // a file name and not a full path.
        const std::size_t slash = copy.find_last_of("/\\");
        const std::string copyName = slash == std::string::npos ? copy : copy.substr(slash + 1);
        queueMessage(std::string(kUnreadableKept) + "\"" + copyName + "\".\n\n" + reason);
        return;
    }
    // Without a copy the file is the only trace of the user's settings: never save over it.
    prefsFileKnown = false;
    queueMessage(std::string(kUnreadableLeft) + "\n\n" + reason);
}

void qvBasePrefs::postStartup() {
    buildUpdateDialog();
}

// Saves before destroying the dialog.
void qvBasePrefs::shutdown() {
    savePrefs();
    updateDialog.destroy();
}

void qvBasePrefs::removeMenu() {
    if (!prefsMenuItem.isEmpty()) {
        prefsMenuItem.destroy();
    }
}

// Each getOrCreate call reads the key into its store item, creating it with the given default when
// the file lacks it.
void qvBasePrefs::readPrefs() {
    const Date today = Date::current();
    prefs.getOrCreateString(textKey("vCheckDue"), today.format(kDateFormat), vCheckDuePref);
    prefs.getOrCreateNumber(numberKey("vCheckFreq"), kDefaultCheckFrequency, vCheckFreqPref);
    prefs.getOrCreateBool(boolKey("autoVCheck"), true, autoVCheckPref);

    vCheckDue = vCheckDuePref.stringValue();
    // Held to its range before rounding, so that no stored number overflows the whole number.
    const double frequency = vCheckFreqPref.floatValue();
    vCheckFreq = static_cast<std::int32_t>(
        std::round(std::clamp(frequency, static_cast<double>(kMinCheckFrequency),
                              static_cast<double>(kMaxCheckFrequency))));
    autoVCheck = autoVCheckPref.boolValue();

    std::optional<Date> due = Date::parse(vCheckDue, kDateFormat);
    if (!due) {
        // A date that cannot be read makes the check due today; the next save writes that.
        due = today;
        vCheckDue = today.format(kDateFormat);
    }
    // The check is due on the due date itself and on every day after it.
    vCheckIsDue = today >= *due;
}

// Only fills the store items from the members; nothing is written to disk here.
void qvBasePrefs::copyUpdateCheckItems() {
    vCheckDuePref.setStringValue(vCheckDue);
    vCheckFreqPref.setIntValue(vCheckFreq);
    autoVCheckPref.setBoolValue(autoVCheck);
}

void qvBasePrefs::writePrefs() {
    copyUpdateCheckItems();
    if (hasPrefsFile()) {
        prefs.save(prefsPath);
    }
}

// Re-reads the file into the store.
void qvBasePrefs::reloadPrefs() {
    if (hasPrefsFile()) {
        prefs.reload(prefsPath);
    }
}

void qvBasePrefs::savePrefs() {
    writePrefs();
}

void qvBasePrefs::addPrefsMenu(std::string text) {
    const std::size_t count = hdi::core::app->menuGroupCount();
    // The search stops at the first group with the matching name.
    for (std::size_t i = 0; i < count && pluginsMenuGroup.isEmpty(); ++i) {
        hdi::core::MenuGroup group = hdi::core::app->menuGroupAtIndex(i);
        if (!group.isEmpty() && group.name() == kPluginsMenuGroupName) {
            pluginsMenuGroup = group;
        }
    }
    if (pluginsMenuGroup.isEmpty()) {
        // With no matching group, a new one is made inside the host's built-in Preferences group.
        pluginsMenuGroup = hdi::core::MenuGroup(hdi::core::BuiltinMenuGroup::Preferences,
                                                kPluginsMenuGroupName, true, false, false, false);
    }
    // The product class binds the item to its dialog; until then choosing it does nothing.
    prefsMenuItem = hdi::core::MenuItem(pluginsMenuGroup, text + "...",
                                        hdi::core::__Callback<qvBasePrefs>(this, nullptr));
}

void qvBasePrefs::welcome() {
    queueMessage(std::string(kWelcome));
}

// Every message is kept; once showQueuedMessages has run, a new one is also shown at once.
void qvBasePrefs::queueMessage(std::string text) {
    messageQueue.push_back(std::move(text));
    if (messagesShown) {
        hdi::core::alerts::message(messageQueue.back());
    }
}

// Shows every waiting message in the order queued, then lets queueMessage show later ones at once.
void qvBasePrefs::showQueuedMessages() {
    for (const std::string& text : messageQueue) {
        hdi::core::alerts::message(text);
    }
    messagesShown = true;
}

// Runs its check at most once after each setDefaults, and only when automatic checks are on and
// the due date has come.
void qvBasePrefs::autoUpdateCheck() {
    if (autoCheckDone) {
        return;
    }
    autoCheckDone = true;
    if (autoVCheck && vCheckIsDue) {
        checkForUpdate(false);
    }
}

// Returns 0 when there is no plug-in instance or the dispatcher refuses; only nonzero ids are kept
// for cancelling.
std::uint64_t qvBasePrefs::scheduleCallback(const hdi::core::Callback& callback,
                                            double delaySeconds) {
    hdi::core::Plugin* plugin = hdi::core::Plugin::instance();
    if (plugin == nullptr) {
        return 0;
    }
    const std::uint64_t id = plugin->dispatcher()->scheduleCallback(callback, delaySeconds);
    if (id != 0) {
        pendingCallbackIds.push_back(id);
    }
    return id;
}

void qvBasePrefs::cancelPendingCallbacks() {
    if (hdi::core::Plugin* plugin = hdi::core::Plugin::instance()) {
        for (const std::uint64_t id : pendingCallbackIds) {
            plugin->dispatcher()->cancelScheduledCallback(id);
        }
    }
    // Cleared even without a plug-in instance, so an id is never cancelled twice.
    pendingCallbackIds.clear();
}

// ---------------------------------------------------------------------------------------------
// qvPrefs

void qvPrefs::startup() {
    // The base start opens the file and adds nothing to the menu; the item is then made and bound
    // to the dialog before the file is reloaded and read again.
    qvBasePrefs::startup();
    addPrefsMenu(std::string(kProductName));
    // Replaces the empty callback addPrefsMenu gave the item, so choosing it opens the preferences
    // dialog.
    prefsMenuItem.setCallback(hdi::core::__Callback<qvPrefs>(this, &qvPrefs::showPrefsDialog));
    reloadPrefs();
    readPrefs();
}

void qvPrefs::postStartup() {
    qvBasePrefs::postStartup();
    // Built after the base builds the update dialog.
    buildPrefsDialog();
}

void qvPrefs::shutdown() {
    qvBasePrefs::shutdown();
    prefsDialog.destroy();
}

// Empty: nothing is destroyed here, not even the base's menu item.
void qvPrefs::removeMenu() {}

// Reads the base's update-check items first, then the product keys, then copies the product values
// into gGlobals.
void qvPrefs::readPrefs() {
    qvBasePrefs::readPrefs();

    prefs.getOrCreateBool(boolKey("useHelpText"), true, useHelpText);
    prefs.getOrCreateBool(boolKey("useHelpTextPanel"), false, useHelpTextPanel);
    prefs.getOrCreateNumber(numberKey("snapDist"), 3.0, snapDist);
    prefs.getOrCreateNumber(numberKey("stepDist"), 0.1, stepDist);
    prefs.getOrCreateBool(boolKey("useDraggingHotKeys"), true, useDraggingHotKeys);
    prefs.getOrCreateBool(boolKey("useRefPts"), true, useRefPts);
    prefs.getOrCreateBool(boolKey("rotateEllipses"), true, rotateEllipses);
    prefs.getOrCreateBool(boolKey("copyArt"), false, copyArt);
    prefs.getOrCreateBool(boolKey("compactProjPanel"), false, compactProjPanel);
    prefs.getOrCreateBool(boolKey("useXhairCursor"), false, useXhairCursor);
    prefs.getOrCreateString(textKey("projectionMenuData"), "", projectionMenuData);
    prefs.getOrCreateBool(boolKey("useMetricStrokes"), false, useMetricStrokes);
    prefs.getOrCreateBool(boolKey("stylizeProjection"), false, stylizeProjection);
    prefs.getOrCreateNumber(numberKey("infoPanelMode"), kyn::toInt(kDefaultInfoPanelMode),
                            infoPanelMode);
    prefs.getOrCreateBool(boolKey("showLightOptions"), true, showLightOptions);
    prefs.getOrCreateBool(boolKey("useCADtoolsKyn"), false, useCADtoolsKyn);
    prefs.getOrCreateBool(boolKey("useCADtoolsScale"), false, useCADtoolsScale);
    prefs.getOrCreateBool(boolKey("useClockwiseTurn"), false, useClockwiseTurn);
    prefs.getOrCreateBool(boolKey("useDocDrawSettings"), true, useDocDrawSettings);
    prefs.getOrCreateBool(boolKey("useDocLightSettings"), true, useDocLightSettings);
    prefs.getOrCreateString(textKey("scaleUnits"), "", scaleUnits);
    prefs.getOrCreateNumber(numberKey("scaleRatio"), 1.0, scaleRatio);
    prefs.getOrCreateNumber(numberKey("lightTilt"), 20.0, lightTilt);
    prefs.getOrCreateNumber(numberKey("lightTurn"), -30.0, lightTurn);
    prefs.getOrCreateNumber(numberKey("lightIntensity"), 0.9, lightIntensity);
    prefs.getOrCreateNumber(numberKey("ambientIntensity"), 0.75, ambientIntensity);
    prefs.getOrCreateNumber(numberKey("backLightIntensity"), 0.15, backLightIntensity);
    prefs.getOrCreateNumber(numberKey("extrudeFillMode"), kyn::toInt(kDefaultExtrudeFillMode),
                            extrudeFillMode);
    prefs.getOrCreateBool(boolKey("extrudeBackFaces"), false, extrudeBackFaces);
    prefs.getOrCreateBool(boolKey("extrudeSeparateSegments"), false, extrudeSeparateSegments);
    prefs.getOrCreateNumber(numberKey("defaultWt"), 0.5, defaultWt);
    prefs.getOrCreateBool(boolKey("extrudeApplyWt"), false, extrudeApplyWt);
    prefs.getOrCreateNumber(numberKey("extrudeOutlineWt"), 0.75, extrudeOutlineWt);
    prefs.getOrCreateNumber(numberKey("extrudeDetailWt"), 0.25, extrudeDetailWt);
    prefs.getOrCreateBool(boolKey("useVariedWidth"), true, useVariedWidth);
    prefs.getOrCreateBool(boolKey("autoConcatLines"), true, autoConcatLines);

    qvGlobals& g = gGlobals;
    g.useCADtoolsKyn = useCADtoolsKyn.boolValue();
    g.useCADtoolsScale = useCADtoolsScale.boolValue();
    // The clockwise turn entry lasts for one session only.
    g.useClockwiseTurn = false;
    g.scaleUnits = scaleUnits.stringValue();
    if (g.scaleUnits.empty()) {
        // Empty stored units show as "x".
        g.scaleUnits = "x";
    }
    g.scaleRatio = usableScaleRatio(scaleRatio.floatValue());
    // A ratio of 4 gives scaleFactor 0.25; while useCADtoolsScale is on scaleFactor is left as it
    // was.
    if (!g.useCADtoolsScale) {
        g.scaleFactor = 1.0 / g.scaleRatio;
    }
    g.useDraggingHotKeys = useDraggingHotKeys.boolValue();
    g.useRefPts = useRefPts.boolValue();
    g.rotateEllipses = rotateEllipses.boolValue();
    g.copyArt = copyArt.boolValue();
    g.compactProjPanel = compactProjPanel.boolValue();
    g.useHelpText = useHelpText.boolValue();
    g.useHelpTextPanel = useHelpTextPanel.boolValue();
    // A negative stored snap distance becomes 0.
    g.snapDist = std::max(snapDist.floatValue(), 0.0);
    g.stepDist = kyn::clampStepDist(stepDist.floatValue());
    g.autoConcatLines = autoConcatLines.boolValue();
    g.useXhairCursor = useXhairCursor.boolValue();
    projectionMenuText = projectionMenuData.stringValue();
    // Empty stored menu data falls back to the built-in presets.
    if (projectionMenuText.empty()) {
        projectionMenuText = builtinProjectionMenuText();
    }
    g.useMetricStrokes = useMetricStrokes.boolValue();
    g.stylizeProjection = stylizeProjection.boolValue();
    g.showLightOptions = showLightOptions.boolValue();
    // A mode the panel does not know shows as Auto, the mode the panel starts in.
    g.infoPanelMode = kyn::toInt(
        kyn::infoPanelModeFromInt(infoPanelMode.intValue()).value_or(kDefaultInfoPanelMode));

    g.loadHelpColor();

    g.lightTilt = lightTilt.floatValue();
    g.lightTurn = lightTurn.floatValue();
    g.lightIntensity = lightIntensity.floatValue();
    g.ambientIntensity = ambientIntensity.floatValue();
    g.backLightIntensity = backLightIntensity.floatValue();

    // A fill mode out of range is held to the nearest one.
    g.extrudeFillMode = std::clamp(extrudeFillMode.intValue(), kyn::toInt(kyn::FillMode::None),
                                   kyn::toInt(kyn::FillMode::ShadedObjectColor));
    g.extrudeApplyWt = extrudeApplyWt.boolValue();
    g.extrudeOutlineWt = extrudeOutlineWt.floatValue();
    g.extrudeDetailWt = extrudeDetailWt.floatValue();
    g.useVariedWidth = useVariedWidth.boolValue();
    g.extrudeBackFaces = extrudeBackFaces.boolValue();
    g.extrudeSeparateSegments = extrudeSeparateSegments.boolValue();
    g.defaultWt = defaultWt.floatValue();
}

// Copies gGlobals back into the store items, writes document data, saves, and refreshes the dialog
// to match.
void qvPrefs::storeFromGlobals() {
    const qvGlobals& g = gGlobals;
    copyUpdateCheckItems();

    useDraggingHotKeys.setBoolValue(g.useDraggingHotKeys);
    useRefPts.setBoolValue(g.useRefPts);
    rotateEllipses.setBoolValue(g.rotateEllipses);
    copyArt.setBoolValue(g.copyArt);
    useCADtoolsKyn.setBoolValue(g.useCADtoolsKyn);
    useCADtoolsScale.setBoolValue(g.useCADtoolsScale);
    // Stored although readPrefs ignores it when reading.
    useClockwiseTurn.setBoolValue(g.useClockwiseTurn);
    scaleUnits.setStringValue(g.scaleUnits);
    scaleRatio.setFloatValue(g.scaleRatio);
    useHelpText.setBoolValue(g.useHelpText);
    useHelpTextPanel.setBoolValue(g.useHelpTextPanel);
    snapDist.setFloatValue(g.snapDist);
    stepDist.setFloatValue(g.stepDist);
    autoConcatLines.setBoolValue(g.autoConcatLines);
    compactProjPanel.setBoolValue(g.compactProjPanel);
    // Once the built-in text has stood in for empty data, this stores it, so later reads get it
    // from the file.
    projectionMenuData.setStringValue(projectionMenuText);
    useXhairCursor.setBoolValue(g.useXhairCursor);
    useMetricStrokes.setBoolValue(g.useMetricStrokes);
    stylizeProjection.setBoolValue(g.stylizeProjection);
    showLightOptions.setBoolValue(g.showLightOptions);
    infoPanelMode.setIntValue(g.infoPanelMode);

    // While a document keeps its own light or draw settings, the file keeps the global ones.
    if (!(g.useDocLightSettings && documentOpen())) {
        lightTilt.setFloatValue(g.lightTilt);
        lightTurn.setFloatValue(g.lightTurn);
        lightIntensity.setFloatValue(g.lightIntensity);
        ambientIntensity.setFloatValue(g.ambientIntensity);
        backLightIntensity.setFloatValue(g.backLightIntensity);
    }
    if (!(g.useDocDrawSettings && documentOpen())) {
        extrudeFillMode.setIntValue(g.extrudeFillMode);
        extrudeApplyWt.setBoolValue(g.extrudeApplyWt);
        extrudeOutlineWt.setFloatValue(g.extrudeOutlineWt);
        extrudeDetailWt.setFloatValue(g.extrudeDetailWt);
        useVariedWidth.setBoolValue(g.useVariedWidth);
        extrudeBackFaces.setBoolValue(g.extrudeBackFaces);
        extrudeSeparateSegments.setBoolValue(g.extrudeSeparateSegments);
    }
    // Written whether or not a document keeps its own draw settings.
    defaultWt.setFloatValue(g.defaultWt);

    kyn::writeDocumentData();

    // One save covers the update-check items and the product items alike.
    if (hasPrefsFile()) {
        prefs.save(prefsPath);
    }
    // Runs after the save.
    refreshPrefsDialog();
}

} // namespace qv
