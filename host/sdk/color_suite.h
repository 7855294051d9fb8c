#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Color Suite": acquired at start-up and held until shut-down.
class ColorSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Color Suite";
    static constexpr int kVersion = 1;

protected:
    ColorSuite() = default;
};

} // namespace host::sdk
