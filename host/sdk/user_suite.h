#pragma once

#include "host/sdk/suite.h"

#include <string>
#include <string_view>

namespace host::sdk {

/// "AI User Suite": number formatting in the user's locale and the progress display.
class UserSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI User Suite";
    static constexpr int kVersion = 16;

    /// value rounded to at most precision decimals, written with the user's decimal separator
    /// and without trailing zeros (29.99999 at precision 4 is "30").
    [[nodiscard]] virtual std::string numberToText(double value, int precision) const = 0;

    virtual void setProgressText(std::string_view text) = 0;
    virtual void updateProgress(long current, long total) = 0;
    virtual void closeProgress() = 0;
};

} // namespace host::sdk
