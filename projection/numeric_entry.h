#pragma once

#include <cstdint>
#include <string>

namespace kyn {

/// value as text for the user; decimals -1 means at most four decimals, never trailing zeros.
[[nodiscard]] std::string formatNumber(double value, std::int16_t decimals);

/// text with every occurrence of from replaced by to, scanning on after each replacement.
[[nodiscard]] std::string replaceAll(std::string text, const std::string& from,
                                     const std::string& to);

} // namespace kyn
