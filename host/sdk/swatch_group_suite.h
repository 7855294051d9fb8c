#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Swatch Group Suite": acquired at start-up and held until shut-down.
class SwatchGroupSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Swatch Group Suite";
    static constexpr int kVersion = 3;

protected:
    SwatchGroupSuite() = default;
};

} // namespace host::sdk
