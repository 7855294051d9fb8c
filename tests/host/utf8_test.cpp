/*
 * Feeds decodeUtf8 one encoded character or one malformed byte run per row. It checks the decoded
 * code point and byte length, or that the input is refused. Every accepted row is then encoded
 * again with appendUtf8 and must give back exactly its input bytes.
 */
#include "host/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesWellFormedSequencesAndRefusesTheRest) {
    struct Row {
        const char* name;
        std::string_view bytes;
        char32_t codePoint; // 0 with length 0: refused
        std::size_t length;
    };
    const Row rows[] = {
        {"ascii", "A", U'A', 1},
        {"two bytes", "\xC2\xB0", U'\u00B0', 2},
        {"three bytes", "\xE2\x82\xAC", U'\u20AC', 3},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"empty", "", 0, 0},
        {"lone continuation", "\x80", 0, 0},
        {"truncated", "\xE2\x82", 0, 0},
        {"overlong", "\xC0\xAF", 0, 0},
        {"surrogate", "\xED\xA0\x80", 0, 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto decoded = host::decodeUtf8(row.bytes);
        // Length 0 marks a row that must be refused, so its code point is never compared.
        if (row.length == 0) {
            EXPECT_FALSE(decoded);
            continue;
        }
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->codePoint, row.codePoint);
        EXPECT_EQ(decoded->length, row.length);
        std::string encoded;
        host::appendUtf8(encoded, row.codePoint);
        EXPECT_EQ(encoded, row.bytes) << "encoding gives the bytes back";
    }
}

} // namespace
