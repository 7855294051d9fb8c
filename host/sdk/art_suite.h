#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Art Suite": acquired at start-up and held until shut-down.
class ArtSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Art Suite";
    static constexpr int kVersion = 20;

protected:
    ArtSuite() = default;
};

} // namespace host::sdk
