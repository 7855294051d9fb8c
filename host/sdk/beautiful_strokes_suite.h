#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Beautiful Strokes Suite": acquired at start-up and held until shut-down.
class BeautifulStrokesSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Beautiful Strokes Suite";
    static constexpr int kVersion = 3;

protected:
    BeautifulStrokesSuite() = default;
};

} // namespace host::sdk
