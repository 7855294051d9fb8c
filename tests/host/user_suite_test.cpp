/*
 * Checks UserSuiteImpl's number formatting and its progress state. Each case builds a fresh suite,
 * so no setting carries over, and each numberToText row sets the decimal separator before it
 * formats.
 */
#include "host/user_suite.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace host {
namespace {

TEST(UserSuiteImpl, NumberToText) {
    struct Row {
        const char* name;
        double value;
        int precision;
        const char* separator;
        std::string expected;
    };
    // As the rows expect, 29.99999 at precision 4 rounds to 30.0000 and then loses its trailing
    // zeros. Negative zero keeps its sign, and a negative precision gives a whole number.
    const std::array rows{
        Row{"rounds and trims", 29.99999, 4, ".", "30"},
        Row{"keeps significant decimals", 12.3456, 4, ".", "12.3456"},
        Row{"decimal comma", 12.3456, 4, ",", "12,3456"},
        Row{"negative zero stays signed", -0.00001, 2, ".", "-0"},
        Row{"large value in full", 1e6, 4, ".", "1000000"},
        Row{"negative precision is whole", 2.6, -3, ".", "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UserSuiteImpl suite;
        suite.setDecimalSeparator(row.separator);
        EXPECT_EQ(suite.numberToText(row.value, row.precision), row.expected);
    }
}

TEST(UserSuiteImpl, ProgressKeepsTheLastState) {
    UserSuiteImpl suite;
    suite.setProgressText("Extruding selection...");
    suite.updateProgress(3, 10);
    EXPECT_TRUE(suite.progressShown());
    EXPECT_EQ(suite.progressText(), "Extruding selection...");
    EXPECT_EQ(suite.progressCurrent(), 3);
    EXPECT_EQ(suite.progressTotal(), 10);
    suite.closeProgress();
    EXPECT_FALSE(suite.progressShown());
}

} // namespace
} // namespace host
