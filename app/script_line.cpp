/*
 * Splits a script line into words, converts words to numbers and back, and reads a split line's
 * words in order through WordReader. splitScriptLine handles quoting, escapes and comments and
 * yields either all the words or an error with none. WordReader consumes words front to back
 * through next. Every reading method stops once failure holds a message, so the first error of a
 * line is the one reported.
 */
#include "app/script_line.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

namespace {

// The character an escape in quoted text stands for: \n, \t, \" or \\; '\0' for any other.
char unescaped(char c) noexcept {
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case '"':
    case '\\':
        return c;
    default:
        return '\0';
    }
}

} // namespace

SplitLine splitScriptLine(std::string_view line) {
    SplitLine out;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        // Whitespace between words is skipped. An unquoted # at the start of a word ends the line
        // as a comment, but one inside quotes or within a word is kept as text.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == '#') {
            break;
        }
        Word word;
        if (c == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const char q = line[i];
                if (q == '\\') {
                    // A backslash as the last character of the line counts as unterminated quoted
                    // text, not as an escape.
                    const char escaped = i + 1 < n ? unescaped(line[i + 1]) : '\0';
                    if (escaped == '\0') {
                        out.error = i + 1 < n
                                        ? "unknown escape \\" + std::string(1, line[i + 1]) +
                                              " in quoted text (\\n, \\t, \\\" and \\\\ are known)"
                                        : "unterminated quoted text";
                        // On any error the words are dropped, so callers never see a partial
                        // split.
                        out.words.clear();
                        return out;
                    }
                    word.text.push_back(escaped);
                    // Skips both the backslash and the escaped character.
                    i += 2;
                } else if (q == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word.text.push_back(q);
                    ++i;
                }
            }
            if (!closed) {
                out.error = "unterminated quoted text";
                out.words.clear();
                return out;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '\n') {
                word.text.push_back(line[i]);
                ++i;
            }
        }
        // Quoted words may be empty: "" gives an empty word marked quoted.
        out.words.push_back(std::move(word));
    }
    return out;
}

std::optional<double> parseScriptNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // from_chars does not take a leading '+', so one is dropped first; "+2.5" reads as 2.5.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string formatScriptNumber(double value) {
    std::ostringstream out;
    // Ten significant digits in default notation, so rounding noise disappears: 0.1+0.2 prints as
    // 0.3.
    out.precision(10);
    out << value;
    return out.str();
}

// The reverse of quoted-word splitting. Newline, tab, quote and backslash are escaped and every
// other character passes through, so the result splits back into the same single word.
std::string quotedScriptWord(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
    }
    return out + '"';
}

std::string_view WordReader::peek() const noexcept {
    return atEnd() ? std::string_view() : std::string_view(words[next].text);
}

bool WordReader::accept(std::string_view keyword) {
    // Keywords match only unquoted words, so a quoted "copy" is read as a name rather than as the
    // keyword.
    if (!atEnd() && !words[next].quoted && words[next].text == keyword) {
        ++next;
        return true;
    }
    return false;
}

bool WordReader::fail(std::string message) {
    // Only the first failure is kept. Later calls still return false, which lets callers write "ok
    // || fail(...)".
    if (failure.empty()) {
        failure = std::move(message);
    }
    return false;
}

bool WordReader::expectWord(std::string_view what) {
    // Once a failure is recorded, every reader refuses without consuming a word.
    if (!failure.empty()) {
        return false;
    }
    if (atEnd()) {
        return fail("expected " + std::string(what) + ", got the end of the line");
    }
    return true;
}

std::optional<std::string> WordReader::text(std::string_view what) {
    if (!expectWord(what)) {
        return std::nullopt;
    }
    return words[next++].text;
}

std::optional<double> WordReader::number(std::string_view what) {
    if (!expectWord(what)) {
        return std::nullopt;
    }
    // The word is consumed only when it parses, so after a failure next still points at the
    // offending word.
    const auto value = parseScriptNumber(words[next].text);
    if (!value) {
        fail("expected " + std::string(what) + ", got \"" + words[next].text + "\"");
        return std::nullopt;
    }
    ++next;
    return value;
}

std::optional<double> WordReader::numberWithin(std::string_view what, double low, double high) {
    const auto value = number(what);
    // The bounds are inclusive: with -90 to 90, 90 passes and 90.5 fails.
    if (value && (*value < low || *value > high)) {
        fail("expected " + std::string(what) + " from " + formatScriptNumber(low) + " to " +
             formatScriptNumber(high) + ", got " + formatScriptNumber(*value));
        return std::nullopt;
    }
    return value;
}

std::optional<long long> WordReader::integer(std::string_view what) {
    if (!expectWord(what)) {
        return std::nullopt;
    }
    const std::string& t = words[next].text;
    long long value = 0;
    // Decimal digits with an optional minus only. Unlike numbers, "+3" is refused, and "3.0" fails
    // because the dot is left over.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        fail("expected " + std::string(what) + ", got \"" + t + "\"");
        return std::nullopt;
    }
    ++next;
    return value;
}

std::optional<std::pair<double, double>> WordReader::point(std::string_view what) {
    if (!expectWord(what)) {
        return std::nullopt;
    }
    const std::string& t = words[next].text;
    // Splits at the first comma, and each half goes through parseScriptNumber. "1,2,3" fails
    // because "2,3" is not a number, and "+1,-2" reads as (1, -2).
    const auto comma = t.find(',');
    std::optional<double> x;
    std::optional<double> y;
    if (comma != std::string::npos) {
        x = parseScriptNumber(std::string_view(t).substr(0, comma));
        y = parseScriptNumber(std::string_view(t).substr(comma + 1));
    }
    if (!x || !y) {
        fail("expected " + std::string(what) + " as x,y, got \"" + t + "\"");
        return std::nullopt;
    }
    ++next;
    return std::pair{*x, *y};
}

bool WordReader::finish() {
    if (!failure.empty()) {
        return false;
    }
    // Leftover words fail the line, and the message names the first one.
    if (!atEnd()) {
        return fail("expected the end of the line, got \"" + words[next].text + "\"");
    }
    return true;
}

} // namespace app
