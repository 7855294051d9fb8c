#pragma once

// Internals of the kit: only kit/ includes this header.

#include "kit/callback.h"

#include <memory>
#include <string_view>

namespace host {
class Application;
} // namespace host

namespace hdi::core {

class Plugin;

namespace internal {

/// The kit's one connection to the host: the application that loaded the plug-in and the kit
/// plug-in object handed to the creation hook. Set by the Load message, cleared by Unload.
struct Connection {
    host::Application* app = nullptr;
    std::unique_ptr<Plugin> plugin;
};

[[nodiscard]] Connection& connection() noexcept;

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
