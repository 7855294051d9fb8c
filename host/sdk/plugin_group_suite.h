#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Plugin Group Suite": acquired at start-up and held until shut-down.
class PluginGroupSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Plugin Group Suite";
    static constexpr int kVersion = 6;

protected:
    PluginGroupSuite() = default;
};

} // namespace host::sdk
