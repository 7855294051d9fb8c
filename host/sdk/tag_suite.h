#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Tag Suite": acquired at start-up and held until shut-down.
class TagSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Tag Suite";
    static constexpr int kVersion = 4;

protected:
    TagSuite() = default;
};

} // namespace host::sdk
