#pragma once

#include <cstdint>
#include <string_view>

namespace hdi::core {

/// The host's own preferences, by section and key. A read fails (false) when the key is absent
/// or holds another kind, and then leaves out untouched. Writes are not checked.
class HostAppPreferences {
public:
    static bool getInteger(std::string_view section, std::string_view key, std::int32_t& out);
    static void setInteger(std::string_view section, std::string_view key, std::int32_t value);
    static bool getReal(std::string_view section, std::string_view key, double& out);
    static void setReal(std::string_view section, std::string_view key, double value);
    static bool getBool(std::string_view section, std::string_view key, bool& out);
    static void setBool(std::string_view section, std::string_view key, bool value);
};

} // namespace hdi::core
