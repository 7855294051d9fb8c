#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// One code point decoded from UTF-8 and the number of bytes it took.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

/// The well-formed sequence at the start of text, or nullopt: empty text, a malformed or
/// truncated sequence, an overlong form, a surrogate or a code point above U+10FFFF.
[[nodiscard]] std::optional<Utf8Char> decodeUtf8(std::string_view text) noexcept;

/// The offset of the first byte of text that does not start a well-formed sequence; nullopt
/// when the whole text is well-formed UTF-8.
[[nodiscard]] std::optional<std::size_t> firstInvalidUtf8(std::string_view text) noexcept;

/// Appends the UTF-8 form of a code point up to U+10FFFF.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace host
