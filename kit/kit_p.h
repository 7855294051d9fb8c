#pragma once

// Internals of the kit: only kit/ includes this header.

#include "host/sdk/plugin_message.h"
#include "kit/callback.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace host {
class Application;
} // namespace host

namespace hdi::core {

class Plugin;

namespace internal {

/// A tool the kit made in the host's toolbox: its host number (0 once destroyed) and its
/// callbacks by host::sdk::ToolEvent (index event - 1). Shared by every copy of its wrapper.
struct ToolState {
    std::uint16_t number = 0;
    std::array<std::shared_ptr<const Callback>, host::sdk::kToolEventCount> callbacks;
};

/// A menu entry the kit made or found: its host id (0 once destroyed), whether this plug-in
/// made it (only then does destroy remove it from the host) and an item's callback.
struct MenuEntryState {
    std::uint64_t id = 0;
    bool owned = false;
    std::shared_ptr<const Callback> callback;
};

/// Callbacks of one window, widget or flyout, by host::UiEvent code. Shared by every copy of
/// its wrapper; the kit keeps them until the window is destroyed.
struct UiCallbacks {
    std::array<std::shared_ptr<const Callback>, 20> byEvent;
};

/// The kit's one connection to the host: the application that loaded the plug-in, the kit
/// plug-in object handed to the creation hook, and the plug-in's tools and menu items by host
/// number, through which the host's events find their callbacks. Set by the Load message,
/// cleared by Unload.
struct Connection {
    host::Application* app = nullptr;
    std::unique_ptr<Plugin> plugin;
    std::map<std::uint16_t, std::shared_ptr<ToolState>> tools;
    std::map<std::uint64_t, std::shared_ptr<MenuEntryState>> menuItems;
    std::map<std::uint64_t, UiCallbacks> ui;
};

/// Binds event of the window, widget or flyout id (see window.cpp).
void bindUi(std::uint64_t id, std::int64_t event, const Callback& callback);
/// Runs what is bound to event of id; false when nothing is.
bool runUi(std::uint64_t id, std::int64_t event) noexcept;

/// The one connection (plugin_main.cpp).
extern Connection gConnection;
[[nodiscard]] inline Connection& connection() noexcept {
    return gConnection;
}

/// The host application, or null outside Load ... Unload.
[[nodiscard]] inline host::Application* hostApp() noexcept {
    return connection().app;
}

/// Runs a plug-in callback; an exception is caught here and reported to the host with where.
void runCallback(const Callback& callback, std::string_view where) noexcept;

/// Reports the exception being handled to the host (or drops it when no host is connected).
void reportCurrentException(std::string_view where) noexcept;

} // namespace internal
} // namespace hdi::core
