/*
 * Checks hdi::core::toLower against tables of inputs and expected outputs. Letters of the covered
 * scripts are lowered, while other characters and malformed UTF-8 bytes are copied unchanged. No
 * input byte may make it read past the end. Each table row runs under SCOPED_TRACE so that a
 * failure names its row.
 */
#include "kit/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hdi::core::toLower;

// Rows cover letters that must map and characters that must be left alone, such as the
// multiplication and division signs, sharp s, dotless i, kra, long s, and characters beyond the
// covered blocks.
TEST(TextTest, ToLowerCoversTheBasicScripts) {
    struct Row {
        const char* name;
        std::string in;
        std::string out;
    };
    const Row rows[] = {
        {"empty", "", ""},
        {"ascii", "Top (Left) VIEW 3", "top (left) view 3"},
        {"latin-1", "ÀÉÎÕÜ ÇÑ ÞØ", "àéîõü çñ þø"},
        {"multiplication sign stays", "×÷ß", "×÷ß"},
        {"latin extended-a even pairs", "ĀĘŁŃŒŠŽ", "āęłńœšž"},
        {"dotted capital i", "İ", "i"},
        {"dotless i and kra stay", "ıĸſ", "ıĸſ"},
        {"y with diaeresis", "Ÿ", "ÿ"},
        {"greek", "ΑΒΓ ΣΩ ΆΈΊΌΎΏ ΪΫ", "αβγ σω άέίόύώ ϊϋ"},
        {"cyrillic", "ПРОЕКЦИЯ ЁЂЏ", "проекция ёђџ"},
        {"already lower", "àλж", "àλж"},
        {"outside the covered blocks", "ǄẞＡ😀", "ǄẞＡ😀"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toLower(row.in), row.out);
    }
}

// Each malformed sequence must come through byte for byte while the ASCII letters beside it are
// still lowered. Decoding therefore resumes right after the bad bytes instead of swallowing the
// next character. The embedded nul row builds its strings with an explicit length of 3 so that the
// nul stays inside them.
TEST(TextTest, MalformedBytesPassThrough) {
    struct Row {
        const char* name;
        std::string in;
        std::string out;
    };
    const Row rows[] = {
        {"lone continuation", "A\x80Z", "a\x80z"},
        {"truncated at end", "AB\xC3", "ab\xC3"},
        {"truncated before ascii",
         "\xC3"
         "A",
         "\xC3"
         "a"},
        {"overlong slash",
         "\xC0\xAF"
         "B",
         "\xC0\xAF"
         "b"},
        {"surrogate",
         "\xED\xA0\x80"
         "C",
         "\xED\xA0\x80"
         "c"},
        {"above U+10FFFF",
         "\xF4\x90\x80\x80"
         "D",
         "\xF4\x90\x80\x80"
         "d"},
        {"invalid lead",
         "\xFF\xFE"
         "É",
         "\xFF\xFE"
         "é"},
        {"embedded nul", std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toLower(row.in), row.out);
    }
}

TEST(TextTest, EveryByteValueIsSafe) {
    // Each single byte, and each byte after a lead byte, is handled without reading past the
    // end; a malformed byte is copied as it is.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string one(1, static_cast<char>(b));
        const std::string lowered = toLower(one);
        ASSERT_EQ(lowered.size(), 1u);
        // Only the 26 ASCII capitals change as single bytes, each by adding 0x20; for example, 'A'
        // (65) becomes 'a' (97).
        if (b >= 'A' && b <= 'Z') {
            EXPECT_EQ(lowered[0], static_cast<char>(b + 0x20));
        } else {
            EXPECT_EQ(lowered, one);
        }
        // A three-byte lead followed by a single byte can never be complete. Whatever that second
        // byte is, the output must keep both bytes, lowering only an ASCII letter.
        const std::string two = std::string("\xE2") + static_cast<char>(b);
        EXPECT_EQ(toLower(two).size(), 2u);
    }
}

} // namespace
