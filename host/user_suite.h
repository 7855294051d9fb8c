#pragma once

#include "host/sdk/user_suite.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace host {

/// The headless host's user suite. Numbers are written under the "C" rules and then take the
/// user's decimal separator, a setting of the host (default "."); the progress display keeps
/// its last text and counts so that a script or test can read them.
class UserSuiteImpl final : public sdk::UserSuite {
public:
    [[nodiscard]] std::string numberToText(double value, int precision) const override;

    void setProgressText(std::string_view text) override;
    void updateProgress(long currentStep, long totalSteps) override;
    void closeProgress() override;

    /// The text written in place of the decimal point, "." or "," in practice.
    void setDecimalSeparator(std::string text) { separator = std::move(text); }

    [[nodiscard]] const std::string& progressText() const noexcept { return progress; }
    [[nodiscard]] long progressCurrent() const noexcept { return current; }
    [[nodiscard]] long progressTotal() const noexcept { return total; }
    [[nodiscard]] bool progressShown() const noexcept { return shown; }
    /// Called after every change of the progress display, for a user interface to show it.
    std::function<void(const UserSuiteImpl&)> progressChanged;

private:
    std::string separator = ".";
    std::string progress;
    long current = 0;
    long total = 0;
    bool shown = false;
};

} // namespace host
