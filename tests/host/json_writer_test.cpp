/*
 * Checks how the JSON writer spells numbers and strings. Levels opened with Empty::Drop must
 * vanish, together with their key and separating comma, when nothing went into them. Values JSON
 * cannot hold, and nesting deeper than the constructor's limit, must be reported with a path to
 * where they occurred.
 */
#include "host/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using host::JsonWriter;
using Empty = JsonWriter::Empty;

TEST(JsonWriter, NumbersAreShortestExactAndRealsKeepTheirPoint) {
    struct Case {
        double value;
        const char* written;
    };
    for (const Case& c :
         {Case{1.5, "1.5"}, Case{-2.0, "-2.0"}, Case{-0.0, "-0.0"}, Case{0.1, "0.1"},
          Case{1e21, "1e+21"}, Case{1e-7, "1e-07"}, Case{123456.789, "123456.789"}}) {
        // The constructor argument is the deepest nesting allowed; each written number must also
        // read back as the very same double.
        JsonWriter json(8);
        json.value(c.value);
        EXPECT_EQ(json.text(), c.written);
        EXPECT_EQ(std::stod(json.text()), c.value);
    }
    JsonWriter json(8);
    json.value(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(json.text(), "-9223372036854775808");
}

TEST(JsonWriter, StringsAreEscapedAndMalformedBytesReplaced) {
    JsonWriter json(8);
    json.value(std::string("q\"b\\\n\t\x01 \xC3\xA9 \xFF end", 16));
    // The length 16 covers every byte of the literal; the valid two-byte sequence is copied as it
    // is, while the stray 0xFF byte is replaced.
    EXPECT_EQ(json.text(), "\"q\\\"b\\\\\\n\\t\\u0001 \xC3\xA9 \xEF\xBF\xBD end\"");
}

TEST(JsonWriter, EmptiedLevelsGoWithTheirKeysAndCommas) {
    JsonWriter json(8);
    json.openObject();
    json.key("a");
    json.value(std::int64_t{1});
    json.key("gone");
    // This object holds only a dropped array, so it ends empty and goes as well, taking the key
    // "gone" and its comma with it.
    json.openObject(Empty::Drop);
    json.key("also gone");
    json.openArray(Empty::Drop);
    json.close();
    json.close();
    json.key("kept");
    json.openArray();
    json.openArray(Empty::Drop);
    json.close();
    json.value(true);
    json.openObject(Empty::Drop);
    json.close();
    json.close();
    json.key("empty");
    json.openObject();
    json.close();
    json.close();
    EXPECT_EQ(json.text(), R"({"a":1,"kept":[true],"empty":{}})");
    EXPECT_TRUE(json.error().empty());
}

TEST(JsonWriter, WhatJsonCannotHoldIsReportedWithItsPlace) {
    // A depth of 3 allows the object, the list and the empty array inside it, so the infinite
    // value at index 1 is the only fault.
    JsonWriter json(3);
    json.openObject();
    json.key("list");
    json.openArray();
    json.value(1.0);
    json.value(std::numeric_limits<double>::infinity());
    json.openArray();
    json.close();
    json.close();
    json.close();
    EXPECT_EQ(json.error(), "list[1]: expected a finite number, got inf");

    // The array under "inner" is a third level, one past the limit of 2; the place starts with [0]
    // because the object is the array's first element.
    JsonWriter deep(2);
    deep.openArray();
    deep.openObject();
    deep.key("inner");
    deep.openArray();
    deep.close();
    deep.close();
    deep.close();
    EXPECT_EQ(deep.error(), "[0].inner: expected at most 2 levels of nesting, got deeper");
}

} // namespace
