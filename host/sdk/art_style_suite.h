#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Art Style Suite": acquired at start-up and held until shut-down.
class ArtStyleSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Art Style Suite";
    static constexpr int kVersion = 8;

protected:
    ArtStyleSuite() = default;
};

} // namespace host::sdk
