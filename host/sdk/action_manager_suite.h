#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Action Manager Suite": acquired at start-up and held until shut-down.
class ActionManagerSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Action Manager Suite";
    static constexpr int kVersion = 5;

protected:
    ActionManagerSuite() = default;
};

} // namespace host::sdk
