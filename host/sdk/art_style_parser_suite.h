#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Art Style Parser Suite": acquired at start-up and held until shut-down.
class ArtStyleParserSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Art Style Parser Suite";
    static constexpr int kVersion = 9;

protected:
    ArtStyleParserSuite() = default;
};

} // namespace host::sdk
