/*
 * Reads and writes a preferences file: a JSON object whose "Prefs" member holds the named
 * settings. Reader parses the text into a tree of Nodes whose object members are sorted by key,
 * and writeValue turns the tree back into one tab-indented, CRLF layout. Preferences owns a shared
 * PreferenceData holding that tree. Each PreferenceBool, PreferenceNumber or PreferenceString
 * keeps a weak binding and its key, looks its member up again on every read and write, and falls
 * back to its own copy. load replaces the tree inside the same PreferenceData, so items registered
 * earlier pick up the new file's values by key.
 */
#include "kit/preferences.h"

#include "host/atomic_file.h"
#include "host/read_file.h"
#include "host/utf8.h"
#include "kit/paths_p.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace hdi::core {

namespace {

// ---------------------------------------------------------------------------------------------
// The file's JSON values. Object members are kept in ascending byte order of their keys, the
// order the file is written in (std::string compares its chars as unsigned bytes).

struct Member;

// One struct serves every kind; only the fields for `kind` mean anything, and `members` must stay
// sorted by key for find and put to work.
struct Node {
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<Node> elements;
    std::vector<Member> members;

    static Node makeObject();
    static Node makeBool(bool value);
    static Node makeNumber(double value);
    static Node makeString(std::string value);

    Node* find(std::string_view key);
    // Adds the member or replaces the value of the one with that key.
    Node& put(std::string key, Node value);
};

struct Member {
    std::string key;
    Node value;
};

Node Node::makeObject() {
    Node n;
    n.kind = Kind::Object;
    return n;
}

Node Node::makeBool(bool value) {
    Node n;
    n.kind = Kind::Bool;
    n.boolean = value;
    return n;
}

Node Node::makeNumber(double value) {
    Node n;
    n.kind = Kind::Number;
    n.number = value;
    return n;
}

Node Node::makeString(std::string value) {
    Node n;
    n.kind = Kind::String;
    n.text = std::move(value);
    return n;
}

// The first member whose key is not less than `key`: the match if there is one, otherwise where
// that key would be inserted. It is a binary search, so the members must already be sorted.
auto lowerBound(std::vector<Member>& members, std::string_view key) {
    return std::lower_bound(members.begin(), members.end(), key,
                            [](const Member& m, std::string_view k) { return m.key < k; });
}

Node* Node::find(std::string_view key) {
    const auto it = lowerBound(members, key);
    return it != members.end() && it->key == key ? &it->value : nullptr;
}

// Inserting at the lower bound keeps the order. The returned reference, like any pointer into
// members, is invalidated by a later insertion into the same object, since the vector may
// reallocate.
Node& Node::put(std::string key, Node value) {
    auto it = lowerBound(members, key);
    if (it != members.end() && it->key == key) {
        it->value = std::move(value);
    } else {
        it = members.insert(it, Member{std::move(key), std::move(value)});
    }
    return it->value;
}

// Puts members read in file order into key order at once, whatever order the file has. A
// repeated key keeps its last value, as most JSON readers do.
void sortMembers(std::vector<Member>& members) {
    // Stable, so members with equal keys stay in file order and the last one read ends its run.
    // For {"a":1,"b":2,"a":3} the sort gives a:1, a:3, b:2; the loop skips a:1 because the next
    // key matches, and keeps a:3 and b:2.
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.key < b.key; });
    auto kept = members.begin();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (std::next(it) != members.end() && std::next(it)->key == it->key) {
            continue;
        }
        if (kept != it) {
            *kept = std::move(*it);
        }
        ++kept;
    }
    members.erase(kept, members.end());
}

// Names a kind for the load errors, as in "got an array".
const char* kindName(Node::Kind kind) {
    switch (kind) {
    case Node::Kind::Null:
        return "null";
    case Node::Kind::Bool:
        return "a bool";
    case Node::Kind::Number:
        return "a number";
    case Node::Kind::String:
        return "a string";
    case Node::Kind::Array:
        return "an array";
    case Node::Kind::Object:
        return "an object";
    }
    return "a value";
}

// ---------------------------------------------------------------------------------------------
// Reader. It takes standard JSON and the store's own dialect, in which strings hold raw control
// characters (TABs and line breaks among them). In a string, a backslash starts one of JSON's
// escapes (\" \\ \/ \b \f \n \r \t \uXXXX); any other backslash, as files that escape only quotes
// hold them, is a literal backslash. Numbers must be finite: one too large for a double refuses the
// file, one too small reads as zero.

// Nesting deeper than this refuses the file rather than the stack.
constexpr int kMaxDepth = 200;

// Walks `text` with `pos`. `line` counts newlines, both between tokens and inside strings, for the
// error message. The Reader holds only a view, so the text must outlive it.
class Reader {
public:
    explicit Reader(std::string_view input)
        : text(input) {}

    // The value of the whole text, or nothing with `problem` set.
    std::optional<Node> readDocument() {
        Node root;
        skipBlanks();
        if (!readValue(root, 0)) {
            return std::nullopt;
        }
        skipBlanks();
        // Anything but blanks after the value refuses the file.
        if (pos != text.size()) {
            fail("end of file");
            return std::nullopt;
        }
        return root;
    }

    // "<line>: expected <what>, got <what>".
    std::string problem;

private:
    bool atEnd() const { return pos >= text.size(); }

    void skipBlanks() {
        while (!atEnd()) {
            const char c = text[pos];
            if (c == '\n') {
                ++line;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++pos;
        }
    }

    // Describes the character at pos for an error: printable ASCII goes in quotes and any other
    // byte in hex, so the DEL byte shows as "byte 0x7f".
    std::string found() const {
        if (atEnd()) {
            return "end of file";
        }
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c < 0x20 || c >= 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            return std::string("byte 0x") + kHex[c >> 4] + kHex[c & 15];
        }
        return std::string("'") + static_cast<char>(c) + "'";
    }

    // Only the first failure is kept: outer levels return false without overwriting it, so the
    // message points at the innermost cause.
    bool fail(std::string_view expected) {
        if (problem.empty()) {
            problem =
                std::to_string(line) + ": expected " + std::string(expected) + ", got " + found();
        }
        return false;
    }

    // depth counts open containers only. Each object or array adds one before its own limit check,
    // so 201 nested arrays refuse the file while 200 are read.
    bool readValue(Node& out, int depth) {
        if (atEnd()) {
            return fail("a value");
        }
        switch (text[pos]) {
        case '{':
            return readObject(out, depth + 1);
        case '[':
            return readArray(out, depth + 1);
        case '"':
            out.kind = Node::Kind::String;
            return readString(out.text);
        case 't':
            return readWord("true", out, Node::makeBool(true));
        case 'f':
            return readWord("false", out, Node::makeBool(false));
        case 'n':
            return readWord("null", out, Node());
        default:
            if (text[pos] == '-' || (text[pos] >= '0' && text[pos] <= '9')) {
                return readNumber(out);
            }
            return fail("a value");
        }
    }

    bool readWord(std::string_view word, Node& out, Node value) {
        // substr stops at the end of the text, so a truncated word just fails to match. Only the
        // word itself is checked: in "trueX" the X is refused by whatever reads next.
        if (text.substr(pos, word.size()) != word) {
            return fail("a value");
        }
        pos += word.size();
        out = std::move(value);
        return true;
    }

    // Members are gathered in file order, then sorted with duplicates dropped once the closing
    // brace is read.
    bool readObject(Node& out, int depth) {
        if (depth > kMaxDepth) {
            return fail("at most " + std::to_string(kMaxDepth) + " levels of nesting");
        }
        out = Node::makeObject();
        ++pos;
        skipBlanks();
        if (!atEnd() && text[pos] == '}') {
            ++pos;
            return true;
        }
        for (;;) {
            // Keys must be strings; a trailing comma before '}' fails here too.
            if (atEnd() || text[pos] != '"') {
                return fail("'\"' starting a key");
            }
            std::string key;
            if (!readString(key)) {
                return false;
            }
            skipBlanks();
            if (atEnd() || text[pos] != ':') {
                return fail("':'");
            }
            ++pos;
            skipBlanks();
            Node value;
            if (!readValue(value, depth)) {
                return false;
            }
            out.members.push_back(Member{std::move(key), std::move(value)});
            skipBlanks();
            if (!atEnd() && text[pos] == ',') {
                ++pos;
                skipBlanks();
                continue;
            }
            if (!atEnd() && text[pos] == '}') {
                ++pos;
                sortMembers(out.members);
                return true;
            }
            return fail("',' or '}'");
        }
    }

    bool readArray(Node& out, int depth) {
        if (depth > kMaxDepth) {
            return fail("at most " + std::to_string(kMaxDepth) + " levels of nesting");
        }
        out = Node();
        out.kind = Node::Kind::Array;
        ++pos;
        skipBlanks();
        if (!atEnd() && text[pos] == ']') {
            ++pos;
            return true;
        }
        for (;;) {
            Node value;
            if (!readValue(value, depth)) {
                return false;
            }
            out.elements.push_back(std::move(value));
            skipBlanks();
            if (!atEnd() && text[pos] == ',') {
                ++pos;
                skipBlanks();
                continue;
            }
            if (!atEnd() && text[pos] == ']') {
                ++pos;
                return true;
            }
            return fail("',' or ']'");
        }
    }

    // Reads exactly four hex digits of either case at `at`; fewer digits, the end of the text or a
    // sign gives nothing.
    std::optional<unsigned> hex4(std::size_t at) const {
        if (at + 4 > text.size()) {
            return std::nullopt;
        }
        unsigned value = 0;
        const auto first = text.data() + at;
        const auto result = std::from_chars(first, first + 4, value, 16);
        if (result.ec != std::errc() || result.ptr != first + 4) {
            return std::nullopt;
        }
        return value;
    }

    // After "\u" at text[pos - 1]: consumes the escape (a surrogate pair as one) when it is
    // well formed and appends the character. A malformed one is left for the caller to keep
    // as literal text.
    bool readUnicodeEscape(std::string& out) {
        const auto unit = hex4(pos + 1);
        // pos is on the 'u', so the first unit's digits start at pos + 1; a low surrogate in first
        // place is malformed.
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) {
            return false;
        }
        if (*unit < 0xD800 || *unit > 0xDBFF) {
            // Not a surrogate: one character, and pos skips the 'u' and its four digits.
            host::appendUtf8(out, static_cast<char32_t>(*unit));
            pos += 5;
            return true;
        }
        if (text.substr(pos + 5, 2) != "\\u") {
            return false;
        }
        const auto low = hex4(pos + 7);
        if (!low || *low < 0xDC00 || *low > 0xDFFF) {
            return false;
        }
        host::appendUtf8(
            out, static_cast<char32_t>(0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00)));
        pos += 11;
        return true;
    }

    bool readString(std::string& out) {
        // Entered with pos on the opening quote. Bytes other than the escapes are copied as they
        // are, raw control characters and line breaks included.
        ++pos;
        while (!atEnd()) {
            const char c = text[pos];
            if (c == '"') {
                ++pos;
                return true;
            }
            if (c == '\n') {
                ++line;
            }
            ++pos;
            // A backslash that is the text's last byte is kept, and the loop then ends in the
            // unclosed-string failure.
            if (c != '\\' || atEnd()) {
                out += c;
                continue;
            }
            const char e = text[pos];
            char plain = '\0';
            switch (e) {
            case '"':
            case '\\':
            case '/':
                plain = e;
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u':
                if (readUnicodeEscape(out)) {
                    continue;
                }
                out += '\\';
                continue;
            default:
                // Any other escape letter keeps its backslash: "\q" becomes a backslash then q,
                // the letter being read next as plain text.
                out += '\\';
                continue;
            }
            out += plain;
            ++pos;
        }
        return fail("'\"' closing the string");
    }

    // JSON's number grammar, read in the "C" rules whatever the process locale is.
    bool readNumber(Node& out) {
        // The grammar is checked by hand, then from_chars converts exactly the checked span.
        const std::size_t start = pos;
        auto digits = [&] {
            const std::size_t from = pos;
            while (!atEnd() && text[pos] >= '0' && text[pos] <= '9') {
                ++pos;
            }
            return pos - from;
        };
        if (text[pos] == '-') {
            ++pos;
        }
        const std::size_t intStart = pos;
        const std::size_t intDigits = digits();
        // No digits, as in "-" or "-.5", or a leading zero, as in "01", refuses the number; a lone
        // "0" is fine.
        if (intDigits == 0 || (intDigits > 1 && text[intStart] == '0')) {
            return fail("a number");
        }
        std::size_t leadingFractionZeros = 0;
        if (!atEnd() && text[pos] == '.') {
            ++pos;
            const std::size_t fracStart = pos;
            if (digits() == 0) {
                return fail("a digit after '.'");
            }
            // Counts the zeros right after the point, 2 for ".005", which places an out-of-range
            // value below.
            while (fracStart + leadingFractionZeros < pos &&
                   text[fracStart + leadingFractionZeros] == '0') {
                ++leadingFractionZeros;
            }
        }
        long long exponent = 0;
        if (!atEnd() && (text[pos] == 'e' || text[pos] == 'E')) {
            ++pos;
            bool negative = false;
            if (!atEnd() && (text[pos] == '+' || text[pos] == '-')) {
                negative = text[pos] == '-';
                ++pos;
            }
            const std::size_t expStart = pos;
            if (digits() == 0) {
                return fail("a digit in the exponent");
            }
            // Accumulation stops once the exponent reaches 1000000. That keeps it from overflowing
            // and is still far beyond any double's range, so the classification below stays right.
            for (std::size_t i = expStart; i < pos && exponent < 1000000; ++i) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            exponent = negative ? -exponent : exponent;
        }
        double value = 0.0;
        const auto result = std::from_chars(text.data() + start, text.data() + pos, value);
        if (result.ec == std::errc::result_out_of_range) {
            // Out of range either way: the decimal magnitude tells overflow from underflow.
            const bool zeroInteger = intDigits == 1 && text[intStart] == '0';
            // The count of digits before the point, as shifted by the exponent. For 1e400 it is 1
            // + 400 = 401, positive, so the file is refused. For 0.005e-400 it is -400 - 2 = -402,
            // so the value reads as zero. For 0.5e400 it is 400 - 0 = 400, refused.
            const long long magnitude =
                zeroInteger ? exponent - static_cast<long long>(leadingFractionZeros)
                            : exponent + static_cast<long long>(intDigits);
            if (magnitude > 0) {
                // pos is reset so the error names the number's first character.
                pos = start;
                return fail("a number within the range of a double");
            }
            // Underflow keeps the sign, so "-1e-400" gives -0.0.
            value = text[start] == '-' ? -0.0 : 0.0;
        } else if (result.ec != std::errc() || result.ptr != text.data() + pos ||
                   !std::isfinite(value)) {
            pos = start;
            return fail("a number");
        }
        out = Node::makeNumber(value);
        return true;
    }

    std::string_view text;
    std::size_t pos = 0;
    int line = 1;
};

// ---------------------------------------------------------------------------------------------
// Writer: the file's one layout (see the class comment in the header).

constexpr std::string_view kLineBreak = "\r\n";

// "%.15lf" in the "C" rules, then trailing zeros and a trailing point removed. A value that is
// not finite has no JSON form and is written as 0.
std::string formatNumber(double value) {
    // 2.5 prints as "2.500000000000000" and trims to "2.5"; for 3.0 the trim reaches the point,
    // which goes too, giving "3". Anything below half the 15th decimal prints as zero, so 1e-20 is
    // written "0" and -1e-20 "-0".
    if (!std::isfinite(value)) {
        return "0";
    }
    // The largest double has 309 integer digits; with the sign, point and 15 decimals that is
    // well below the buffer.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 15);
    std::string text(buffer, result.ptr);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        std::size_t end = text.find_last_not_of('0');
        if (end == point) {
            end = point - 1;
        }
        text.erase(end + 1);
    }
    return text;
}

void writeString(std::string& out, std::string_view value) {
    // Only quotes and backslashes are escaped; control characters and other bytes are written raw,
    // and the Reader's dialect reads them back unchanged.
    out += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

void writeIndent(std::string& out, int depth) {
    out.append(static_cast<std::size_t>(depth), '\t');
}

void writeValue(std::string& out, const Node& node, int depth) {
    // A nested container opens on a new line at its own depth, and every item sits on its own
    // tab-indented line, with nothing after the final bracket. {"Prefs":{"a":1}} becomes six
    // CRLF-separated lines: {, TAB "Prefs":, TAB {, TAB TAB "a":1, TAB }, }. An array element that
    // is a container leaves a line of only tabs before its bracket.
    switch (node.kind) {
    case Node::Kind::Null:
        out += "null";
        return;
    case Node::Kind::Bool:
        out += node.boolean ? "true" : "false";
        return;
    case Node::Kind::Number:
        out += formatNumber(node.number);
        return;
    case Node::Kind::String:
        writeString(out, node.text);
        return;
    case Node::Kind::Array:
    case Node::Kind::Object:
        break;
    }
    const bool isObject = node.kind == Node::Kind::Object;
    const std::size_t count = isObject ? node.members.size() : node.elements.size();
    if (depth > 0) {
        out += kLineBreak;
        writeIndent(out, depth);
    }
    out += isObject ? '{' : '[';
    out += kLineBreak;
    for (std::size_t i = 0; i < count; ++i) {
        writeIndent(out, depth + 1);
        if (isObject) {
            writeString(out, node.members[i].key);
            out += ':';
            writeValue(out, node.members[i].value, depth + 1);
        } else {
            writeValue(out, node.elements[i], depth + 1);
        }
        if (i + 1 < count) {
            out += ',';
        }
        out += kLineBreak;
    }
    // An empty container closes on the line after its opening bracket, without a blank line.
    writeIndent(out, depth);
    out += isObject ? '}' : ']';
}

// ---------------------------------------------------------------------------------------------
// Files.

constexpr std::string_view kPrefsKey = "Prefs";

} // namespace

// ---------------------------------------------------------------------------------------------
// Store.

namespace detail {

// Held by the store through a shared pointer and by each item's binding through a weak one, so an
// item can tell, by locking, whether the store still exists.
struct PreferenceData {
    // Always an object holding the object "Prefs".
    Node root = emptyRoot();

    static Node emptyRoot() {
        Node root = Node::makeObject();
        root.put(std::string(kPrefsKey), Node::makeObject());
        return root;
    }

    // The invariant above is what makes dereferencing the found member valid.
    Node& prefs() { return *root.find(kPrefsKey); }
};

} // namespace detail

namespace {

// The store member an item is bound to, while the store lives and the member has the kind.
Node* boundMember(const detail::PreferenceBinding& binding, Node::Kind kind) {
    // Looked up again on every call, since no Node pointer can be kept across insertions or loads.
    // Gives nothing when the item was never bound, the store is gone, the key is absent or the
    // member now has another kind; the accessors then use their own copy.
    if (!binding.bound) {
        return nullptr;
    }
    const auto data = binding.data.lock();
    if (!data) {
        return nullptr;
    }
    Node* member = data->prefs().find(binding.key);
    return member != nullptr && member->kind == kind ? member : nullptr;
}

} // namespace

bool PreferenceBool::boolValue() const {
    const Node* member = boundMember(binding, Node::Kind::Bool);
    return member != nullptr ? member->boolean : own;
}

void PreferenceBool::setBoolValue(bool value) {
    // own is updated every time, so the value survives the store's destruction or a load that
    // drops the member.
    own = value;
    if (Node* member = boundMember(binding, Node::Kind::Bool)) {
        member->boolean = value;
    }
}

double PreferenceNumber::floatValue() const {
    const Node* member = boundMember(binding, Node::Kind::Number);
    return member != nullptr ? member->number : own;
}

std::int32_t PreferenceNumber::intValue() const {
    // 2.5 gives 3, -2.5 gives -3, 3e10 clamps to 2147483647 and -infinity to the int32 minimum.
    // NaN, which clamp cannot order, is answered with 0 first.
    const double value = floatValue();
    if (std::isnan(value)) {
        return 0;
    }
    // std::round takes halves away from zero.
    const double rounded = std::round(value);
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(rounded, kLow, kHigh));
}

void PreferenceNumber::setFloatValue(double value) {
    own = value;
    if (Node* member = boundMember(binding, Node::Kind::Number)) {
        member->number = value;
    }
}

void PreferenceNumber::setIntValue(std::int32_t value) {
    setFloatValue(static_cast<double>(value));
}

std::string PreferenceString::stringValue() const {
    const Node* member = boundMember(binding, Node::Kind::String);
    return member != nullptr ? member->text : own;
}

void PreferenceString::setStringValue(std::string value) {
    // The member gets a copy before `value` is moved into own.
    if (Node* member = boundMember(binding, Node::Kind::String)) {
        member->text = value;
    }
    own = std::move(value);
}

Preferences::Preferences()
    : data(std::make_shared<detail::PreferenceData>()) {}
Preferences::~Preferences() = default;
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;

bool Preferences::open(const std::string& path, Preferences& store) {
    // Loads into an existing store; the result is load's.
    return store.load(path);
}

bool Preferences::reload(const std::string& path) {
    return load(path);
}

bool Preferences::load(const std::string& path) {
    // The data object stays the same so that registered items find the new members by key.
    attached().root = detail::PreferenceData::emptyRoot();
    unreadable = false;
    error.clear();
    if (path.empty()) {
        return false;
    }
    const std::string native = detail::nativePath(path);
    std::string bytes;
    switch (host::readRegularFile(native, host::kMaxPreferencesFileBytes, bytes, error)) {
    case host::ReadOutcome::Missing:
        return true;
    case host::ReadOutcome::Failed:
        unreadable = true;
        return true;
    case host::ReadOutcome::Read:
        break;
    }
    Reader reader(bytes);
    std::optional<Node> root = reader.readDocument();
    if (!root) {
        unreadable = true;
        error = native + ":" + reader.problem;
        return true;
    }
    if (root->kind != Node::Kind::Object) {
        unreadable = true;
        error = native + ":1: expected an object holding \"Prefs\", got " + kindName(root->kind);
        return true;
    }
    const Node* prefs = root->find(kPrefsKey);
    if (prefs == nullptr || prefs->kind != Node::Kind::Object) {
        unreadable = true;
        error = native + ":1: expected \"Prefs\" to be an object, got " +
                (prefs == nullptr ? std::string("no \"Prefs\"") : kindName(prefs->kind));
        return true;
    }
    // Assigned into the same PreferenceData, so items keep their binding. Members absent from the
    // new file, even ones registered before, are gone, and those items fall back to their own
    // copies until registered again. Members beside "Prefs" are kept and written back on save.
    data->root = std::move(*root);
    return true;
}

bool Preferences::save(const std::string& path) {
    // Before writing, adds __vn (0) and __vs (empty) when they are missing and counts the save in
    // SaveCount, which restarts at 1 when it is absent, not a number or not finite. These changes
    // stay in the store even when the path is empty.
    Node& prefs = attached().prefs();
    if (prefs.find("__vn") == nullptr) {
        prefs.put("__vn", Node::makeNumber(0.0));
    }
    if (prefs.find("__vs") == nullptr) {
        prefs.put("__vs", Node::makeString(""));
    }
    Node* count = prefs.find("SaveCount");
    if (count != nullptr && count->kind == Node::Kind::Number && std::isfinite(count->number)) {
        count->number += 1.0;
    } else {
        prefs.put("SaveCount", Node::makeNumber(1.0));
    }
    if (path.empty()) {
        return false;
    }
    std::string bytes;
    writeValue(bytes, data->root, 0);
    std::string why;
    return host::writeFileAtomically(detail::nativePath(path), bytes, why);
}

namespace {

// Finds or adds the "Prefs" member for a registration. A member of another kind counts as
// missing: the default takes its place, so that the next save writes the right kind.
bool memberFor(detail::PreferenceData& data, const std::string& key, Node defaultNode,
               Node*& member) {
    // A wrong-kind member is replaced: a key holding a string, registered now as a number, ends up
    // holding the number default. `member` is valid only until the next insertion into "Prefs", so
    // callers read it at once.
    Node& prefs = data.prefs();
    member = prefs.find(key);
    if (member == nullptr || member->kind != defaultNode.kind) {
        member = &prefs.put(key, std::move(defaultNode));
    }
    return true;
}

} // namespace

bool Preferences::getOrCreateBool(const std::string& key, bool defaultValue, PreferenceBool& item) {
    Node* member = nullptr;
    const bool bound = memberFor(attached(), key, Node::makeBool(defaultValue), member);
    item.binding = {data, key, bound};
    // A value already in the store wins over the default.
    item.own = bound ? member->boolean : defaultValue;
    return bound;
}

bool Preferences::getOrCreateNumber(const std::string& key, std::int32_t defaultValue,
                                    PreferenceNumber& item) {
    // The int default is stored as a double, like every number.
    return getOrCreateNumber(key, static_cast<double>(defaultValue), item);
}

bool Preferences::getOrCreateNumber(const std::string& key, double defaultValue,
                                    PreferenceNumber& item) {
    Node* member = nullptr;
    const bool bound = memberFor(attached(), key, Node::makeNumber(defaultValue), member);
    item.binding = {data, key, bound};
    item.own = bound ? member->number : defaultValue;
    return bound;
}

bool Preferences::getOrCreateString(const std::string& key, const std::string& defaultValue,
                                    PreferenceString& item) {
    Node* member = nullptr;
    const bool bound = memberFor(attached(), key, Node::makeString(defaultValue), member);
    item.binding = {data, key, bound};
    item.own = bound ? member->text : defaultValue;
    return bound;
}

detail::PreferenceData& Preferences::attached() {
    // Only a moved-from store lacks its data.
    if (!data) {
        // Items bound before the move stay with the store that took the data; this store starts
        // empty.
        data = std::make_shared<detail::PreferenceData>();
    }
    return *data;
}

} // namespace hdi::core
