#pragma once

#include <string_view>

/// Modal alerts. The host records each one with its answer.
namespace hdi::core::alerts {

/// Answers of okCancel and yesNoCancel.
inline constexpr int kOk = 3;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 3;
inline constexpr int kNo = 2;
inline constexpr int kYesNoCancelCancel = 1;

void message(std::string_view text);
void warning(std::string_view text);
/// kOk or kCancel.
[[nodiscard]] int okCancel(std::string_view text);
/// kYes, kNo or kYesNoCancelCancel.
[[nodiscard]] int yesNoCancel(std::string_view text);
void beep();

} // namespace hdi::core::alerts
