#include "host/plugin_loader.h"

#include <dlfcn.h>
#include <string_view>
#include <utility>

namespace host {

std::optional<PluginModule> PluginModule::open(const std::filesystem::path& file,
                                               std::string& error) {
    // The module's code stays mapped after it is closed: documents outlive the plug-in, and
    // values the plug-in made in them (dictionaries, paths) were built by the module's copy of
    // the host code, whose functions they still refer to.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* why = ::dlerror();
        error = file.string() +
                ": cannot load the plug-in module: " + (why != nullptr ? why : "unknown error");
        return std::nullopt;
    }
    const std::string name(sdk::kEntryPointName);
    void* symbol = ::dlsym(library, name.c_str());
    if (symbol == nullptr) {
        ::dlclose(library);
        error = file.string() + ": the plug-in module has no entry point " + name;
        return std::nullopt;
    }
    return PluginModule(library, reinterpret_cast<sdk::PluginMainFn>(symbol));
}

PluginModule::PluginModule(void* library, sdk::PluginMainFn entryFn) noexcept
    : handle(library)
    , entryPoint(entryFn) {}

PluginModule::PluginModule(PluginModule&& other) noexcept
    : handle(std::exchange(other.handle, nullptr))
    , entryPoint(std::exchange(other.entryPoint, nullptr)) {}

PluginModule& PluginModule::operator=(PluginModule&& other) noexcept {
    if (this != &other) {
        close();
        handle = std::exchange(other.handle, nullptr);
        entryPoint = std::exchange(other.entryPoint, nullptr);
    }
    return *this;
}

PluginModule::~PluginModule() {
    close();
}

void PluginModule::close() noexcept {
    if (handle != nullptr) {
        ::dlclose(handle);
        handle = nullptr;
        entryPoint = nullptr;
    }
}

} // namespace host
