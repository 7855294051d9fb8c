#pragma once

#include <string>
#include <string_view>

namespace hdi::core {

/// utf8 with its letters in lower case: ASCII, Latin-1 Supplement, Latin Extended-A, basic
/// Greek and basic Cyrillic. Other characters are copied unchanged, and so is every byte
/// that is not part of a well-formed UTF-8 sequence.
[[nodiscard]] std::string toLower(std::string_view utf8);

} // namespace hdi::core
