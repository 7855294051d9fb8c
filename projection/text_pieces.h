#pragma once

#include <string>
#include <vector>

namespace kyn {

// Plain text as the plug-in reads it from fields, presets and annotations: split into pieces
// and trimmed. The texts are bytes; nothing here looks at the host's decimal separator.

/// text without trailing and leading line feeds.
[[nodiscard]] std::string trimNewlines(std::string text);
/// text without spaces and without one final ".".
[[nodiscard]] std::string stripSpaces(std::string text);
/// The pieces of text between delimiters, each without one final carriage return.
[[nodiscard]] std::vector<std::string> splitString(std::string text, char delimiter);

} // namespace kyn
