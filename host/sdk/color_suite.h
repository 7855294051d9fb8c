#pragma once

#include "host/sdk/color_record.h"
#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Color Suite": the host's judgement of colours.
class ColorSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Color Suite";
    static constexpr int kVersion = 1;

    /// The same kind, and values (or gradient paint) that the host cannot tell apart.
    [[nodiscard]] virtual bool sameColor(const ColorRecord& a, const ColorRecord& b) const = 0;
};

} // namespace host::sdk
