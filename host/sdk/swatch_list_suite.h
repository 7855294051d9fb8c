#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Swatch List Suite": acquired at start-up and held until shut-down.
class SwatchListSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Swatch List Suite";
    static constexpr int kVersion = 7;

protected:
    SwatchListSuite() = default;
};

} // namespace host::sdk
