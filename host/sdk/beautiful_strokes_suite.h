#pragma once

#include "host/sdk/suite.h"

#include <cstdint>
#include <string_view>

namespace host::sdk {

/// "AI Beautiful Strokes Suite": variable-width strokes.
class BeautifulStrokesSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Beautiful Strokes Suite";
    static constexpr int kVersion = 3;

    /// Sets the stroke width at a position along a path (0 start to 1 end); flags are the
    /// host's marker flags (0, 1, 4, 16). False for art that is not a path of the document.
    virtual bool setWidthPoint(std::uint64_t pathArt, double position, double width, int flags) = 0;
};

} // namespace host::sdk
