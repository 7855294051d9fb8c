#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace host {
class ActionValues;
class Application;
} // namespace host

namespace host::sdk {

/// The host's reference to a loaded plug-in: handed back to suites that act on behalf of a
/// plug-in (Transform Again). 0 is no plug-in.
using PluginRef = std::uint64_t;

/// The one entry point of a plug-in module, found by this name:
/// int PluginMain(const char* caller, const char* selector, void* message), where message is a
/// PluginMessage. It answers kNoError or kError and never lets an exception out.
using PluginMainFn = int (*)(const char* caller, const char* selector, void* message);
inline constexpr std::string_view kEntryPointName = "PluginMain";

inline constexpr int kNoError = 0;
inline constexpr int kError = 1;

/// Callers and selectors of the messages the host sends. The life-cycle messages come in the
/// order Load, Startup, PostStartup, PreShutdown, Shutdown, Unload, each once.
inline constexpr const char* kCallerLifeCycle = "Plugin Life Cycle";
inline constexpr const char* kSelectorLoad = "Load";
inline constexpr const char* kSelectorStartup = "Startup";
inline constexpr const char* kSelectorPostStartup = "PostStartup";
inline constexpr const char* kSelectorPreShutdown = "PreShutdown";
inline constexpr const char* kSelectorShutdown = "Shutdown";
inline constexpr const char* kSelectorUnload = "Unload";

/// Events delivered between start-up and shut-down; code or id says which registration.
inline constexpr const char* kCallerDispatch = "Plugin Dispatch";
inline constexpr const char* kSelectorTimer = "Timer";
inline constexpr const char* kSelectorNotifier = "Notifier";
inline constexpr const char* kSelectorMessage = "Message";
inline constexpr const char* kSelectorKeyDown = "KeyDown";
/// A tool event: code is the tool's host number, id one of the ToolEvent values.
inline constexpr const char* kSelectorTool = "Tool";
/// A menu item chosen: id is the item's host id.
inline constexpr const char* kSelectorMenuItem = "MenuItem";
/// The menus are about to be shown.
inline constexpr const char* kSelectorMenuUpdate = "MenuUpdate";
/// A window, widget or flyout event: code is a host::UiEvent, id the object's id.
inline constexpr const char* kSelectorWidget = "Widget";
/// An annotation pass: the plug-in's active annotator draws.
inline constexpr const char* kSelectorAnnotate = "Annotate";
/// A panel button was clicked: Application::clickedButton names it.
inline constexpr const char* kSelectorButton = "Button";

/// Tool events, in the id of a Tool message.
enum class ToolEvent : std::uint64_t {
    Select = 1,
    Reselect,
    Deselect,
    TrackCursor,
    MouseDown,
    Drag,
    MouseUp,
};
inline constexpr std::size_t kToolEventCount = 7;

/// What the host's "Do Action" message (10) carries besides its code: the values of the event
/// being played back and whether the user asked to see the event's dialog.
struct ActionPlayback {
    const ActionValues* values = nullptr;
    bool showDialog = false;
};

/// What every message carries. The plug-in reaches everything of the host through app.
struct PluginMessage {
    Application* app = nullptr;
    PluginRef self = 0;
    std::int64_t code = 0;
    std::uint64_t id = 0;
    /// Set for "Do Action" only.
    const ActionPlayback* action = nullptr;
};

} // namespace host::sdk
