#pragma once

#include "host/sdk/plugin_message.h"
#include "host/sdk/suite.h"
#include "kit/callback.h"
#include "kit/dispatcher.h"
#include "kit/tool.h"

#include <memory>
#include <string>
#include <string_view>

namespace hdi::core {

namespace internal {
struct Delivery;
} // namespace internal

/// The kit's plug-in object: one per loaded module, made by the kit before the plug-in's
/// creation hook runs and handed to it. It keeps the plug-in's name, its four life-cycle
/// callbacks (each run once, in the order start-up, post-start-up, pre-shut-down, shut-down)
/// and the dispatcher of its registrations.
class Plugin {
public:
    Plugin();
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    /// The kit plug-in of the loaded module, or null outside load ... unload.
    [[nodiscard]] static Plugin* instance() noexcept;

    void setName(std::string_view name);
    [[nodiscard]] const std::string& name() const noexcept { return pluginName; }

    void setStartupCallback(const Callback& callback);
    void setPostStartupCallback(const Callback& callback);
    void setPreShutdownCallback(const Callback& callback);
    void setShutdownCallback(const Callback& callback);

    /// Runs before the host shows the menus, so that check marks and enabling are current.
    void setMenuUpdateCallback(const Callback& callback);

    /// The host's current tool when it is one of this plug-in's tools, else an empty tool.
    /// Readable during tool events and outside them.
    [[nodiscard]] Tool currentTool() const;

    [[nodiscard]] Dispatcher* dispatcher() noexcept { return &events; }
    /// The host's reference to this plug-in (Transform Again claims, action registration).
    [[nodiscard]] host::sdk::PluginRef hostRef() const noexcept { return ref; }
    /// The host's basic suite, which hands out the other suites; null without a host.
    [[nodiscard]] host::sdk::BasicSuite* basicSuite() const noexcept;

private:
    friend struct internal::Delivery;
    std::string pluginName;
    std::unique_ptr<Callback> startupCallback;
    std::unique_ptr<Callback> postStartupCallback;
    std::unique_ptr<Callback> preShutdownCallback;
    std::unique_ptr<Callback> shutdownCallback;
    std::shared_ptr<const Callback> menuUpdateCallback;
    Dispatcher events;
    host::sdk::PluginRef ref = 0;
};

} // namespace hdi::core

namespace kyn {

/// The plug-in's creation hook: the kit calls it once while the host loads the module. False
/// means the plug-in could not be made; the kit then reports the load as failed.
bool createPlugin(hdi::core::Plugin* kitPlugin);
/// The plug-in's unload hook: the kit calls it when the host unloads the module.
void destroyPlugin();

} // namespace kyn
