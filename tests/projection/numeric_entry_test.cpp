/*
 * Checks the text readers and writers for numeric entry fields, one table of named rows at a time.
 * Each row runs under SCOPED_TRACE, so a failing row names itself. Readers take text, an
 * out-parameter and sometimes a field unit and a ruler code, and return whether they succeeded.
 * The output is filled with kUntouched first, so a refused read can be shown to leave it alone.
 * Lengths come back in points, 72 to the inch. ScopedUserSuite installs a host with a chosen
 * decimal separator for its scope, so the round-trip tests run writers and readers under no host,
 * a point host and a comma host.
 */
#include "projection/numeric_entry.h"
#include "tests/support/host_user_suite.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace kyn {
namespace {

using test::isNear;
using test::ScopedUserSuite;

// Written into outputs before a call, so that a failure can be seen to leave them alone.
constexpr double kUntouched = -12345.0;
// Points per millimetre, 72 / 25.4, so "10mm" reads as 28.35 points; kCm is ten times this.
constexpr double kMm = 2.8346456692913384;
constexpr double kCm = 28.346456692913385;

// Ruler code passed for a field without a document: with it, an "x" unit formats as points, while
// named units such as "in" still decide the unit.
constexpr int kNoDocument = 50;

// One reader case: text, field unit (empty for unitless readers) and the expected value, where
// std::nullopt means the call must return false and leave the output at kUntouched.
struct ReadRow {
    const char* name;
    std::string text;
    std::string unit;
    std::optional<double> expected; // nothing: the read fails
};

// parseNumber reads a leading number and ignores the text after it. It refuses empty text, stray
// signs, NaN, infinities and any value that overflows a double. Results too small to hold become 0
// rather than a failure, even with an exponent too large for a long long.
TEST(ParseNumber, ReadsOneNumberAndRefusesTheRest) {
    // The 300-digit mantissas go with the most extreme long long exponent: with a negative one the
    // read must still give zero, and with a positive one it must be refused as overflow.
    const std::array rows{
        ReadRow{"decimal comma", "2,5", "", 2.5},
        ReadRow{"trailing text ignored", "12abc", "", 12},
        ReadRow{"leading white space", " \t7.25", "", 7.25},
        ReadRow{"plus sign", "+5", "", 5},
        ReadRow{"exponent", "1.5e3", "", 1500},
        ReadRow{"underflow reads as zero", "1e-400", "", 0.0},
        ReadRow{"long mantissa, huge negative exponent",
                std::string(300, '7') + "e-9223372036854775807", "", 0.0},
        ReadRow{"long mantissa, huge exponent", std::string(300, '7') + "e9223372036854775807", "",
                std::nullopt},
        ReadRow{"exponent beyond long long", "0.5e-99999999999999999999", "", 0.0},
        ReadRow{"empty", "", "", std::nullopt},
        ReadRow{"letters", "abc", "", std::nullopt},
        ReadRow{"two signs", "+-5", "", std::nullopt},
        ReadRow{"nan", "nan", "", std::nullopt},
        ReadRow{"inf", "inf", "", std::nullopt},
        ReadRow{"negative infinity", "-Infinity", "", std::nullopt},
        ReadRow{"overflow", "1e400", "", std::nullopt},
        ReadRow{"overflow in digits", std::string(400, '9'), "", std::nullopt},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        double value = kUntouched;
        // The flag and the value are checked apart, so a refused row must also leave value
        // untouched. Exact equality is used because each accepted text spells its value exactly.
        EXPECT_EQ(parseNumber(row.text, value), row.expected.has_value());
        EXPECT_EQ(value, row.expected.value_or(kUntouched));
    }
}

// parseLength turns text into points, where a bare number takes the field's unit. For example,
// "5'6\"" is 66 inches × 72 = 4752, "5p6" is 5 × 12 + 6 = 66, and in an "fi" field a bare "6" is 6
// inches, or 432. A unit written in the text wins over the field's unit, in any case and with a
// trailing degree sign. The last row only overflows once the inch factor is applied: 1e307 × 72.
TEST(ParseLength, UnitsAndTheirFactors) {
    const std::array rows{
        ReadRow{"bare number in the unit", "10", "mm", 10 * kMm},
        ReadRow{"inches", "1in", "mm", 72},
        ReadRow{"inch mark", "1\"", "mm", 72},
        ReadRow{"foot mark", "2'", "mm", 1728},
        ReadRow{"feet and inch marks", "5'6\"", "mm", 4752},
        ReadRow{"feet and inches", "5ft6in", "mm", 4752},
        ReadRow{"picas and points", "5p6", "mm", 66},
        ReadRow{"px reads as points", "3px", "mm", 3},
        ReadRow{"metres", "1m", "mm", 2834.6456692913384},
        ReadRow{"yards", "1yd", "mm", 2592},
        ReadRow{"centimetres with comma and spaces", "2,5 cm", "mm", 2.5 * kCm},
        ReadRow{"upper case and degree sign", "3MM\xC2\xB0", "in", 3 * kMm},
        ReadRow{"feet/inches field reads inches", "6", "fi", 432},
        ReadRow{"no document: x is points", "2", "x", 2},
        ReadRow{"negative picas", "-5p6", "mm", -66},
        ReadRow{"negative points-only picas", "-0p6", "mm", -6},
        ReadRow{"negative feet and inches", "-1' 0.5\"", "mm", -900},
        ReadRow{"empty text", "", "mm", std::nullopt},
        ReadRow{"unitless field", "5mm", "", std::nullopt},
        ReadRow{"no number", "mm", "mm", std::nullopt},
        ReadRow{"nan", "nan", "mm", std::nullopt},
        ReadRow{"overflow after conversion", "1" + std::string(307, '0') + "in", "mm",
                std::nullopt},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        double length = kUntouched;
        // A tolerance is used because factors such as 72 / 25.4 are inexact; refused rows must
        // still leave kUntouched.
        EXPECT_EQ(parseLength(row.text, length, row.unit), row.expected.has_value());
        EXPECT_TRUE(isNear(length, row.expected.value_or(kUntouched), 1e-9));
    }
}

// Here a refused read does write its output: the number before an unknown unit is stored, 1 for "1
// km", and the call still returns false.
TEST(ParseLength, UnknownUnitStoresTheNumberAndFails) {
    double length = kUntouched;
    EXPECT_FALSE(parseLength("1 km", length, "mm"));
    EXPECT_EQ(length, 1.0);
}

// The fourth argument, a ruler code, decides what a bare number means in an "x" field. With ruler
// 20, "2" is 2 × 28.3465 = 56.69 points; with 70 it is 2 × 864 = 1728. Picas, pixels and the
// unlisted code 1000 all read it as 2 points.
TEST(ParseLength, BareNumbersTakeTheDocumentRulerUnit) {
    struct Row {
        const char* name;
        int ruler;
        double expected;
    };
    const std::array rows{
        Row{"inches", 10, 144},
        Row{"centimetres", 20, 56.69291338582677},
        Row{"millimetres", 30, 2 * kMm},
        Row{"picas read as points", 40, 2},
        Row{"pixels", 60, 2},
        Row{"feet", 70, 1728},
        Row{"other host unit", 1000, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double length = kUntouched;
        EXPECT_TRUE(parseLength("2", length, "x", row.ruler));
        EXPECT_TRUE(isNear(length, row.expected, 1e-12));
    }
}

TEST(EvaluateEntry, Calculator) {
    const std::array rows{
        ReadRow{"length times number", "10mm*2", "x", 56.69291338582677},
        ReadRow{"bare sides are plain numbers", "10+5", "mm", 15},
        ReadRow{"sides with spaces are lengths", "10 + 5", "mm", 15 * kMm},
        ReadRow{"difference", "10in-1in", "mm", 648},
        ReadRow{"negative number", "-5", "", -5},
        ReadRow{"plain division", "90/2", "", 45},
        ReadRow{"fraction in the field unit", "1/4", "in", 18},
        ReadRow{"fraction with its own unit, rounded", "1/3 in", "mm", 0.3333 * 72},
        ReadRow{"length divided", "10mm/4", "x", 10 * kMm / 4},
        ReadRow{"mixed number takes the length road", "1 1/2", "in", 396},
        ReadRow{"long side", std::string(100, '0') + "12+1", "", 13},
        ReadRow{"negative exponent", "2.5e-1", "", 0.25},
        ReadRow{"negative exponent of a whole number", "5e-1", "", 0.5},
        ReadRow{"positive exponent", "1e+1", "", 10},
        ReadRow{"capital exponent mark, decimal comma", "2,5E-1", "", 0.25},
        ReadRow{"tiny, not a view from below", "1e-300", "", 1e-300},
        ReadRow{"signed number with exponent", "-1e-05", "", -1e-5},
        ReadRow{"exponents on both sides", "1e-1-2e-2", "", 0.08},
        ReadRow{"exponent then operator", "1e+1*2", "", 20},
        ReadRow{"exponent sign without digits", "1e-", "", std::nullopt},
        ReadRow{"exponent sign then operator", "1e-+1", "", std::nullopt},
        ReadRow{"empty", "", "mm", std::nullopt},
        ReadRow{"sign and operator", "-5+3", "", std::nullopt},
        ReadRow{"operator and sign", "2*-3", "", std::nullopt},
        ReadRow{"double minus", "5--3", "", std::nullopt},
        ReadRow{"minus last", "5-", "", std::nullopt},
        ReadRow{"plus first", "+5", "", std::nullopt},
        ReadRow{"times last", "5*", "mm", std::nullopt},
        ReadRow{"fraction by zero", "1/0", "in", std::nullopt},
        ReadRow{"division by zero", "1/0", "", std::nullopt},
        ReadRow{"length by zero", "10mm/0", "x", std::nullopt},
        ReadRow{"unreadable side", "abc+1", "", std::nullopt},
        ReadRow{"unknown unit", "3km", "mm", std::nullopt},
        ReadRow{"nan", "nan", "", std::nullopt},
        ReadRow{"negative infinity", "-inf", "", std::nullopt},
        ReadRow{"product overflows", "1e308*10", "", std::nullopt},
        ReadRow{"sum overflows", "1e308+1e308", "", std::nullopt},
        ReadRow{"quotient overflows", "1e300/1e-300", "", std::nullopt},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        double value = kUntouched;
        EXPECT_EQ(evaluateEntry(row.text, value, row.unit), row.expected.has_value());
        // As with parseLength, a refused row must leave value at kUntouched.
        EXPECT_TRUE(isNear(value, row.expected.value_or(kUntouched), 1e-9));
    }
}

// What the plug-in writes into a field reads back through the calculator as the number written,
// to the rounding of the text, over magnitudes from 1e-7 to 1e7 of both signs, with the host's
// formatting (decimal point or comma) and with the fallback.
TEST(EvaluateEntry, ReadsBackWhatTheFormattersWrite) {
    // Each writer pairs a formatter with the unit its text is read back in, and with the decimals
    // it keeps with and without a host; from these the test derives how far the read-back may
    // stray.
    struct Writer {
        const char* name;
        std::string (*write)(double);
        std::string unit;     // the field's unit; empty for unitless fields
        double factor;        // points per unit written (1 for numbers and angles)
        int fallbackDecimals; // decimals written without the host; -1: six significant digits
        int hostDecimals;     // decimals written through the host
        double slack = 0.0;   // rounding the writer does on purpose (an angle's snap)
    };
    const std::array writers{
        Writer{"number", [](double v) { return formatNumber(v, -1); }, "", 1, -1, 4},
        Writer{"number, two decimals", [](double v) { return formatNumber(v, 2); }, "", 1, 2, 2},
        Writer{"points", formatPoints, "", 1, -1, 4},
        Writer{"angle", [](double v) { return formatAngle(v, 5, 0.0001); }, "", 1, 5, 5, 1e-4},
        Writer{"inches", [](double v) { return formatLength(v, "in", kNoDocument); }, "in", 72, 4,
               4},
        Writer{"centimetres", [](double v) { return formatLength(v, "cm", kNoDocument); }, "cm",
               kCm, 4, 4},
        Writer{"millimetres", [](double v) { return formatLength(v, "mm", kNoDocument); }, "mm",
               kMm, 4, 4},
        Writer{"points length", [](double v) { return formatLength(v, "pt", kNoDocument); }, "pt",
               1, 4, 4},
        Writer{"feet", [](double v) { return formatLength(v, "ft", kNoDocument); }, "ft", 864, 4,
               4},
        Writer{"metres", [](double v) { return formatLength(v, "m", kNoDocument); }, "m",
               kPointsPerMetre, 4, 4},
        Writer{"yards", [](double v) { return formatLength(v, "yd", kNoDocument); }, "yd", 2592, 4,
               4},
        Writer{"feet and inches", [](double v) { return formatLength(v, "fi", kNoDocument); }, "fi",
               72, 4, 4},
        Writer{"picas", [](double v) { return formatLength(v, "x", 40); }, "x", 1, 4, 4},
        Writer{"pixels", [](double v) { return formatLength(v, "x", 60); }, "x", 1, 4, 4},
    };
    // ±1e7, plus three mantissas at each power of ten from 1e-7 to 1e6 in both signs: 86 values in
    // all.
    std::vector<double> values{1e7, -1e7};
    for (int exponent = -7; exponent <= 6; ++exponent) {
        for (const double mantissa : {1.0, 2.5, 7.123456789}) {
            const double v = mantissa * std::pow(10.0, exponent);
            values.push_back(v);
            values.push_back(-v);
        }
    }
    // The empty entry installs no host, so formatters use their fallback; "." and "," install a
    // host with that separator, which is removed when the loop body ends.
    for (const char* host : {"", ".", ","}) {
        std::optional<ScopedUserSuite> suite;
        if (*host != '\0') {
            suite.emplace(host);
        }
        for (const Writer& writer : writers) {
            // The decimals that decide the tolerance depend on whether a host is installed, since
            // the writers keep a different number of decimals with and without one.
            const int decimals = suite ? writer.hostDecimals : writer.fallbackDecimals;
            for (const double v : values) {
                const std::string text = writer.write(v);
                SCOPED_TRACE(::testing::Message()
                             << writer.name << " " << v << " host '" << host << "' wrote " << text);
                // The error allowed is half a unit in the last written decimal, converted to
                // points: for inches at four decimals, 0.5e-4 × 72 = 0.0036. With six significant
                // digits it is 5e-6 of the value, for example 0.0036 for 712.3. The 1e-9 factor
                // absorbs round-off in the bound itself, and slack covers an angle's snap within
                // 1e-4.
                const double rounding = decimals < 0
                                            ? 5e-6 * std::fabs(v)
                                            : 0.5 * std::pow(10.0, -decimals) * writer.factor;
                double read = kUntouched;
                // A refused text is reported and skipped, since comparing kUntouched would only
                // add a second failure for the same value.
                if (!evaluateEntry(text, read, writer.unit)) {
                    ADD_FAILURE() << "refused";
                    continue;
                }
                EXPECT_TRUE(isNear(read, v, rounding * (1 + 1e-9) + writer.slack));
            }
        }
    }
}

// Under a comma host, the slash still makes a fraction and the comma is still read as the decimal
// separator.
TEST(EvaluateEntry, FractionsReadTheSameWithDecimalComma) {
    const ScopedUserSuite host(",");
    double value = kUntouched;
    EXPECT_TRUE(evaluateEntry("1/3 in", value, "mm"));
    EXPECT_TRUE(isNear(value, 0.3333 * 72, 1e-9));
    EXPECT_TRUE(evaluateEntry("2,5", value, "mm"));
    EXPECT_TRUE(isNear(value, 2.5 * kMm, 1e-12));
}

// readEntry bundles the outcome: on success, value holds the points and message stays empty; on
// failure, value is empty and message is the caller's text, unchanged.
TEST(ReadEntry, CarriesTheMessageOfAFailure) {
    const EntryResult good = readEntry("2in", "mm", "Enter a length.");
    ASSERT_TRUE(good.value.has_value());
    EXPECT_EQ(*good.value, 144.0);
    EXPECT_TRUE(good.message.empty());

    const EntryResult bad = readEntry("2 parsecs", "mm", "Enter a length.");
    EXPECT_FALSE(bad.value.has_value());
    EXPECT_EQ(bad.message, "Enter a length.");
}

// parseFraction stops at a comma, so "2,5" gives 2. The sign of a mixed number applies to the
// whole of it, so "-1 1/2" is -1.5. Zero divisors and overflowing quotients are refused.
TEST(ParseFraction, FractionsAndMixedNumbers) {
    const std::array rows{
        ReadRow{"fraction", "3/4", "", 0.75},
        ReadRow{"plain number", "5", "", 5},
        ReadRow{"a comma ends the number", "2,5", "", 2},
        ReadRow{"mixed number", "1 1/2", "", 1.5},
        ReadRow{"negative mixed number", "-1 1/2", "", -1.5},
        ReadRow{"zero divisor", "1/0", "", std::nullopt},
        ReadRow{"zero divisor of a mixed number", "1 1/0", "", std::nullopt},
        ReadRow{"no number", "abc", "", std::nullopt},
        ReadRow{"overflow", "1e300/1e-300", "", std::nullopt},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        double value = kUntouched;
        EXPECT_EQ(parseFraction(row.text, value), row.expected.has_value());
        EXPECT_EQ(value, row.expected.value_or(kUntouched));
    }
}

// The "pt" suffix is optional, in any case, with or without a space, but a suffix alone is no
// number.
TEST(ParsePoints, NumberWithOptionalPointSuffix) {
    const std::array rows{
        ReadRow{"with suffix", "12pt", "", 12},
        ReadRow{"upper case with space", "12 PT", "", 12},
        ReadRow{"decimal comma", "2,5", "", 2.5},
        ReadRow{"empty", "", "", std::nullopt},
        ReadRow{"suffix only", "pt", "", std::nullopt},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        double value = kUntouched;
        EXPECT_EQ(parsePoints(row.text, value), row.expected.has_value());
        EXPECT_EQ(value, row.expected.value_or(kUntouched));
    }
}

// One formatting case: a length in points, the unit text, the ruler code used when the unit is "x"
// or empty, and the exact text expected.
struct FormatRow {
    const char* name;
    double points;
    std::string unit;
    int ruler;
    std::string expected;
};

// formatLength writes at most four decimals and trims trailing zeros, and negative zero prints as
// 0. Unknown unit texts fall back to points, and an empty unit takes the ruler's unit. An "x" unit
// follows the ruler code, and an unlisted code prints a bare number. Picas print as picas, p, then
// points: 66 gives "5p6". Feet and inches split the inches: 900 is 12 + 0.5 inches, "1' 0.5\"",
// and 863.5, just under a foot, prints as a whole foot.
TEST(FormatLength, UnitsAndSpecialForms) {
    const std::array rows{
        FormatRow{"inches", 72, "in", kNoDocument, "1 in"},
        FormatRow{"centimetres", 28.346456692913385, "cm", kNoDocument, "1 cm"},
        FormatRow{"zero", 0, "mm", kNoDocument, "0 mm"},
        FormatRow{"negative zero", -0.0, "mm", kNoDocument, "0 mm"},
        FormatRow{"metres", 2834.6456692913384, "m", kNoDocument, "1 m"},
        FormatRow{"yards", 2592, "yd", kNoDocument, "1 yd"},
        FormatRow{"feet", 1296, "ft", kNoDocument, "1.5 ft"},
        FormatRow{"points, four decimals", 10.123456, "pt", kNoDocument, "10.1235 pt"},
        FormatRow{"unknown unit text is points", 1, "km", kNoDocument, "1 pt"},
        FormatRow{"no document", 5, "x", kNoDocument, "5 pt"},
        FormatRow{"empty unit is the ruler", 144, "", 10, "2 in"},
        FormatRow{"pixels ruler", 10, "x", 60, "10 px"},
        FormatRow{"ruler code 0 is feet", 1728, "x", 0, "2 ft"},
        FormatRow{"other host unit", 100.5, "x", 1000, "100.5"},
        FormatRow{"picas", 66, "x", 40, "5p6"},
        FormatRow{"points-only picas", 6.5, "x", 40, "0p6.5"},
        FormatRow{"negative picas", -66, "x", 40, "-5p6"},
        FormatRow{"feet and inches", 900, "fi", kNoDocument, "1' 0.5\""},
        FormatRow{"inches only", 36, "fi", kNoDocument, "0.5\""},
        FormatRow{"almost a foot rolls over", 863.5, "fi", kNoDocument, "1' 0\""},
        FormatRow{"negative feet and inches", -900, "fi", kNoDocument, "-1' 0.5\""},
    };
    for (const FormatRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatLength(row.points, row.unit, row.ruler), row.expected);
    }
}

// With a comma host, the comma appears in plain lengths and in the inch part of feet and inches
// alike.
TEST(FormatLength, DecimalCommaFromTheHost) {
    const ScopedUserSuite host(",");
    EXPECT_EQ(formatLength(36, "in"), "0,5 in");
    EXPECT_EQ(formatLength(900, "fi"), "1' 0,5\"");
}

// Every form formatLength writes, picas and feet-and-inches included, must be text that
// parseLength accepts back in the same unit and ruler, for negative, zero and positive lengths
// under both separators.
TEST(FormatLength, ReadsBackToTheSameLength) {
    struct Unit {
        std::string text;
        int ruler;
        double tol; // half a unit in the fourth decimal, in points
    };
    const std::array units{
        Unit{"in", kNoDocument, 72 * 5e-5},
        Unit{"cm", kNoDocument, kCm * 5e-5},
        Unit{"mm", kNoDocument, kMm * 5e-5},
        Unit{"pt", kNoDocument, 5e-5},
        Unit{"ft", kNoDocument, 864 * 5e-5},
        Unit{"m", kNoDocument, 2834.65 * 5e-5},
        Unit{"yd", kNoDocument, 2592 * 5e-5},
        Unit{"fi", kNoDocument, 72 * 5e-5},
        Unit{"x", 40, 5e-5},
    };
    for (const char* separator : {".", ","}) {
        const ScopedUserSuite host(separator);
        for (const Unit& unit : units) {
            for (const double points :
                 {-2000.0, -900.0, -66.0, -6.25, 0.0, 36.0, 123.456, 5000.0}) {
                SCOPED_TRACE(::testing::Message()
                             << unit.text << " " << points << " separator " << separator);
                const std::string text = formatLength(points, unit.text, unit.ruler);
                double length = kUntouched;
                ASSERT_TRUE(parseLength(text, length, unit.text, unit.ruler)) << text;
                EXPECT_TRUE(isNear(length, points, unit.tol)) << text;
            }
        }
    }
}

// Without a host, formatNumber keeps the decimals asked for and does not trim ("2.50"); -1 gives
// six significant digits, and the twelve-decimal request comes out with eight. With a host, four
// decimals at most are kept and trailing zeros are trimmed, so 29.99999 becomes "30". The comma
// host is installed last and stays until the test ends.
TEST(FormatNumber, HostAndFallback) {
    EXPECT_EQ(formatNumber(1.0 / 3.0, -1), "0.333333");
    EXPECT_EQ(formatNumber(2.5, 2), "2.50");
    EXPECT_EQ(formatNumber(1.23456789123, 12), "1.23456789");
    {
        const ScopedUserSuite host;
        EXPECT_EQ(formatNumber(1.0 / 3.0, -1), "0.3333");
        EXPECT_EQ(formatNumber(29.99999, 4), "30");
        EXPECT_EQ(formatNumber(2.5, 2), "2.5");
        EXPECT_EQ(formatNumber(1.23456, 9), "1.2346");
        EXPECT_EQ(formatPoints(12.5), "12.5 pt");
        EXPECT_EQ(formatMillimetres(72), "25.4 mm");
        EXPECT_EQ(formatPercent(0.125, 1), "12.5%");
    }
    const ScopedUserSuite comma(",");
    EXPECT_EQ(formatNumber(2.5, -1), "2,5");
}

// formatAngle snaps to a whole degree when the value is within the snap tolerance: 29.99999 with
// 0.0001 becomes 30, with 0 it is kept. It then trims zeros, appends a degree sign and prints a
// tiny negative as 0.
TEST(FormatAngle, SnapsTrimsAndDropsNegativeZero) {
    {
        const ScopedUserSuite host;
        EXPECT_EQ(formatAngle(-0.00001, 2, 0), "0\xC2\xB0");
        EXPECT_EQ(formatAngle(29.99999, 5, 0.0001), "30\xC2\xB0");
        EXPECT_EQ(formatAngle(29.99999, 5, 0), "29.99999\xC2\xB0");
        EXPECT_EQ(formatAngle(-12.5, 5, 0.0001), "-12.5\xC2\xB0");
        // What angle fields show: five decimals, near-whole values whole.
        EXPECT_EQ(formatFieldAngle(29.99999), "30\xC2\xB0");
        EXPECT_EQ(formatFieldAngle(12.3456789), "12.34568\xC2\xB0");
    }
    {
        const ScopedUserSuite comma(",");
        EXPECT_EQ(formatAngle(12.5, 5, 0), "12,5\xC2\xB0");
    }
    // Outside any host, the fallback gives the same text for a whole angle.
    EXPECT_EQ(formatAngle(30, 5, 0), "30\xC2\xB0");
}

// trimTrailingZeros trims after a point or a comma and drops a separator left bare, leaving
// integers alone. replaceAll does not rescan what it inserts, so replacing "a" with "aa" ends, and
// an empty search returns the text unchanged. isPlainNumber passes empty text and "-1,5." but
// refuses a space or an exponent mark.
TEST(TextHelpers, Table) {
    struct Row {
        const char* name;
        std::string actual;
        std::string expected;
    };
    const std::array rows{
        Row{"trim zeros", trimTrailingZeros("10.5000"), "10.5"},
        Row{"trim zeros and point", trimTrailingZeros("3.0000"), "3"},
        Row{"trim zeros after comma", trimTrailingZeros("3,50"), "3,5"},
        Row{"no separator", trimTrailingZeros("100"), "100"},
        Row{"replacement holding the search", replaceAll("aXa", "a", "aa"), "aaXaa"},
        Row{"replace longer text", replaceAll("5'6'", "'", "ft"), "5ft6ft"},
        Row{"empty search", replaceAll("abc", "", "x"), "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
    EXPECT_EQ(findNoCase("Hello World", "WORLD"), 6);
    EXPECT_EQ(findNoCase("Hello", "xyz"), -1);
    EXPECT_TRUE(isPlainNumber(""));
    EXPECT_TRUE(isPlainNumber("-1,5."));
    EXPECT_FALSE(isPlainNumber("1 5"));
    EXPECT_FALSE(isPlainNumber("1e5"));
}

// The value is rounded only when it lies within the tolerance of the nearest integer; a distance
// equal to the tolerance counts, so 2.5 with 0.5 becomes 3.
TEST(RoundIfClose, RoundsOnlyWithinTolerance) {
    EXPECT_EQ(roundIfClose(2.00001, 0.0001), 2.0);
    EXPECT_EQ(roundIfClose(-2.99999, 0.0001), -3.0);
    EXPECT_EQ(roundIfClose(2.4, 0.1), 2.4);
    EXPECT_EQ(roundIfClose(2.5, 0.5), 3.0);
}

// Codes that unitCodeFromInt does not know, 0 and 1000 among them, give an empty result rather
// than a default unit.
TEST(UnitCode, FromInt) {
    EXPECT_EQ(unitCodeFromInt(40), UnitCode::Picas);
    EXPECT_EQ(unitCodeFromInt(103), UnitCode::FeetAndInches);
    EXPECT_FALSE(unitCodeFromInt(0).has_value());
    EXPECT_FALSE(unitCodeFromInt(1000).has_value());
}

} // namespace
} // namespace kyn
