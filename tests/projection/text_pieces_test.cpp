/*
 * Checks the small text helpers: trimming newlines at the ends only, removing spaces together with
 * a final point, and splitting on one separator.
 */
#include "projection/text_pieces.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kyn {
namespace {

TEST(TextPieces, Table) {
    struct Row {
        const char* name;
        std::string actual;
        std::string expected;
    };
    const std::array rows{
        Row{"newlines", trimNewlines("\nabc\n"), "abc"},
        Row{"only newlines", trimNewlines("\n\n"), ""},
        Row{"inner newline stays", trimNewlines("a\nb"), "a\nb"},
        Row{"strip spaces and final point", stripSpaces("1 2 ."), "12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(TextPieces, SplitStringReadsLines) {
    // Repeated separators give an empty field between them, but a trailing separator adds no empty
    // field at the end.
    EXPECT_EQ(splitString("a\t\tb\t", '\t'), (std::vector<std::string>{"a", "", "b"}));
    // Splitting on newline also drops the carriage return before it, and the final line break
    // leaves no empty piece.
    EXPECT_EQ(splitString("one\r\ntwo\r\n", '\n'), (std::vector<std::string>{"one", "two"}));
    // Empty input gives no pieces rather than one empty piece.
    EXPECT_TRUE(splitString("", '|').empty());
}

} // namespace
} // namespace kyn
