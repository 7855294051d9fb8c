#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

/// Writes JSON text as it goes, without blanks: objects and arrays are opened, filled and
/// closed in turn, numbers are written shortest-exact (a real always with a point or an
/// exponent, so that it reads back as a real), strings as UTF-8 with each malformed byte
/// replaced by U+FFFD.
///
/// What a JSON file cannot hold, a number that is not finite or an object or array nested
/// deeper than the limit, makes the text unusable: the first such value is kept as an error
/// naming its place as a JSON path ("layers[0].art[2].style.stroke.width: ...").
class JsonWriter {
public:
    /// What close() does with an object or array that got no members.
    enum class Empty { Keep, Drop };

    explicit JsonWriter(std::size_t nestingLimit)
        : maxNesting(nestingLimit) {}

    /// Names the next value, in an object.
    void key(std::string_view name);

    void value(double v);
    void value(std::int64_t v);
    void value(bool v);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }

    void openObject(Empty empty = Empty::Keep);
    void openArray(Empty empty = Empty::Keep);
    /// Closes the innermost open object or array. One opened with Empty::Drop that got no
    /// members goes with its key, as if it had never been opened.
    void close();

    /// Makes room for about bytes of text, so that a long text is not copied as it grows.
    void reserve(std::size_t bytes) { out.reserve(bytes); }

    /// The text so far; complete once every object and array is closed.
    [[nodiscard]] const std::string& text() const noexcept { return out; }
    /// The text, handed over; the writer is left empty.
    [[nodiscard]] std::string takeText() noexcept { return std::move(out); }
    /// Empty while everything written could be held.
    [[nodiscard]] const std::string& error() const noexcept { return firstError; }

private:
    struct Level {
        bool array = false;
        bool dropWhenEmpty = false;
        std::size_t count = 0;  ///< members or elements begun
        std::size_t start = 0;  ///< where the text stood before the level's key or comma
        std::string currentKey; ///< in an object, the key of the member being written
    };

    // Starts the next value: the comma before it, and its place for a later error.
    void beginValue();
    void open(char bracket, Empty empty);
    void writeString(std::string_view text);
    void fail(const std::string& what);
    [[nodiscard]] std::string place() const;

    std::string out;
    std::vector<Level> levels;
    std::size_t maxNesting;
    std::size_t keyStart = 0; ///< where the text stood before the last key and its comma
    std::string firstError;
};

} // namespace host
