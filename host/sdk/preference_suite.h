#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Preference Suite": acquired at start-up and held until shut-down.
class PreferenceSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Preference Suite";
    static constexpr int kVersion = 7;

protected:
    PreferenceSuite() = default;
};

} // namespace host::sdk
