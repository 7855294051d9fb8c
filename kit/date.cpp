/*
 * Holds calendar dates in years 1 to 9999 and builds, parses, formats and shifts them.
 * fromYearMonthDay is the validator that both parse and systemToday end in, while operator+ clamps
 * to the range instead. current() uses the hook set through detail::setTodayProvider when one is
 * set, and the local clock otherwise. Parsing and formatting share one pattern language of Y, m
 * and d fields.
 */
#include "kit/date.h"

#include "kit/date_p.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace hdi::core {

namespace {

// The year range every Date keeps: fromYearMonthDay rejects values outside it and operator+ clamps
// to it.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// The kit's clock hook; empty means the system's local date.
detail::TodayProvider gTodayProvider;

Date systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0. A failed conversion or a rejected date falls
    // back to Date().
    if (localtime_r(&now, &local) != nullptr) {
        if (auto date =
                Date::fromYearMonthDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)) {
            return *date;
        }
    }
    return Date();
}

// Reads exactly `width` decimal digits at text[pos].
std::optional<int> readDigits(std::string_view text, std::size_t pos, std::size_t width) {
    // Text that is too short fails before anything is read. Example: width 4 at pos 8 needs a size
    // of at least 12, and "12a4" fails at 'a'.
    if (text.size() < pos + width) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

void appendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    // Pads only, never truncates: 7 at width 2 becomes "07", and 12345 at width 4 stays "12345".
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

} // namespace

namespace detail {

void setTodayProvider(TodayProvider provider) {
    gTodayProvider = std::move(provider);
}

} // namespace detail

std::optional<Date> Date::fromYearMonthDay(int year, int month, int day) noexcept {
    // The cheap range check runs first; ymd.ok() then catches days beyond the month's length,
    // including leap days outside leap years.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return Date(year, month, day);
}

Date Date::current() {
    // A set provider replaces the local clock entirely.
    return gTodayProvider ? gTodayProvider() : systemToday();
}

std::optional<Date> Date::parse(std::string_view text, std::string_view format) {
    int year = 0;
    int month = 0;
    int day = 0;
    std::size_t pos = 0;
    // Y reads four digits and m and d read two each, at fixed widths with no separators implied.
    // Any other format character must match the text exactly. A field the format never names stays
    // 0, which fromYearMonthDay rejects.
    for (const char f : format) {
        std::optional<int> field;
        switch (f) {
        case 'Y':
            field = readDigits(text, pos, 4);
            year = field.value_or(0);
            pos += 4;
            break;
        case 'm':
            field = readDigits(text, pos, 2);
            month = field.value_or(0);
            pos += 2;
            break;
        case 'd':
            field = readDigits(text, pos, 2);
            day = field.value_or(0);
            pos += 2;
            break;
        default:
            if (pos >= text.size() || text[pos] != f) {
                return std::nullopt;
            }
            field = 0;
            ++pos;
            break;
        }
        if (!field) {
            return std::nullopt;
        }
    }
    // Leftover text fails, so "Y-m-d" accepts exactly ten characters.
    if (pos != text.size()) {
        return std::nullopt;
    }
    return fromYearMonthDay(year, month, day);
}

std::string Date::format(std::string_view format) const {
    std::string out;
    for (const char f : format) {
        switch (f) {
        case 'Y':
            appendPadded(out, y, 4);
            break;
        case 'm':
            appendPadded(out, m, 2);
            break;
        case 'd':
            appendPadded(out, d, 2);
            break;
        default:
            out += f;
            break;
        }
    }
    return out;
}

Date Date::operator+(Duration span) const noexcept {
    namespace chr = std::chrono;
    // Counts days since the sys_days epoch, widened to long long.
    const auto dayNumber = [](int year, unsigned month, unsigned day) {
        return static_cast<long long>(
            chr::sys_days(chr::year(year) / chr::month(month) / chr::day(day))
                .time_since_epoch()
                .count());
    };
    // Everything in long long, so a huge span cannot overflow before the range check.
    const long long first = dayNumber(kMinYear, 1, 1);
    const long long last = dayNumber(kMaxYear, 12, 31);
    const long long target =
        dayNumber(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + span.days();
    // A result out of range lands on the first day of year 1 or the last day of year 9999 instead
    // of failing.
    const long long clamped = std::clamp(target, first, last);
    const chr::year_month_day ymd{chr::sys_days(chr::days(clamped))};
    return Date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                static_cast<int>(static_cast<unsigned>(ymd.day())));
}

} // namespace hdi::core
