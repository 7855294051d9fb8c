/*
 * Formats numbers for plug-ins and keeps the progress display's state; each progress call updates
 * the stored fields first and then calls progressChanged, if set, so a listener reads the new
 * values.
 */
#include "host/user_suite.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace host {

namespace {

// Beyond 17 decimals a double carries no further digits.
constexpr int kMaxPrecision = 17;

} // namespace

std::string UserSuiteImpl::numberToText(double value, int precision) const {
    const int decimals = std::clamp(precision, 0, kMaxPrecision);
    // The largest double written in full is 309 digits, plus sign, point and decimals.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        return {};
    }
    std::string text(buffer.data(), end);
    // Trailing zeros go only when a point exists, so precision 0 keeps "100" whole. With precision
    // 2, 3.5 gives "3.50", trimmed to "3.5", then "3,5" under a "," separator; 2.0 gives "2.00"
    // and loses the point too, leaving "2".
    const auto point = text.find('.');
    if (point != std::string::npos) {
        const auto last = text.find_last_not_of('0');
        text.erase(last == point ? point : last + 1);
        if (text.find('.') != std::string::npos) {
            text.replace(text.find('.'), 1, separator);
        }
    }
    return text;
}

void UserSuiteImpl::setProgressText(std::string_view text) {
    progress = std::string(text);
    shown = true;
    if (progressChanged) {
        progressChanged(*this);
    }
}

void UserSuiteImpl::updateProgress(long currentStep, long totalSteps) {
    current = currentStep;
    total = totalSteps;
    shown = true;
    if (progressChanged) {
        progressChanged(*this);
    }
}

void UserSuiteImpl::closeProgress() {
    // Closing only hides the display; the last text and counts stay readable.
    shown = false;
    if (progressChanged) {
        progressChanged(*this);
    }
}

} // namespace host
