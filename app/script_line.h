#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

/// One word of a script line. Quoted words keep their blanks and may be empty.
struct Word {
    std::string text;
    bool quoted = false;
};

/// The words of one line, or the reason the line cannot be read.
struct SplitLine {
    std::vector<Word> words;
    std::string error;
};

/// Splits a script line into words at blanks. A word in double quotes may hold blanks, and
/// \n, \t, \" and \\ inside it stand for a line break, a tab, a quote and a backslash; any
/// other backslash is refused. A # outside quotes starts a comment.
[[nodiscard]] SplitLine splitScriptLine(std::string_view line);

/// Text as one quoted script word, which splitScriptLine reads back: line breaks, tabs, quotes
/// and backslashes are written \n, \t, \" and \\, so that a message shows it on one line.
[[nodiscard]] std::string quotedScriptWord(std::string_view text);

/// Reads the words of one line in order; each read names what it expects, so that a refusal
/// says "expected <what>, got <word>".
class WordReader {
public:
    explicit WordReader(std::vector<Word> lineWords)
        : words(std::move(lineWords)) {}

    [[nodiscard]] bool atEnd() const noexcept { return next >= words.size(); }
    /// The next word without taking it, or empty at the end.
    [[nodiscard]] std::string_view peek() const noexcept;
    /// Words not taken yet.
    [[nodiscard]] std::size_t wordsLeft() const noexcept {
        return atEnd() ? 0 : words.size() - next;
    }
    /// Whether the next word was written in quotes (false at the end).
    [[nodiscard]] bool nextQuoted() const noexcept { return !atEnd() && words[next].quoted; }
    /// Takes the next word if it is exactly keyword (unquoted).
    bool accept(std::string_view keyword);

    std::optional<std::string> text(std::string_view what);
    std::optional<double> number(std::string_view what);
    /// A number from low to high; a number outside is refused with the range and the value.
    std::optional<double> numberWithin(std::string_view what, double low, double high);
    std::optional<long long> integer(std::string_view what);
    /// A point written "x,y".
    std::optional<std::pair<double, double>> point(std::string_view what);

    /// The first refusal, empty while every read succeeded.
    [[nodiscard]] const std::string& error() const noexcept { return failure; }
    /// Records a refusal unless one is recorded already; returns false for use in conditions.
    bool fail(std::string message);
    /// Refuses words left over at the end of a command.
    bool finish();

private:
    bool expectWord(std::string_view what);

    std::vector<Word> words;
    std::size_t next = 0;
    std::string failure;
};

/// Reads a whole decimal number (no "inf" or "nan"); nullopt for anything else.
[[nodiscard]] std::optional<double> parseScriptNumber(std::string_view text);
/// A number as scripts write it and messages show it: up to 10 significant digits.
[[nodiscard]] std::string formatScriptNumber(double value);

} // namespace app
