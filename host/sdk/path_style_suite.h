#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Path Style Suite": acquired at start-up and held until shut-down.
class PathStyleSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Path Style Suite";
    static constexpr int kVersion = 14;

protected:
    PathStyleSuite() = default;
};

} // namespace host::sdk
