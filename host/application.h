#pragma once

#include "host/alerts.h"
#include "host/background.h"
#include "host/document.h"
#include "host/draw_list.h"
#include "host/hit_test.h"
#include "host/host_preferences.h"
#include "host/menu_model.h"
#include "host/partner_plugins.h"
#include "host/plugin_loader.h"
#include "host/plugin_registrations.h"
#include "host/scheduler.h"
#include "host/sdk/plugin_message.h"
#include "host/served_suites.h"
#include "host/suite_registry.h"
#include "host/tool_registry.h"
#include "host/windows.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

/// Where the plug-in is in its life. Each life-cycle message moves it one step.
enum class LifeCycleState : int {
    NotLoaded,
    Loaded,
    Started,
    Running,
    ShuttingDown,
    ShutDown,
};

/// Modifier-key bits, as the kit reports them.
inline constexpr int kShiftKey = 1;
inline constexpr int kAltKey = 2;
inline constexpr int kCtrlKey = 4;

/// A calendar date as the host reports it.
struct CalendarDate {
    int year = 2026;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

/// The cursor the plug-in applied last: a built-in code, or three image ids and a hot spot.
struct CursorRecord {
    int builtinCode = 0;
    std::array<int, 3> imageIds{};
    int hotSpotX = 0;
    int hotSpotY = 0;
    bool operator==(const CursorRecord&) const = default;
};

/// Notifier codes the host fires to the plug-in, as the kit numbers them.
inline constexpr std::int64_t kNotifierArtSelectionChanged = 10;
inline constexpr std::int64_t kNotifierIsolationChanged = 120;
inline constexpr std::int64_t kNotifierIsolationChanging = 130;
inline constexpr std::int64_t kNotifierDocumentChanged = 190;
inline constexpr std::int64_t kNotifierDocumentAboutToClose = 200;
inline constexpr std::int64_t kNotifierDocumentClosed = 210;
inline constexpr std::int64_t kNotifierRulerUnitChanged = 270;

/// Ruler unit codes: 10 inches, 20 cm, 30 mm, 40 picas, 50 points, 60 pixels, 70 feet;
/// 0 and 1000 stand for host units outside that list.
inline constexpr int kRulerPoints = 50;
[[nodiscard]] bool isRulerUnitCode(int code) noexcept;

/// Colour models of a document. 30 is the kit's CMYK; the host's RGB code is its own.
inline constexpr int kColorModelRgb = 20;
inline constexpr int kColorModelCmyk = 30;

/// One open document and what the host keeps beside it: the name its window shows, the file
/// it was opened from or saved to, its ruler units, colour model and isolation state. serial
/// tells documents apart for the whole run (never reused), so that the kit's raw art handles
/// can name their document.
struct OpenDocument {
    std::unique_ptr<Document> document;
    std::string name;
    std::filesystem::path file;
    std::uint32_t serial = 0;
    int rulerUnits = kRulerPoints;
    int colorModel = kColorModelRgb;
    /// The art the user isolated; null outside isolation mode.
    ArtHandle isolated;
    /// The host's own group that holds the isolated art while isolation lasts; art placed
    /// beside the isolated art stays in it. Null outside isolation mode.
    ArtHandle isolationGroup;
};

/// The plug-in group a plug-in group message is about: its document's serial and the art.
struct MessageArt {
    std::uint32_t serial = 0;
    ArtHandle art;
    bool operator==(const MessageArt&) const = default;
};

/// The headless host application. It owns everything of the host: the suites, its preferences,
/// the virtual clock and its one-shot callbacks, the input state, the records tests read, and
/// the one plug-in it loads. Host code keeps no state outside this object, because it is linked
/// into the plug-in module too: the plug-in reaches the host through the Application that every
/// message carries.
///
/// Time: the clock moves only when asked (advanceClock); one-shot callbacks and the host's date
/// follow it. The time the plug-in reads (now, the kit's current time) is the clock plus the
/// pauses the user took (userPause): the time between the user's clicks passes for the
/// plug-in's double-click tests, while no callback falls due.
///
/// Life cycle: loadPlugin, startup, postStartup, preShutdown, shutdown, unload, each sending one
/// message through the plug-in's PluginMain and each refused out of order. After shut-down no
/// plug-in code runs: pending one-shots are dropped and no event is delivered.
class Application {
public:
    /// hostPreferencesFile is the file the host keeps its preferences in.
    explicit Application(std::filesystem::path hostPreferencesFile);
    /// Finishes the plug-in's life cycle (pre-shut-down, shut-down, unload as far as needed).
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] sdk::BasicSuite& basicSuite() noexcept { return registry; }
    [[nodiscard]] SuiteRegistry& suites() noexcept { return registry; }
    [[nodiscard]] ServedSuites& servedSuites() noexcept { return served; }

    [[nodiscard]] int majorVersion() const noexcept { return version; }
    void setMajorVersion(int major) noexcept { version = major; }

    [[nodiscard]] HostPreferences& preferences() noexcept { return prefs; }

    /// The time the plug-in reads, in seconds: the clock plus the user's pauses.
    [[nodiscard]] double now() const noexcept { return scheduler.now() + userPauseSeconds; }
    /// The user pauses for seconds (a negative pause counts as 0) between two actions: now moves
    /// on; the clock, its callbacks and the host's date stay.
    void userPause(double seconds) noexcept;

    /// The folder under which the plug-in keeps its own files (the kit's local application-data
    /// folder): $KYN_USER_DATA when set, else $XDG_DATA_HOME, else ~/.local/share.
    [[nodiscard]] const std::filesystem::path& userDataFolder() const noexcept {
        return dataFolder;
    }
    void setUserDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }
    /// The date when the clock stood at 0 (the system's date when the application started);
    /// the host's today is that date plus the whole days the clock has run since.
    [[nodiscard]] CalendarDate startDate() const noexcept { return firstDay; }
    void setStartDate(CalendarDate date) noexcept { firstDay = date; }
    [[nodiscard]] long daysElapsed() const noexcept;
    /// Moves the virtual clock; due one-shot callbacks of the plug-in run meanwhile.
    void advanceClock(double seconds);
    /// A one-shot callback of the plug-in: after delaySeconds the host sends it a Timer message
    /// with the returned id. 0 (nothing scheduled) when no plug-in is running.
    [[nodiscard]] Scheduler::Id scheduleForPlugin(double delaySeconds);
    bool cancelScheduled(Scheduler::Id id) { return scheduler.cancel(id); }
    [[nodiscard]] std::size_t pendingCallbackCount() const noexcept {
        return scheduler.pendingCount();
    }

    /// Addresses the plug-in asked the default web browser to open, oldest first.
    [[nodiscard]] const std::vector<std::string>& openedAddresses() const noexcept {
        return browserLog;
    }
    void openInBrowser(std::string address) { browserLog.push_back(std::move(address)); }

    /// The other plug-ins loaded beside the plug-in, which it reaches by messages.
    [[nodiscard]] PartnerPlugins& partners() noexcept { return partnerPlugins; }

    /// Work off the user-interface thread (the HTTP client) and the network settings it uses.
    [[nodiscard]] BackgroundWork& background() noexcept { return work; }
    /// Runs the replies of background work that have come in, on the calling thread; they are
    /// dropped when no plug-in is running. How many ran.
    std::size_t deliverBackgroundReplies();

    [[nodiscard]] int modifierKeys() const noexcept { return modifiers; }
    void setModifierKeys(int bits) noexcept { modifiers = bits; }
    /// The primary screen's size in pixels.
    [[nodiscard]] Vec2 screenSize() const noexcept { return screen; }
    void setScreenSize(Vec2 pixels) noexcept { screen = pixels; }

    [[nodiscard]] AlertLog& alerts() noexcept { return alertLog; }

    /// The system clipboard's text, as the last copy left it.
    [[nodiscard]] const std::string& clipboardText() const noexcept { return clipboard; }
    void setClipboardText(std::string text) { clipboard = std::move(text); }

    [[nodiscard]] const std::optional<CursorRecord>& lastCursor() const noexcept { return cursor; }
    void setCursor(const CursorRecord& applied) { cursor = applied; }

    /// Errors of the host and of the plug-in (load failures, exceptions caught at the entry
    /// point, refused life-cycle steps), in order.
    [[nodiscard]] const std::vector<std::string>& errors() const noexcept { return errorLog; }
    void reportError(std::string text);

    /// Loads a module from disk and sends it Load. False (with the reason in errors()) when the
    /// module cannot be opened or the plug-in refuses to load; it is then unloaded again.
    bool loadPlugin(const std::filesystem::path& module);
    /// The same for an entry point linked into this process.
    bool loadPlugin(sdk::PluginMainFn entry);
    bool startup();
    bool postStartup();
    bool preShutdown();
    bool shutdown();
    /// Sends Unload and closes the module; does nothing when no plug-in is loaded.
    void unload();

    [[nodiscard]] LifeCycleState state() const noexcept { return lifeCycle; }
    /// Selectors of every message sent to the plug-in, in order.
    [[nodiscard]] const std::vector<std::string>& sentMessages() const noexcept { return sent; }
    [[nodiscard]] sdk::PluginRef pluginRef() const noexcept { return self; }

    /// Events for the plug-in's registrations; false when none is delivered (no running
    /// plug-in, or the plug-in answered an error).
    bool fireNotifier(std::int64_t code);
    bool sendRawMessage(std::int64_t code);
    /// Plays one step of an action: "Do Action" (10) with the values, to the plug-in that
    /// registered the event. False with the reason in error when the event is unknown or the
    /// plug-in is not running.
    bool playAction(std::string_view event, const ActionValues& values, bool showDialog,
                    std::string& error);
    /// The Transform Again command: "AI Transform Again" (800) to the plug-in that claimed it
    /// last; false when no running plug-in holds the claim.
    bool transformAgain();
    /// A key goes down. Only the plug-in's key monitors of that code see it: false (the key
    /// reaches the host unchanged) when none is registered.
    bool pressKey(std::int64_t keyCode);

    /// The toolbox. Selecting a tool deselects the current one and selects the new one (or
    /// reselects it when it is current already); a tool of the plug-in gets its events.
    [[nodiscard]] ToolRegistry& tools() noexcept { return toolbox; }
    bool selectTool(std::uint16_t number);
    /// Sends one tool event to the plug-in's tool with that number.
    bool sendToolEvent(std::uint16_t number, sdk::ToolEvent event);

    // Tool gestures (application_tools.cpp). Each event goes to the current tool when it is
    // one of the plug-in's, with the cursor location (artboard) and the modifier bits of that
    // event; the modifier bits also become the keys held now. Track events come only while no
    // button is held; drag and mouse up only after a mouse down. After the mouse-down handler
    // returns, the host snapshots the document in front; before every drag step and before
    // the mouse up it restores that snapshot in place (art that existed at mouse down keeps
    // its handles; the plug-in's own state is not the document's and is left alone). Every
    // step is refused (false) out of this order.

    bool trackCursor(Vec2 at, int modifierBits);
    bool mouseDown(Vec2 at, int modifierBits);
    bool mouseDrag(Vec2 at, int modifierBits);
    bool mouseUp(Vec2 at, int modifierBits);
    /// True between a mouse down and its mouse up.
    [[nodiscard]] bool mouseButtonDown() const noexcept { return buttonHeld; }
    /// The cursor location of the last tool event.
    [[nodiscard]] Vec2 cursorLocation() const noexcept { return cursorAt; }
    /// Moves the pointer without sending an event, as a pointer moving over a panel does.
    void setCursorLocation(Vec2 artboardPoint) noexcept { cursorAt = artboardPoint; }
    /// The modifier bits of the last tool event.
    [[nodiscard]] int eventModifiers() const noexcept { return eventModifierBits; }
    /// A tool ended its tracking: the host forgets the pressed gesture's stored events (the
    /// button stays down until the mouse up comes).
    void endToolTracking() noexcept { ++trackingEnds; }
    [[nodiscard]] std::size_t trackingEndCount() const noexcept { return trackingEnds; }
    /// The hit test at the cursor over the document in front. The tolerance is in screen
    /// pixels; it reaches tolerance / zoom on the artboard.
    [[nodiscard]] std::optional<HitResult> hitTest(int requestCode, double tolerancePixels);

    // Annotations (application_tools.cpp). While the plug-in's annotator is active, the host
    // runs one annotation pass after each delivered tool event and after each invalidation
    // (inside an event, the invalidation waits for the event to end and shares its pass).
    // The pass's drawing calls are recorded as its draw list; the last one is kept.

    void invalidateAnnotations();
    /// True while an annotation pass runs: only then do the drawing calls record.
    [[nodiscard]] bool annotating() const noexcept { return inAnnotationPass; }
    [[nodiscard]] AnnotationPen& annotationPen() noexcept { return pen; }
    void recordDraw(DrawRecord record);
    [[nodiscard]] const DrawList& lastDrawList() const noexcept { return drawList; }
    [[nodiscard]] std::size_t annotationPassCount() const noexcept { return annotationPasses; }
    /// Writes the current document as SVG with the last draw list as an overlay layer.
    bool exportSvgWithOverlay(const std::filesystem::path& file, std::string& error);

    /// The menus. Opening them runs the plug-in's menu-update callback; choosing an item by its
    /// path of titles opens the menus first and then runs the item's callback when it is
    /// enabled. False with the reason in error otherwise.
    [[nodiscard]] MenuModel& menus() noexcept { return menuModel; }
    bool openMenus();
    bool chooseMenuItem(std::string_view path, std::string& error);

    /// The plug-in's windows and widgets (see host/widget_driver.h for the user's actions).
    [[nodiscard]] WindowModel& windows() noexcept { return windowModel; }
    /// Sends the plug-in one event of a window, widget or flyout; false when none is
    /// delivered.
    bool sendUiEvent(std::uint64_t id, UiEvent event);

    /// The plug-in's event registrations, kept current by the kit.
    [[nodiscard]] PluginRegistrations& registrations() noexcept { return pluginRegistrations; }

    // Documents (application_documents.cpp). Every change of the current document fires
    // "Document Changed" (190); closing fires "About To Close" (200) then "Closed" (210).

    [[nodiscard]] std::size_t documentCount() const noexcept { return documents.size(); }
    /// The document in front, or null when none is open.
    [[nodiscard]] Document* currentDocument() noexcept;
    [[nodiscard]] const Document* currentDocument() const noexcept;
    [[nodiscard]] OpenDocument* currentEntry() noexcept;
    [[nodiscard]] const OpenDocument* currentEntry() const noexcept;
    [[nodiscard]] OpenDocument* documentEntry(std::size_t index) noexcept;
    /// The open document with that serial, or null once it is closed.
    [[nodiscard]] OpenDocument* documentBySerial(std::uint32_t serial) noexcept {
        // Handles mostly name the document in front.
        if (currentIndex < documents.size() && documents[currentIndex].serial == serial) {
            return &documents[currentIndex];
        }
        return findDocument(serial);
    }
    /// A new empty document in front.
    Document& newDocument(std::string name);
    /// Opens a document file and brings it to the front, named by the file's stem. On failure
    /// nothing changes and error says why.
    bool openDocument(const std::filesystem::path& file, std::string& error);
    /// Saves the current document (written aside, then renamed) and clears its modified flag.
    bool saveDocument(const std::filesystem::path& file, std::string& error);
    /// Writes the current document as SVG.
    bool exportSvg(const std::filesystem::path& file, std::string& error);
    /// Closes the current document; the one opened last before it comes to the front.
    bool closeDocument();
    /// Brings the open document of that name to the front.
    bool switchDocument(std::string_view name);

    [[nodiscard]] int rulerUnits() const noexcept;
    /// Sets the current document's ruler units and fires "Ruler Unit Changed" (270).
    bool setRulerUnits(int code);
    [[nodiscard]] int colorModel() const noexcept;
    bool setColorModel(int model);
    /// The application context the plug-in pushes before it makes art inside host messages
    /// and widget callbacks; the pair nests, and a pop without a push is refused.
    void pushAppContext() noexcept { ++appContext; }
    bool popAppContext() noexcept {
        if (appContext <= 0) {
            return false;
        }
        --appContext;
        return true;
    }
    [[nodiscard]] int appContextDepth() const noexcept { return appContext; }
    /// Isolation mode of the current document, with notifiers 130 before and 120 after, also
    /// when entered or left from inside one of them. Entering puts the art into a group of the
    /// host's own where it stood; leaving puts whatever that group still holds back in its
    /// place, in order, and removes the group.
    [[nodiscard]] bool inIsolationMode() const noexcept;
    bool enterIsolation(ArtHandle art);
    /// Leaves isolation; returns the art that was isolated (null when none was).
    ArtHandle exitIsolation();
    /// The isolated art, or the host's isolation group once that art is gone; null outside
    /// isolation mode.
    [[nodiscard]] ArtHandle isolatedArt() const noexcept;
    /// The current document's selected art as the kit lists it: tree pre-order (see
    /// Document::selection). In isolation mode the list starts with the isolated art's layer
    /// group, then the isolated art, followed by the selected art inside it; it is empty while
    /// the isolated art holds no selection. Empty without a document.
    [[nodiscard]] std::vector<ArtHandle> selectedArt() const;

    /// Selection edits call this: "Art Selection Changed" (10) fires at once outside any
    /// callback, and once after the outermost callback or after a turn's plug-in group
    /// updates otherwise. Edits made while that notifier runs do not fire it again, so a
    /// handler cannot loop on its own changes.
    void noteSelectionChanged();

    // Plug-in groups (application_plugin_groups.cpp). A mark queues one "AI Update" (400) for
    // the group; the host delivers the queue on its next turn (runPendingUpdates), one update
    // per group. A mark made while the group's own update runs is dropped, so that an update
    // cannot queue itself for ever; marks of other groups wait for the following turn. An
    // update belongs to the change that marked the group last: it continues that undo step
    // when no other step has joined the document's history since.

    /// A plug-in group class of the plug-in; the kit makes no plug-in group without one.
    bool registerPluginGroupClass(std::string name);
    [[nodiscard]] bool hasPluginGroupClass() const noexcept { return !groupClasses.empty(); }
    bool markPluginGroupDirty(std::uint32_t serial, ArtHandle group);
    /// The user edited art inside the group's edit group: "AI Notify Edits" (390) at once, then
    /// an update queued. False for art that is not a plug-in group of the document in front.
    bool notePluginGroupEdited(ArtHandle group);
    /// The host's next turn: delivers the updates queued before it for groups of the document
    /// in front (those of other documents wait until theirs is in front; those of closed
    /// documents or disposed groups are dropped), with one selection change after them all
    /// for what they selected. Returns how many were delivered.
    std::size_t runPendingUpdates();
    [[nodiscard]] std::size_t pendingUpdateCount() const noexcept { return queuedGroups.size(); }
    /// The group of the plug-in group message being handled; empty otherwise.
    [[nodiscard]] MessageArt messageArt() const noexcept { return messageGroup; }

private:
    bool sendPluginGroupMessage(std::int64_t code, MessageArt group, std::uint64_t undoStep = 0);
    void documentBecameCurrent();
    bool deliverGestureEvent(sdk::ToolEvent event, Vec2 at, int modifierBits);
    void restoreGestureSnapshot();
    void runAnnotationPass();

    bool step(LifeCycleState from, LifeCycleState to, const char* selector);
    /// An event continues undoStep of the document in front while no other step has joined its
    /// history since; otherwise, and without undoStep, it opens a step of its own.
    int send(const char* caller, const char* selector, std::int64_t code = 0, std::uint64_t id = 0,
             const sdk::ActionPlayback* action = nullptr, std::uint64_t undoStep = 0);
    [[nodiscard]] bool eventsAllowed() const noexcept;

    SuiteRegistry registry;
    ServedSuites served;
    int appContext = 0;
    int version = 23;
    HostPreferences prefs;
    std::filesystem::path dataFolder;
    CalendarDate firstDay;
    Scheduler scheduler;
    double userPauseSeconds = 0.0;
    int modifiers = 0;
    std::vector<std::string> browserLog;
    BackgroundWork work;
    PartnerPlugins partnerPlugins;
    Vec2 screen{1920.0, 1080.0};
    AlertLog alertLog;
    std::string clipboard;
    std::optional<CursorRecord> cursor;
    std::vector<std::string> errorLog;
    ToolRegistry toolbox;
    MenuModel menuModel;
    WindowModel windowModel;
    PluginRegistrations pluginRegistrations;

    LifeCycleState lifeCycle = LifeCycleState::NotLoaded;
    std::optional<PluginModule> module;
    sdk::PluginMainFn entryPoint = nullptr;
    sdk::PluginRef self = 0;
    sdk::PluginRef nextRef = 1;
    std::vector<std::string> sent;

    std::vector<OpenDocument> documents;
    [[nodiscard]] OpenDocument* findDocument(std::uint32_t serial) noexcept;
    std::size_t currentIndex = 0;
    std::uint32_t nextSerial = 1;
    int sendDepth = 0;
    bool selectionPending = false;
    bool firingSelection = false;
    bool deliveringUpdates = false;

    // Plug-in groups.
    std::vector<std::string> groupClasses;
    std::vector<MessageArt> dirtyGroups; // in the order marked; stale once not in queuedGroups
    // Each queued group with the undo step of its document that marked it last.
    std::map<std::pair<std::uint32_t, ArtId>, std::uint64_t> queuedGroups;
    MessageArt messageGroup;

    // Gestures and annotations.
    Vec2 cursorAt;
    int eventModifierBits = 0;
    bool buttonHeld = false;
    std::optional<Document::Snapshot> gestureSnapshot;
    std::uint32_t gestureDocument = 0;
    std::size_t trackingEnds = 0;
    HitTester hitTester;
    bool annotationPending = false;
    bool inAnnotationPass = false;
    AnnotationPen pen;
    DrawList drawList;
    DrawList passList;
    std::size_t annotationPasses = 0;
};

} // namespace host
