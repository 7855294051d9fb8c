/*
 * Implements the kit plug-in object: the live instance is the one the connection owns, so it
 * exists only while the host has the module loaded. The setters clone each life-cycle callback
 * into the object for later delivery, and the host-facing getters return null or an empty value
 * without a host.
 */
#include "kit/plugin.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

Plugin::Plugin() = default;
Plugin::~Plugin() = default;

Plugin* Plugin::instance() noexcept {
    return internal::connection().plugin.get();
}

host::sdk::BasicSuite* Plugin::basicSuite() const noexcept {
    host::Application* app = internal::hostApp();
    return app != nullptr ? &app->basicSuite() : nullptr;
}

void Plugin::setName(std::string_view name) {
    pluginName = name;
}

void Plugin::setStartupCallback(const Callback& callback) {
    startupCallback = callback.clone();
}

void Plugin::setPostStartupCallback(const Callback& callback) {
    postStartupCallback = callback.clone();
}

void Plugin::setPreShutdownCallback(const Callback& callback) {
    preShutdownCallback = callback.clone();
}

void Plugin::setMenuUpdateCallback(const Callback& callback) {
    menuUpdateCallback = callback.clone();
}

Tool Plugin::currentTool() const {
    host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return {};
    }
    const auto& tools = internal::connection().tools;
    // The host's current tool number is looked up among this plug-in's tools; a tool from
    // elsewhere, or none, gives an empty Tool.
    const auto it = tools.find(app->tools().current());
    return it == tools.end() ? Tool() : Tool(it->second);
}

void Plugin::setShutdownCallback(const Callback& callback) {
    shutdownCallback = callback.clone();
}

} // namespace hdi::core
