#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace hdi::core {

/// A span of whole days; negative spans go back in time.
class Duration {
public:
    constexpr Duration() noexcept = default;
    [[nodiscard]] static constexpr Duration fromDays(int days) noexcept { return Duration(days); }

    [[nodiscard]] constexpr int days() const noexcept { return dayCount; }

    friend constexpr bool operator==(Duration, Duration) noexcept = default;

private:
    constexpr explicit Duration(int days) noexcept
        : dayCount(days) {}

    int dayCount = 0;
};

/// A calendar date (proleptic Gregorian, years 1 to 9999) without a time of day. Dates compare
/// as whole days, so "on or after" is operator>=. Arithmetic that would leave the year range
/// stops at its first or last day.
class Date {
public:
    /// 0001-01-01.
    constexpr Date() noexcept = default;

    /// The date of the given year, month (1 to 12) and day, when it exists in the range.
    [[nodiscard]] static std::optional<Date> fromYearMonthDay(int year, int month,
                                                              int day) noexcept;

    /// Today, as the kit's clock gives it.
    [[nodiscard]] static Date current();

    /// Reads text written with format(): in the format, "Y" stands for a four-digit year, "m"
    /// and "d" for a two-digit month and day; other characters must match exactly.
    [[nodiscard]] static std::optional<Date> parse(std::string_view text,
                                                   std::string_view format = "Y-m-d");

    /// Writes the date: "Y" gives the four-digit year, "m" and "d" the month and day with a
    /// leading zero below 10; other characters are copied. "Y-m-d" gives "2023-08-25".
    [[nodiscard]] std::string format(std::string_view format = "Y-m-d") const;

    friend constexpr auto operator<=>(const Date&, const Date&) noexcept = default;

    /// The date the given number of whole days later (earlier for a negative duration).
    [[nodiscard]] Date operator+(Duration span) const noexcept;

private:
    constexpr Date(int year, int month, int day) noexcept
        : y(year)
        , m(month)
        , d(day) {}

    int y = 1;
    int m = 1;
    int d = 1;
};

} // namespace hdi::core
