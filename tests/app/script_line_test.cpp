/*
 * Checks the script-line tokenizer, its quoting helper, the word reader and the number parser with
 * table-driven cases. splitScriptLine turns a line into words, or into an error with no words.
 * quotedScriptWord must give text that splitScriptLine reads back unchanged. WordReader takes
 * words in order and keeps its first refusal, and parseScriptNumber accepts only finite decimal
 * numbers.
 */
#include "app/script_line.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptLine, SplitsWordsQuotesAndComments) {
    struct Row {
        const char* name;
        const char* line;
        std::vector<std::string> words;
    };
    // The rows show that only quoted words decode \n, \t, \" and \\, that a # inside quotes is
    // kept while one outside ends the line, and that a trailing CRLF is dropped.
    const Row rows[] = {
        {"blanks", "  path   \"a b\"  1,2 ", {"path", "a b", "1,2"}},
        {"comment", "select \"x # y\" # trailing", {"select", "x # y"}},
        {"escapes", R"(expect alert "say \"hi\" \\ ok")", {"expect", "alert", R"(say "hi" \ ok)"}},
        {"line breaks and tabs", R"(text "A\nC\tD\\n")", {"text", "A\nC\tD\\n"}},
        {"unquoted words keep backslashes", R"(open a\nb)", {"open", R"(a\nb)"}},
        {"empty quoted", "name \"\"", {"name", ""}},
        {"only comment", "# nothing", {}},
        {"crlf", "export x.svg\r\n", {"export", "x.svg"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto split = app::splitScriptLine(row.line);
        ASSERT_TRUE(split.error.empty());
        std::vector<std::string> got;
        for (const auto& w : split.words) {
            got.push_back(w.text);
        }
        EXPECT_EQ(got, row.words);
    }
}

// A text quoted for a message stays on one line and reads back whole.
TEST(ScriptLine, AQuotedWordReadsBackAsItsText) {
    for (const std::string text :
         {"", "a b # c", "two\nlines\tand a tab", R"(say "hi" \ ok)", R"(\n stays)"}) {
        SCOPED_TRACE(text);
        const std::string quoted = app::quotedScriptWord(text);
        // The quoted form holds no raw line break, so a message with a newline still fits on one
        // script line.
        EXPECT_EQ(quoted.find('\n'), std::string::npos);
        const auto split = app::splitScriptLine("expect alert " + quoted);
        ASSERT_TRUE(split.error.empty()) << split.error;
        ASSERT_EQ(split.words.size(), 3U);
        EXPECT_EQ(split.words[2].text, text);
    }
}

TEST(ScriptLine, RefusesUnterminatedQuotesAndUnknownEscapes) {
    const std::pair<const char*, const char*> rows[] = {
        {"select \"open", "unterminated quoted text"},
        {"select \"open\\", "unterminated quoted text"},
        {R"(menu "a\qb")", R"(unknown escape \q in quoted text (\n, \t, \" and \\ are known))"},
    };
    // A quote left open and one ending in a lone backslash both count as unterminated, and any
    // error leaves the word list empty.
    for (const auto& [line, error] : rows) {
        SCOPED_TRACE(line);
        const auto split = app::splitScriptLine(line);
        EXPECT_EQ(split.error, error);
        EXPECT_TRUE(split.words.empty());
    }
}

TEST(ScriptLine, ReaderNamesWhatItExpected) {
    auto split = app::splitScriptLine("move 10,x 3 extra");
    app::WordReader reader(split.words);
    EXPECT_TRUE(reader.text("command"));
    // "10,x" fails as a point because its second part is no number; the error names the caller's
    // label and quotes the word.
    EXPECT_FALSE(reader.point("the offset"));
    EXPECT_EQ(reader.error(), "expected the offset as x,y, got \"10,x\"");
    // The first refusal stays.
    EXPECT_FALSE(reader.number("a count"));
    EXPECT_EQ(reader.error(), "expected the offset as x,y, got \"10,x\"");

    app::WordReader tail(app::splitScriptLine("zoom 2 3").words);
    tail.text("command");
    EXPECT_EQ(tail.number("a zoom"), 2.0);
    // finish fails while words remain, here the "3" left after the zoom.
    EXPECT_FALSE(tail.finish());
    EXPECT_EQ(tail.error(), "expected the end of the line, got \"3\"");
}

TEST(ScriptLine, NumbersAreDecimalAndFinite) {
    EXPECT_EQ(app::parseScriptNumber("-12.5"), -12.5);
    EXPECT_EQ(app::parseScriptNumber("+3"), 3.0);
    // "1e400" overflows a double, and the comma, unit and hex forms are not plain decimals, so
    // each gives an empty result.
    for (const char* bad : {"", "nan", "inf", "1e400", "1,5", "12pt", "0x10"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(app::parseScriptNumber(bad));
    }
}

} // namespace
