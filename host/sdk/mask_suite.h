#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Mask Suite": acquired at start-up and held until shut-down.
class MaskSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Mask Suite";
    static constexpr int kVersion = 5;

protected:
    MaskSuite() = default;
};

} // namespace host::sdk
