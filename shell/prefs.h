#pragma once

#include "kit/callback.h"
#include "kit/internet_get.h"
#include "kit/menu.h"
#include "kit/preferences.h"
#include "kit/window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Product name, maker folder and file of the preferences; the file lives at
/// <local application data>\Brevond\Kynetra 23\Preferences.
inline constexpr std::string_view kProductName = "Kynetra";
inline constexpr std::string_view kMakerFolder = "Brevond";
inline constexpr std::string_view kProductFolder = "\\Kynetra 23";
inline constexpr std::string_view kPrefsFileName = "\\Preferences";
/// Ending of the copy kept of a preferences file that could not be read.
inline constexpr std::string_view kUnreadableCopySuffix = ".bak";

/// Delays after start-up, in seconds, of the queued messages and the automatic update check.
inline constexpr double kShowMessagesDelay = 60.0;
inline constexpr double kAutoUpdateCheckDelay = 90.0;

/// Days between automatic update checks: the default and the range a stored value is held to.
inline constexpr std::int32_t kDefaultCheckFrequency = 30;
inline constexpr std::int32_t kMinCheckFrequency = 1;
inline constexpr std::int32_t kMaxCheckFrequency = 180;

/// The maker-wide preferences object: the plug-in's own preferences file (through the kit's
/// store), the three update-check settings, the queue of messages shown one minute after
/// start-up and the menu item of the preferences dialog. The product class adds its keys.
///
/// Saving and reloading need the full path of the file in prefsPath; while start-up has not
/// reached the file (a folder is missing), prefsPath names a folder and both are skipped.
/// Every one-shot it schedules is remembered until cancelPendingCallbacks, so that none can run
/// against a deleted object.
class qvBasePrefs {
public:
    qvBasePrefs();
    qvBasePrefs(const qvBasePrefs&) = delete;
    qvBasePrefs& operator=(const qvBasePrefs&) = delete;
    virtual ~qvBasePrefs();

    /// Update-check defaults: every 30 days, due today; nothing shown or checked yet.
    virtual void setDefaults();
    /// Schedules the delayed callbacks, finds or makes the preferences folder and file, reads
    /// every key and saves the file at once.
    virtual void startup();
    virtual void postStartup();
    /// Saves the preferences, then destroys the update dialog.
    virtual void shutdown();
    /// Removes the preferences menu item.
    virtual void removeMenu();
    /// Registers the three update-check keys and copies them into the members.
    virtual void readPrefs();
    /// Copies the update-check members into their items and saves the file.
    virtual void writePrefs();
    /// Reads the file again, replacing what the store holds.
    virtual void reloadPrefs();
    virtual void savePrefs();
    /// Queues the first-run welcome message.
    virtual void welcome();

    /// Puts "<text>..." into the maker's shared submenu "Brevond Plugins" under the host's
    /// Preferences menu, made here unless another of the maker's plug-ins made it already.
    void addPrefsMenu(std::string text);
    /// Queues a message for the display 60 seconds after start-up; after that display it is
    /// shown at once.
    void queueMessage(std::string text);
    /// Shows every queued message as an alert, in queue order, and marks the queue as shown.
    void showQueuedMessages();
    /// The automatic update check, run once 90 seconds after start-up.
    void autoUpdateCheck();

    /// Asks the maker's endpoint for the newest version; manual checks report every outcome.
    /// While a check is pending no second one starts; a manual call makes the pending one manual.
    void checkForUpdate(bool manual);
    /// The check request's callbacks: they take its reply or error text and release it.
    void checkRequestReplied();
    void checkRequestFailed();
    /// The endpoint's reply, as the request delivers it.
    void updateCheckReply(const std::string& reply);
    /// The request failed with errorText.
    void updateCheckFailed(const std::string& errorText);
    /// Holds the frequency to 1 to 180 days and sets the next date from today; saves.
    void setNextCheckDate();
    void afterUpdateDialog();
    void buildUpdateDialog();
    void autoCheckClicked();
    void notNowClicked();
    void getUpdateClicked();
    /// Lets digits and deletions into the frequency field and refuses every other input.
    void frequencyEdited();
    void frequencyCommitted();
    /// Asks for downloadURL, then opens it in the default browser, which downloads the file;
    /// what the request fetched is dropped, never run.
    void downloadUpdate();
    void downloadReply();
    void downloadFailed();

    /// Schedules a one-shot callback through the kit's dispatcher and keeps its id; 0 when
    /// nothing could be scheduled.
    std::uint64_t scheduleCallback(const hdi::core::Callback& callback, double delaySeconds);
    /// Withdraws every one-shot scheduled through scheduleCallback that has not run yet.
    void cancelPendingCallbacks();

    bool newPrefsFile = false;
    bool messagesShown = false;
    bool autoCheckDone = false;
    hdi::core::PreferenceString vCheckDuePref;
    hdi::core::PreferenceNumber vCheckFreqPref;
    hdi::core::PreferenceBool autoVCheckPref;
    hdi::core::Preferences prefs;
    std::string prefsPath;
    hdi::core::MenuGroup pluginsMenuGroup;
    hdi::core::MenuItem prefsMenuItem;
    std::int32_t vCheckFreq = kDefaultCheckFrequency;
    bool vCheckIsDue = false;
    bool autoVCheck = true;
    /// Date of the next automatic check, "Y-m-d".
    std::string vCheckDue;
    hdi::core::ModalDialog updateDialog;
    hdi::core::Label updateMessageLabel;
    hdi::core::Checkbox autoCheckBox;
    hdi::core::TextField freqField;
    std::string freqText;
    bool manualCheck = false;
    /// The check request in flight, if any; a second check is not started while it is.
    std::unique_ptr<hdi::core::InternetGET> pendingRequest;
    std::unique_ptr<hdi::core::InternetGET> downloadRequest;
    std::string downloadURL;
    std::string downloadFileName;
    std::vector<std::string> messageQueue;

protected:
    /// True once prefsPath names the preferences file itself.
    [[nodiscard]] bool hasPrefsFile() const noexcept { return prefsFileKnown; }
    /// Sets the three update-check items from their members, without saving.
    void copyUpdateCheckItems();

private:
    /// Takes the frequency from its field, then sets the next date and autoVCheck.
    void readFrequencyField();
    /// Shows the update dialog with message, then moves the next check date.
    void showUpdateDialog(const std::string& message);

    /// Keeps a copy of a file the store could not read and tells the user once.
    void keepUnreadableFile();

    std::vector<std::uint64_t> pendingCallbackIds;
    bool prefsFileKnown = false;
};

/// Kynetra's preferences object: one item per product key, the bridge between the file and
/// the mirrors in gGlobals, the projection preset list and the per-document preset lists.
class qvPrefs final : public qvBasePrefs {
public:
    /// The base start-up, the preferences menu item, then the file is read a second time.
    void startup() override;
    void postStartup() override;
    /// The base shut-down, then the preferences dialog is destroyed.
    void shutdown() override;
    /// Kynetra keeps its preferences item for the whole run: nothing to remove.
    void removeMenu() override;
    /// Registers every key and copies the stored values, held to their ranges, into gGlobals.
    void readPrefs() override;

    /// Copies gGlobals into the items and saves the file, then writes the current document's
    /// settings. Light and draw values stay out of the file while a document holds them.
    void storeFromGlobals();
    /// Brings the preferences dialog's widgets up to date with gGlobals.
    void refreshPrefsDialog();
    /// Shows the preferences dialog: the preferences menu item's handler.
    void showPrefsDialog();
    /// Builds the preferences dialog once, then fills it from gGlobals.
    void buildPrefsDialog();
    /// Writes stepDist into the curve tangent precision field.
    void refreshPrecisionField();
    /// OK: an unset ratio becomes 1, then the widgets go into gGlobals and everything is stored.
    void prefsOkPressed();
    /// Copies the widgets into gGlobals.
    void commitPrefsDialog();
    /// Takes a non-zero ratio from its field and sets the scale factor from it.
    void scaleRatioCommitted();
    /// Holds the precision field to 0.001 to 1, telling the user when it had to.
    void precisionCommitted();
    void scaleUnitsChosen();
    void cadToolsViewClicked();
    void cadToolsScaleClicked();
    void takeFocusOff();
    void colorWellChanged();

    hdi::core::PreferenceBool autoConcatLines;
    hdi::core::PreferenceBool useCADtoolsKyn;
    hdi::core::PreferenceBool useCADtoolsScale;
    hdi::core::PreferenceBool useRefPts;
    hdi::core::PreferenceBool rotateEllipses;
    hdi::core::PreferenceBool copyArt;
    hdi::core::PreferenceBool useHelpText;
    hdi::core::PreferenceBool useHelpTextPanel;
    hdi::core::PreferenceBool useClockwiseTurn;
    hdi::core::PreferenceBool compactProjPanel;
    hdi::core::PreferenceBool useXhairCursor;
    hdi::core::PreferenceBool extrudeApplyWt;
    hdi::core::PreferenceBool extrudeBackFaces;
    hdi::core::PreferenceBool extrudeSeparateSegments;
    hdi::core::PreferenceBool useVariedWidth;
    hdi::core::PreferenceBool useMetricStrokes;
    hdi::core::PreferenceBool showLightOptions;
    hdi::core::PreferenceBool stylizeProjection;
    hdi::core::PreferenceBool useDocDrawSettings;
    hdi::core::PreferenceBool useDocLightSettings;
    hdi::core::PreferenceBool useDraggingHotKeys;

    hdi::core::PreferenceString projectionMenuData;
    hdi::core::PreferenceString scaleUnits;

    hdi::core::PreferenceNumber extrudeFillMode;
    hdi::core::PreferenceNumber defaultWt;
    hdi::core::PreferenceNumber extrudeOutlineWt;
    hdi::core::PreferenceNumber extrudeDetailWt;
    hdi::core::PreferenceNumber stepDist;
    hdi::core::PreferenceNumber snapDist;
    hdi::core::PreferenceNumber infoPanelMode;
    hdi::core::PreferenceNumber scaleRatio;
    hdi::core::PreferenceNumber lightTilt;
    hdi::core::PreferenceNumber lightTurn;
    hdi::core::PreferenceNumber lightIntensity;
    hdi::core::PreferenceNumber ambientIntensity;
    hdi::core::PreferenceNumber backLightIntensity;

    hdi::core::ModalDialog prefsDialog;
    hdi::core::Checkbox useRefPtsBox;
    hdi::core::Checkbox rotateEllipsesBox;
    hdi::core::Checkbox copyArtBox;
    hdi::core::RadioButtonGroup helpTextGroup;
    hdi::core::RadioButton helpNoneRadio;
    hdi::core::RadioButton helpTopRadio;
    hdi::core::RadioButton helpCursorRadio;
    hdi::core::ColorWell helpColorWell;
    hdi::core::Checkbox helpDimBox;
    hdi::core::TextField snapField;
    hdi::core::TextField precisionField;
    hdi::core::Checkbox xhairBox;
    hdi::core::Checkbox cadToolsViewBox;
    hdi::core::Checkbox cadToolsScaleBox;
    hdi::core::TextField scaleRatioField;
    hdi::core::PopupMenu scaleUnitsPopup;
    hdi::core::TextField strokeWidthField;
    hdi::core::Checkbox docDrawBox;
    hdi::core::Checkbox docLightBox;
    hdi::core::Checkbox dragHotKeysBox;
    /// The scale ratio text last refused, so that one entry is refused with one message.
    std::optional<std::string> refusedRatioText;
    /// The projection preset list in use: entries "<x>/<z>|<name>" joined by TAB.
    std::string projectionMenuText;
    /// The Auxiliary Projection and Transformations presets of the open document.
    std::string auxPopMenuData;
    std::string xformPopMenuData;
};

/// A drawing scale ratio (1 : ratio) as the settings take it: 1.0 in place of 0, of a number
/// that is not finite and of one too small to give a finite scale factor.
[[nodiscard]] double usableScaleRatio(double ratio);

/// The projection preset list used while the stored one is empty.
[[nodiscard]] std::string builtinProjectionMenuText();

/// The version number a reply of the update endpoint holds: leading blanks skipped, the
/// longest decimal number at its start; 0 when it starts with no finite number.
[[nodiscard]] double parseUpdateReply(std::string_view reply);
/// The update's download address: with beta, the folder and the file name carry "_beta".
[[nodiscard]] std::string updateDownloadAddress(bool beta, int hostMajorVersion);
/// The own version as a number to compare replies with (23.2.7.4).
inline constexpr double kOwnVersionNumber = 23.274;
/// The address the update check asks.
inline constexpr std::string_view kUpdateCheckAddress =
    "https://www.brevond.example/check/currentversion.php?p=KYNT23";

/// The preferences object while the plug-in object lives; null before and after.
extern qvPrefs* gPrefs;

} // namespace qv
