/*
 * Drives one plug-in through its life cycle and routes host events to it through a single send
 * path. The constructor points the served suites at whichever document is in front, so undo and
 * swatch calls follow the front document at the time of each call. Each life-cycle method moves
 * lifeCycle one step through step(), and eventsAllowed() limits dispatched events, one-shots and
 * background replies to Started, Running and ShuttingDown. send() wraps every entry-point call: a
 * dispatch event folds into one undo step of the front document, and once the outermost call
 * returns, a pending selection notifier and annotation pass run. unload() drops callbacks, sends
 * Unload and removes what the plug-in registered under its ref.
 */
#include "host/application.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

namespace host {

namespace {

// Takes the first non-empty value of KYN_USER_DATA, XDG_DATA_HOME, then HOME plus .local/share. An
// empty variable is skipped like an unset one, and with none of them set the system temp directory
// is used.
std::filesystem::path defaultUserDataFolder() {
    if (const char* own = std::getenv("KYN_USER_DATA"); own && *own) {
        return own;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share";
    }
    return std::filesystem::temp_directory_path();
}

// If localtime_r fails, the CalendarDate defaults are returned. The offsets are needed because
// tm_year counts from 1900 and tm_mon from 0.
CalendarDate systemToday() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return {};
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace

Application::Application(std::filesystem::path hostPreferencesFile)
    : prefs(std::move(hostPreferencesFile))
    , dataFolder(defaultUserDataFolder())
    , firstDay(systemToday()) {
    served.registerWith(registry);
    // The history is looked up on each call, so undo always reaches the document in front at that
    // moment, or null when none is open.
    served.undo.history = [this]() -> UndoRecorder* {
        Document* doc = currentDocument();
        return doc ? &doc->undo() : nullptr;
    };
    const auto front = [this]() { return currentDocument(); };
    served.gradient.document = front;
    served.swatchList.document = front;
    served.swatchGroup.document = front;
    // A preferences load failure does not stop construction; its text joins the other errors.
    if (!prefs.loadError().empty()) {
        errorLog.push_back(prefs.loadError());
    }
}

// Whole days of the virtual clock, floored: 86399 s gives 0 and 86400 s gives 1. User pauses are
// left out, so the date follows the clock only.
long Application::daysElapsed() const noexcept {
    return static_cast<long>(std::floor(scheduler.now() / 86400.0));
}

// Walks the remaining steps in order. A Running plug-in gets PreShutdown, which leaves it
// ShuttingDown even when it answers an error. A Started one is set to ShuttingDown so that step()
// accepts the shut-down. unload() then returns at once if nothing is loaded.
Application::~Application() {
    if (lifeCycle == LifeCycleState::Running) {
        preShutdown();
    }
    if (lifeCycle == LifeCycleState::Started || lifeCycle == LifeCycleState::ShuttingDown) {
        lifeCycle = LifeCycleState::ShuttingDown;
        shutdown();
    }
    unload();
}

void Application::reportError(std::string text) {
    errorLog.push_back(std::move(text));
}

void Application::advanceClock(double seconds) {
    scheduler.advance(seconds);
}

void Application::userPause(double seconds) noexcept {
    // Zero and negative pauses leave now() unchanged.
    if (seconds > 0.0) {
        userPauseSeconds += seconds;
    }
}

std::size_t Application::deliverBackgroundReplies() {
    // With no running plug-in, the background work is stopped and nothing is delivered.
    if (!eventsAllowed()) {
        work.stop();
        return 0;
    }
    return work.deliver();
}

Scheduler::Id Application::scheduleForPlugin(double delaySeconds) {
    if (!eventsAllowed()) {
        return 0;
    }
    // The id is known only once scheduled; the action reads it back from this slot.
    auto idSlot = std::make_shared<Scheduler::Id>(0);
    // The action captures the slot by value, so the Timer message carries the id that schedule
    // returned. The slot is filled before any action can run, because the clock moves only through
    // advanceClock. A one-shot that falls due outside the allowed states sends nothing.
    const Scheduler::Id id = scheduler.schedule(delaySeconds, [this, idSlot] {
        if (eventsAllowed()) {
            send(sdk::kCallerDispatch, sdk::kSelectorTimer, 0, *idSlot);
        }
    });
    *idSlot = id;
    return id;
}

bool Application::loadPlugin(const std::filesystem::path& modulePath) {
    if (lifeCycle != LifeCycleState::NotLoaded) {
        reportError(modulePath.string() + ": a plug-in is already loaded");
        return false;
    }
    std::string why;
    auto opened = PluginModule::open(modulePath, why);
    if (!opened) {
        reportError(why);
        return false;
    }
    // The module is held before its entry point is used. If Load is refused, the module is closed
    // again.
    module = std::move(opened);
    if (!loadPlugin(module->entry())) {
        module.reset();
        return false;
    }
    return true;
}

bool Application::loadPlugin(sdk::PluginMainFn entry) {
    if (lifeCycle != LifeCycleState::NotLoaded || entry == nullptr) {
        reportError(entry == nullptr ? "no plug-in entry point" : "a plug-in is already loaded");
        return false;
    }
    entryPoint = entry;
    // Each load takes a fresh ref from nextRef, so ownership checks against self never match a
    // plug-in loaded earlier in the run.
    self = nextRef++;
    lifeCycle = LifeCycleState::Loaded;
    // Load is sent with the state already Loaded. A refusal runs the full unload, which also sends
    // Unload.
    if (send(sdk::kCallerLifeCycle, sdk::kSelectorLoad) != sdk::kNoError) {
        reportError("the plug-in refused to load");
        unload();
        return false;
    }
    return true;
}

bool Application::startup() {
    return step(LifeCycleState::Loaded, LifeCycleState::Started, sdk::kSelectorStartup);
}

bool Application::postStartup() {
    return step(LifeCycleState::Started, LifeCycleState::Running, sdk::kSelectorPostStartup);
}

bool Application::preShutdown() {
    return step(LifeCycleState::Running, LifeCycleState::ShuttingDown, sdk::kSelectorPreShutdown);
}

bool Application::shutdown() {
    const bool ok =
        step(LifeCycleState::ShuttingDown, LifeCycleState::ShutDown, sdk::kSelectorShutdown);
    // step() leaves the state at ShutDown even when the plug-in answers an error, so pending
    // one-shots are dropped whenever the step was accepted.
    if (lifeCycle == LifeCycleState::ShutDown) {
        scheduler.dropAll();
    }
    return ok;
}

void Application::unload() {
    if (lifeCycle == LifeCycleState::NotLoaded) {
        return;
    }
    // Nothing of the plug-in may be called once its module is gone.
    scheduler.dropAll();
    work.stop();
    send(sdk::kCallerLifeCycle, sdk::kSelectorUnload);
    // Whatever the plug-in left registered goes with its module.
    toolbox.removeOwnedBy(self);
    menuModel.removeOwnedBy(self);
    served.actionManager.removeOwnedBy(self);
    if (served.transformAgain.claimedBy == self) {
        served.transformAgain.claimedBy = 0;
    }
    // The plug-in's event registrations are reset, so key monitors and the like do not outlive it.
    pluginRegistrations = {};
    lifeCycle = LifeCycleState::NotLoaded;
    entryPoint = nullptr;
    self = 0;
    module.reset();
}

bool Application::step(LifeCycleState from, LifeCycleState to, const char* selector) {
    if (lifeCycle != from) {
        reportError(std::string(selector) + ": refused, the plug-in is not ready for it");
        return false;
    }
    // The plug-in is in the new state while it handles the message: its start-up may already
    // schedule one-shots, and nothing of its shut-down may.
    lifeCycle = to;
    const int result = send(sdk::kCallerLifeCycle, selector);
    // An error answer is logged, but the state stays at the new step: the plug-in cannot hold
    // itself at the earlier one.
    if (result != sdk::kNoError) {
        reportError(std::string(selector) + ": the plug-in answered an error");
        return false;
    }
    return true;
}

bool Application::eventsAllowed() const noexcept {
    return lifeCycle == LifeCycleState::Started || lifeCycle == LifeCycleState::Running ||
           lifeCycle == LifeCycleState::ShuttingDown;
}

bool Application::fireNotifier(std::int64_t code) {
    return eventsAllowed() &&
           send(sdk::kCallerDispatch, sdk::kSelectorNotifier, code) == sdk::kNoError;
}

bool Application::sendRawMessage(std::int64_t code) {
    return eventsAllowed() &&
           send(sdk::kCallerDispatch, sdk::kSelectorMessage, code) == sdk::kNoError;
}

bool Application::playAction(std::string_view event, const ActionValues& values, bool showDialog,
                             std::string& error) {
    const ActionEventRecord* known = served.actionManager.findEvent(event);
    if (known == nullptr) {
        error = "no action event \"" + std::string(event) + "\" is registered";
        return false;
    }
    // Only events registered by the loaded plug-in are played; the event of another owner is
    // refused.
    if (!eventsAllowed() || known->owner != self) {
        error = "the plug-in of \"" + std::string(event) + "\" is not running";
        return false;
    }
    constexpr std::int64_t kDoActionMessage = 10;
    // playback points at values on this stack frame and is valid only for the duration of the
    // send.
    const sdk::ActionPlayback playback{&values, showDialog};
    if (send(sdk::kCallerDispatch, sdk::kSelectorMessage, kDoActionMessage, 0, &playback) !=
        sdk::kNoError) {
        error = "the plug-in failed to play \"" + std::string(event) + "\"";
        return false;
    }
    return true;
}

bool Application::transformAgain() {
    constexpr std::int64_t kTransformAgainMessage = 800;
    // The self check keeps an unclaimed value of 0 from matching when no plug-in is loaded.
    return self != 0 && served.transformAgain.claimedBy == self &&
           sendRawMessage(kTransformAgainMessage);
}

bool Application::sendUiEvent(std::uint64_t id, UiEvent event) {
    return eventsAllowed() && send(sdk::kCallerDispatch, sdk::kSelectorWidget,
                                   static_cast<std::int64_t>(event), id) == sdk::kNoError;
}

bool Application::pressKey(std::int64_t keyCode) {
    // A key without a registered monitor is not sent at all, so it returns false.
    return eventsAllowed() && pluginRegistrations.monitorsKey(keyCode) &&
           send(sdk::kCallerDispatch, sdk::kSelectorKeyDown, keyCode) == sdk::kNoError;
}

bool Application::sendToolEvent(std::uint16_t number, sdk::ToolEvent event) {
    // The event goes only to an existing tool owned by the loaded plug-in.
    const ToolRecord* tool = toolbox.find(number);
    const std::size_t passesBefore = annotationPasses;
    const bool delivered = eventsAllowed() && tool != nullptr && tool->owner == self && self != 0 &&
                           send(sdk::kCallerDispatch, sdk::kSelectorTool, number,
                                static_cast<std::uint64_t>(event)) == sdk::kNoError;
    // Tools rely on one annotation pass between their events (an invalidation inside the
    // event has run it already).
    if (delivered && annotationPasses == passesBefore) {
        invalidateAnnotations();
    }
    return delivered;
}

bool Application::selectTool(std::uint16_t number) {
    if (toolbox.find(number) == nullptr) {
        return false;
    }
    const std::uint16_t previous = toolbox.current();
    // Selecting the current tool again sends Reselect only. Otherwise the old tool gets Deselect
    // before the current tool changes, then the new one gets Select. The switch happens even when
    // these events reach no plug-in.
    if (previous == number) {
        sendToolEvent(number, sdk::ToolEvent::Reselect);
        return true;
    }
    if (previous != 0) {
        sendToolEvent(previous, sdk::ToolEvent::Deselect);
    }
    toolbox.setCurrent(number);
    sendToolEvent(number, sdk::ToolEvent::Select);
    return true;
}

bool Application::openMenus() {
    return eventsAllowed() && send(sdk::kCallerDispatch, sdk::kSelectorMenuUpdate) == sdk::kNoError;
}

bool Application::chooseMenuItem(std::string_view path, std::string& error) {
    if (!eventsAllowed()) {
        error = "the plug-in is not running";
        return false;
    }
    // The menus are opened first so that the plug-in's update callback can set items enabled or
    // disabled before the path is checked. Its result is not used.
    openMenus();
    const auto id = menuModel.resolve(path, error);
    if (!id) {
        return false;
    }
    const MenuEntry* item = menuModel.find(*id);
    if (item->kind != MenuEntry::Kind::Item) {
        error = "\"" + std::string(path) + "\" is not a menu item";
        return false;
    }
    if (!item->enabled) {
        error = "\"" + std::string(path) + "\" is disabled";
        return false;
    }
    if (item->owner != self || self == 0) {
        // Another plug-in's item: nothing of this plug-in runs.
        return true;
    }
    if (send(sdk::kCallerDispatch, sdk::kSelectorMenuItem, 0, *id) != sdk::kNoError) {
        error = "\"" + std::string(path) + "\" failed";
        return false;
    }
    return true;
}

int Application::send(const char* caller, const char* selector, std::int64_t code, std::uint64_t id,
                      const sdk::ActionPlayback* action, std::uint64_t undoStep) {
    if (entryPoint == nullptr) {
        return sdk::kError;
    }
    sent.emplace_back(selector);
    sdk::PluginMessage message{this, self, code, id, action};
    // Everything one event changes in the document in front folds into one undo step.
    const bool event = std::string_view(caller) == sdk::kCallerDispatch;
    // The serial is taken before the call because the plug-in may close or switch documents
    // meanwhile. endStep then reaches the document where the step was continued, and is skipped
    // once that document is closed. With no document open the serial is 0.
    const std::uint32_t docSerial = currentEntry() ? currentEntry()->serial : 0;
    if (Document* doc = currentDocument(); event && doc) {
        doc->undo().continueStep(undoStep);
    }
    // sendDepth counts nested sends made while the plug-in calls back into the host. The pending
    // selection notifier and annotation pass run only after the outermost send returns.
    ++sendDepth;
    const int result = entryPoint(caller, selector, &message);
    --sendDepth;
    if (OpenDocument* entry = documentBySerial(docSerial); event && entry) {
        entry->document->undo().endStep();
    }
    if (sendDepth == 0 && selectionPending) {
        noteSelectionChanged();
    }
    // inAnnotationPass keeps a send made from inside the pass from starting another pass.
    if (sendDepth == 0 && annotationPending && !inAnnotationPass) {
        runAnnotationPass();
    }
    return result;
}

} // namespace host
