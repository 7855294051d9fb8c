#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Unicode String Suite": acquired at start-up and held until shut-down.
class UnicodeStringSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Unicode String Suite";
    static constexpr int kVersion = 8;

protected:
    UnicodeStringSuite() = default;
};

} // namespace host::sdk
