/*
 * Reads and writes the host's preference store through the connected host, and does nothing when
 * none is connected. Every getter goes through readInto, which asks the store for an optional
 * value and copies it into out only when both the host and the value are present. Setters forward
 * straight to the store.
 */
#include "kit/host_app_preferences.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

namespace {

// Read is any callable that takes the store and returns something testable and dereferenceable,
// such as an optional. out is assigned only after both checks pass, so on failure the caller's
// value stays as it was.
template <class T, class Read>
bool readInto(T& out, Read read) {
    host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return false;
    }
    const auto value = read(app->preferences());
    if (!value) {
        return false;
    }
    out = *value;
    return true;
}

} // namespace

bool HostAppPreferences::getInteger(std::string_view section, std::string_view key,
                                    std::int32_t& out) {
    // The lambda runs inside readInto before this call returns, so capturing section and key by
    // reference is enough.
    return readInto(out, [&](host::HostPreferences& p) { return p.getInteger(section, key); });
}

void HostAppPreferences::setInteger(std::string_view section, std::string_view key,
                                    std::int32_t value) {
    if (host::Application* app = internal::hostApp()) {
        app->preferences().setInteger(section, key, value);
    }
}

bool HostAppPreferences::getReal(std::string_view section, std::string_view key, double& out) {
    return readInto(out, [&](host::HostPreferences& p) { return p.getReal(section, key); });
}

void HostAppPreferences::setReal(std::string_view section, std::string_view key, double value) {
    if (host::Application* app = internal::hostApp()) {
        app->preferences().setReal(section, key, value);
    }
}

bool HostAppPreferences::getBool(std::string_view section, std::string_view key, bool& out) {
    return readInto(out, [&](host::HostPreferences& p) { return p.getBool(section, key); });
}

void HostAppPreferences::setBool(std::string_view section, std::string_view key, bool value) {
    if (host::Application* app = internal::hostApp()) {
        app->preferences().setBool(section, key, value);
    }
}

} // namespace hdi::core
