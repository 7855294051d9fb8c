#pragma once

#include "host/sdk/plugin_message.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// A plug-in module opened from disk. Owns the open library: the module is closed when the
/// object goes, so every pointer into it (the entry point, callbacks it handed out) must be
/// dropped first.
class PluginModule {
public:
    /// Opens the module and finds its entry point; on failure error says why, naming the file.
    [[nodiscard]] static std::optional<PluginModule> open(const std::filesystem::path& file,
                                                          std::string& error);

    PluginModule(PluginModule&& other) noexcept;
    PluginModule& operator=(PluginModule&& other) noexcept;
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;
    ~PluginModule();

    [[nodiscard]] sdk::PluginMainFn entry() const noexcept { return entryPoint; }

private:
    PluginModule(void* library, sdk::PluginMainFn entryFn) noexcept;
    void close() noexcept;

    void* handle = nullptr;
    sdk::PluginMainFn entryPoint = nullptr;
};

} // namespace host
