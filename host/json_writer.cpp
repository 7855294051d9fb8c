/*
 * Builds JSON text in one string as calls arrive, keeping a stack of open objects and arrays that
 * supplies each comma, the cut-back point for a dropped empty container and the path named in an
 * error. A member is written as key() followed by a value or an open; an array element needs only
 * the value. Only the first error is kept, and writing goes on after it, so the brackets still
 * balance.
 */
#include "host/json_writer.h"

#include "host/utf8.h"

#include <charconv>
#include <cmath>

namespace host {

void JsonWriter::key(std::string_view name) {
    Level& level = levels.back();
    // Taken before the comma, so that open() can cut back both the key and its comma when an
    // Empty::Drop object closes empty.
    keyStart = out.size();
    // The member is counted here, so the value that follows the key gets no second comma from
    // beginValue().
    if (level.count++ > 0) {
        out += ',';
    }
    level.currentKey.assign(name);
    writeString(name);
    out += ':';
}

void JsonWriter::beginValue() {
    if (levels.empty()) {
        return;
    }
    // In an object, key() placed the comma.
    Level& level = levels.back();
    if (!level.array) {
        return;
    }
    // Counting before the value is written lets place() name the element being written as count -
    // 1.
    if (level.count++ > 0) {
        out += ',';
    }
}

void JsonWriter::value(double v) {
    beginValue();
    // Infinity and NaN have no JSON form: the error is kept and null is written so that the text
    // still parses.
    if (!std::isfinite(v)) {
        fail("expected a finite number, got " + std::to_string(v));
        out += "null";
        return;
    }
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, v);
    const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
    out += text;
    // to_chars without a format gives the shortest text that reads back exactly, which for 3.0 is
    // "3"; this turns it into "3.0", while "1e+20" or "0.1" already read as reals.
    if (text.find_first_of(".e") == std::string_view::npos) {
        out += ".0"; // a whole real still reads back as a real
    }
}

void JsonWriter::value(std::int64_t v) {
    beginValue();
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, v);
    out.append(digits, written.ptr);
}

void JsonWriter::value(bool v) {
    beginValue();
    out += v ? "true" : "false";
}

void JsonWriter::value(std::string_view text) {
    beginValue();
    writeString(text);
}

void JsonWriter::writeString(std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A well-formed sequence is copied whole; a byte that starts none becomes U+FFFD
            // alone, and scanning resumes at the next byte.
            if (const std::optional<Utf8Char> ch = decodeUtf8(text.substr(i))) {
                out.append(text.substr(i, ch->length));
                i += ch->length;
            } else {
                appendUtf8(out, U'\uFFFD');
                ++i;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

void JsonWriter::openObject(Empty empty) {
    open('{', empty);
}

void JsonWriter::openArray(Empty empty) {
    open('[', empty);
}

void JsonWriter::open(char bracket, Empty empty) {
    // An emptied level is cut back to before its comma, or its key and comma in an object.
    const bool inObject = !levels.empty() && !levels.back().array;
    // The start is read before beginValue(), which in an array appends the comma that a drop must
    // also remove.
    const std::size_t start = inObject ? keyStart : out.size();
    beginValue();
    // Past the limit the error is kept but the level is still pushed, so the caller's later
    // close() calls still pair up.
    if (levels.size() + 1 > maxNesting) {
        fail("expected at most " + std::to_string(maxNesting) + " levels of nesting, got deeper");
    }
    Level level;
    level.array = bracket == '[';
    level.dropWhenEmpty = empty == Empty::Drop;
    level.start = start;
    levels.push_back(std::move(level));
    out += bracket;
}

void JsonWriter::close() {
    const Level& level = levels.back();
    if (level.dropWhenEmpty && level.count == 0) {
        out.resize(level.start);
        levels.pop_back();
        if (!levels.empty()) {
            // The parent counted this member when its key or comma was written; undoing that keeps
            // the next sibling from getting a leading comma.
            --levels.back().count;
        }
        return;
    }
    out += level.array ? ']' : '}';
    levels.pop_back();
}

void JsonWriter::fail(const std::string& what) {
    if (firstError.empty()) {
        firstError = place() + ": " + what;
    }
}

std::string JsonWriter::place() const {
    std::string at;
    for (const Level& level : levels) {
        if (level.array) {
            at += '[' + std::to_string(level.count - 1) + ']';
        } else {
            if (!at.empty()) {
                at += '.';
            }
            at += level.currentKey;
        }
    }
    return at;
}

} // namespace host
