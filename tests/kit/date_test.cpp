/*
 * Checks Date: building from year, month and day with an empty optional for impossible days,
 * formatting and strict parsing with Y, m and d patterns, comparison, adding whole-day Durations,
 * and current(). Parsing needs full zero-padded fields, matching separators and no surrounding
 * text. current() reads a provider set by detail::setTodayProvider, and an empty provider brings
 * back the system date, so the test resets it before finishing.
 */
#include "kit/date.h"
#include "kit/date_p.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using hdi::core::Date;
using hdi::core::Duration;

// Shortcut for dates known to exist. value() throws std::bad_optional_access otherwise, which
// fails the test.
Date ymd(int year, int month, int day) {
    return Date::fromYearMonthDay(year, month, day).value();
}

TEST(DateTest, FormatsWithZeroPadding) {
    struct Row {
        const char* name;
        Date date;
        const char* format;
        const char* expected;
    };
    const Row rows[] = {
        {"example", ymd(2023, 8, 25), "Y-m-d", "2023-08-25"},
        {"single digits", ymd(2024, 1, 5), "Y-m-d", "2024-01-05"},
        {"small year", ymd(7, 12, 31), "Y-m-d", "0007-12-31"},
        {"other order", ymd(2023, 8, 25), "d/m/Y", "25/08/2023"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.date.format(row.format), row.expected);
        EXPECT_EQ(Date::parse(row.expected, row.format), row.date);
    }
}

TEST(DateTest, ParseRefusesBadText) {
    // Rejected texts cover missing padding, a two-digit year, wrong separators, months 13 and 0,
    // impossible days, surrounding spaces, year 0, a sign, and a missing or extra field.
    const char* const bad[] = {
        "",           "2023-8-25",  "2023-08-5",  "23-08-25",    "2023/08/25",  "2023-13-01",
        "2023-00-10", "2023-02-29", "2023-04-31", "2023-08-25 ", " 2023-08-25", "0000-01-01",
        "2023-08-2x", "+023-08-25", "2023-08",    "2023-08-250",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Date::parse(text), std::nullopt);
    }
    EXPECT_EQ(Date::parse("2024-02-29"), ymd(2024, 2, 29));
    // 1900 is divisible by 100 but not 400, so it has no 29 February. 2000 is divisible by 400 and
    // does.
    EXPECT_EQ(Date::fromYearMonthDay(1900, 2, 29), std::nullopt);
    EXPECT_EQ(Date::fromYearMonthDay(2000, 2, 29), ymd(2000, 2, 29));
}

TEST(DateTest, ComparesWholeDates) {
    const Date due = ymd(2023, 8, 25);
    EXPECT_TRUE(ymd(2023, 8, 25) >= due);
    EXPECT_TRUE(ymd(2023, 8, 26) >= due);
    EXPECT_TRUE(ymd(2024, 1, 1) >= due);
    EXPECT_FALSE(ymd(2023, 8, 24) >= due);
    EXPECT_FALSE(ymd(2023, 7, 31) >= due);
    EXPECT_FALSE(ymd(2022, 12, 31) >= due);
}

TEST(DateTest, AddsWholeDaysAcrossMonthsYearsAndLeapDays) {
    struct Row {
        const char* name;
        Date from;
        int days;
        Date expected;
    };
    // Results are held inside the supported range: 9999-12-01 plus 100000 days stops at
    // 9999-12-31, and 0001-01-10 minus 100000 stops at 0001-01-01.
    const Row rows[] = {
        {"zero", ymd(2023, 8, 25), 0, ymd(2023, 8, 25)},
        {"default frequency", ymd(2023, 8, 25), 30, ymd(2023, 9, 24)},
        {"month end", ymd(2023, 1, 31), 1, ymd(2023, 2, 1)},
        {"year end", ymd(2023, 12, 31), 1, ymd(2024, 1, 1)},
        {"into leap day", ymd(2024, 2, 28), 1, ymd(2024, 2, 29)},
        {"over leap day", ymd(2024, 2, 28), 2, ymd(2024, 3, 1)},
        {"no leap day", ymd(2023, 2, 28), 1, ymd(2023, 3, 1)},
        {"century without leap day", ymd(2100, 2, 28), 1, ymd(2100, 3, 1)},
        {"longest frequency over a year end", ymd(2023, 11, 15), 180, ymd(2024, 5, 13)},
        {"leap year", ymd(2024, 1, 1), 366, ymd(2025, 1, 1)},
        {"backwards", ymd(2024, 3, 1), -1, ymd(2024, 2, 29)},
        {"stops at the last day", ymd(9999, 12, 1), 100000, ymd(9999, 12, 31)},
        {"stops at the first day", ymd(1, 1, 10), -100000, ymd(1, 1, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.from + Duration::fromDays(row.days), row.expected);
    }
}

TEST(DateTest, CurrentReadsTheKitClock) {
    hdi::core::detail::setTodayProvider([] { return ymd(2023, 8, 25); });
    EXPECT_EQ(Date::current(), ymd(2023, 8, 25));
    hdi::core::detail::setTodayProvider({});
    // The system date is some real date after the program was written.
    EXPECT_TRUE(Date::current() >= ymd(2023, 1, 1));
}

} // namespace
