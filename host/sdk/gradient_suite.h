#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Gradient Suite": acquired at start-up and held until shut-down.
class GradientSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Gradient Suite";
    static constexpr int kVersion = 9;

protected:
    GradientSuite() = default;
};

} // namespace host::sdk
