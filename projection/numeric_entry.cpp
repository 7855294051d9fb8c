#include "projection/numeric_entry.h"

#include <charconv>
#include <cmath>

namespace kyn {

namespace {
constexpr int kAutoDecimals = 4;
} // namespace

std::string formatNumber(double value, std::int16_t decimals) {
    if (!std::isfinite(value)) {
        return "0";
    }
    const int places = decimals < 0 ? kAutoDecimals : decimals;
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    if (result.ec != std::errc()) {
        return "0";
    }
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    return text;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace kyn
