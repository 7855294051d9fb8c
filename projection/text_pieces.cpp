/*
 * Cleans plain text: trims line feeds from both ends, drops spaces and one final period, and
 * splits on a delimiter while removing one carriage return from each piece.
 */
#include "projection/text_pieces.h"

#include <algorithm>

namespace kyn {

std::string trimNewlines(std::string text) {
    if (text.find('\n') == std::string::npos) {
        return text;
    }
    // Text made only of line feeds has no such position and becomes empty; "\n\nab\n" becomes
    // "ab".
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) {
        return {};
    }
    text.erase(end + 1);
    return text.substr(text.find_first_not_of('\n'));
}

std::string stripSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::vector<std::string> splitString(std::string text, char delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Stopping when start reaches the end drops a trailing empty piece: "a,b," gives {a, b}, ",a"
    // gives {"", a}, and empty text gives no pieces.
    while (start < text.size()) {
        const std::size_t end = text.find(delimiter, start);
        std::string piece = text.substr(start, end == std::string::npos ? end : end - start);
        if (!piece.empty() && piece.back() == '\r') {
            piece.pop_back();
        }
        pieces.push_back(std::move(piece));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace kyn
