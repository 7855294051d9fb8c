#include "projection/numeric_entry.h"

#include "projection/text_pieces.h"
#include "shell/host_suites.h"

#include "host/sdk/user_suite.h"
#include "kit/host_app.h"
#include "kit/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kyn {

namespace {

constexpr std::string_view kDegreeSign = "\xC2\xB0";
constexpr std::string_view kInchMark = "\"";
constexpr std::string_view kFootMark = "'";
constexpr int kDefaultRulerCode = 50;
// Probe of the host's decimal separator: the number is written and the text searched for ",".
constexpr double kSeparatorProbe = 12.3456;
constexpr int kProbePrecision = 4;
// Lengths are written with four decimals; the host's formatting writes at most four, and the
// stream fallback of formatNumber at most eight.
constexpr int kLengthDecimals = 4;
constexpr unsigned kHostMaxDecimals = 4;
constexpr int kStreamMaxDecimals = 8;
constexpr int kDefaultSignificantDigits = 6;
// Beyond 17 decimals a double carries no further digits.
constexpr int kMaxDecimals = 17;
// Decimal exponents beyond this settle underflow or overflow by their sign alone.
constexpr long long kExponentCap = 1LL << 40;
// Inches of a feet-and-inches text beyond this are written as the next whole foot.
constexpr double kInchesRollOver = 11.99;
// The angle fields and drag captions: five decimals, whole numbers within 0.0001 written whole.
constexpr std::int16_t kFieldAngleDecimals = 5;
constexpr double kFieldAngleSnap = 0.0001;

bool isCSpace(char ch) noexcept {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// True when a number that from_chars found out of range is too small rather than too large:
// its decimal magnitude (position of the first significant digit plus the exponent) is
// negative. Underflow reads as zero, as the C scanners read it; overflow is refused.
bool isUnderflow(std::string_view number) noexcept {
    const std::size_t i = (!number.empty() && number.front() == '-') ? 1 : 0;
    const std::size_t expPos = number.find_first_of("eE", i);
    const std::string_view mantissa =
        number.substr(i, expPos == std::string_view::npos ? std::string_view::npos : expPos - i);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return true;
    }
    long long magnitude = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
    if (expPos != std::string_view::npos) {
        std::string_view exponent = number.substr(expPos + 1);
        bool negative = false;
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
            negative = exponent.front() == '-';
            exponent.remove_prefix(1);
        }
        long long e = 0;
        const auto result = std::from_chars(exponent.data(), exponent.data() + exponent.size(), e);
        // An exponent beyond the cap decides alone, whatever the mantissa's length; below it
        // the sum cannot overflow, since the mantissa's magnitude is bounded by the text length.
        if (result.ec == std::errc::result_out_of_range || e > kExponentCap) {
            return negative;
        }
        magnitude += negative ? -e : e;
    }
    return magnitude < 0;
}

// Reads one number at the start of text as the C scanners do (leading white space skipped,
// an optional sign, trailing text ignored), but independent of the C locale and refusing
// non-finite values. consumed receives the length read, white space included.
std::optional<double> scanNumber(std::string_view text, std::size_t& consumed) {
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && text[i] == '+') {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            return std::nullopt;
        }
    }
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::invalid_argument) {
        return std::nullopt;
    }
    if (ec == std::errc::result_out_of_range) {
        const std::string_view read(begin, static_cast<std::size_t>(ptr - begin));
        if (!isUnderflow(read)) {
            return std::nullopt;
        }
        value = read.front() == '-' ? -0.0 : 0.0;
    }
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    consumed = static_cast<std::size_t>(ptr - text.data());
    return value;
}

std::optional<double> scanNumber(std::string_view text) {
    std::size_t consumed = 0;
    return scanNumber(text, consumed);
}

std::string toChars(double value, std::chars_format format, int precision) {
    // The largest double written in full is 309 digits, plus sign, point and decimals.
    std::array<char, 400> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (ec != std::errc()) {
        return {};
    }
    return {buffer.data(), end};
}

// The classic-locale form: fixed notation for a count of decimals, six significant digits
// in the default notation for a negative count.
std::string classicNumber(double value, int decimals) {
    if (decimals < 0) {
        return toChars(value, std::chars_format::general, kDefaultSignificantDigits);
    }
    return toChars(value, std::chars_format::fixed, std::min(decimals, kMaxDecimals));
}

// A length figure: four decimals, trailing zeros trimmed, always with a point.
std::string lengthFigure(double value) {
    return trimTrailingZeros(toChars(value, std::chars_format::fixed, kLengthDecimals));
}

std::string wholeFigure(double value) {
    return toChars(value, std::chars_format::fixed, 0);
}

// The unit text a bare number takes for the unit argument "x".
std::string_view rulerUnitText(int code) noexcept {
    switch (code) {
    case 10:
        return "in";
    case 20:
        return "cm";
    case 30:
        return "mm";
    case 70:
        return "ft";
    default:
        return "pt";
    }
}

// The unit a suffix names when read.
std::optional<UnitCode> unitForSuffix(std::string_view text) noexcept {
    if (text == "in" || text == kInchMark || text == "fi") {
        return UnitCode::Inches;
    }
    if (text == "cm") {
        return UnitCode::Centimetres;
    }
    if (text == "mm") {
        return UnitCode::Millimetres;
    }
    if (text == "p") {
        return UnitCode::Picas;
    }
    if (text == "pt" || text == "px") {
        return UnitCode::Points;
    }
    if (text == "ft" || text == kFootMark) {
        return UnitCode::Feet;
    }
    if (text == "m") {
        return UnitCode::Metres;
    }
    if (text == "yd") {
        return UnitCode::Yards;
    }
    return std::nullopt;
}

double pointsPerUnit(UnitCode code) noexcept {
    switch (code) {
    case UnitCode::Inches:
        return kPointsPerInch;
    case UnitCode::Centimetres:
        return kPointsPerCentimetre;
    case UnitCode::Millimetres:
        return kPointsPerMillimetre;
    case UnitCode::Picas:
        return kPointsPerPica;
    case UnitCode::Feet:
        return kPointsPerFoot;
    case UnitCode::Metres:
        return kPointsPerMetre;
    case UnitCode::Yards:
        return kPointsPerYard;
    case UnitCode::Points:
    case UnitCode::Pixels:
    case UnitCode::FeetAndInches:
        break;
    }
    return 1.0;
}

// The code formatLength writes in: a ruler code, 101 to 103, or another host code.
int formatCode(std::string_view unit, int rulerCode) noexcept {
    if (unit.empty() || unit == "x") {
        return rulerCode == 0 ? static_cast<int>(UnitCode::Feet) : rulerCode;
    }
    if (unit == "pt") {
        return 50;
    }
    if (unit == "in" || unit == kInchMark) {
        return 10;
    }
    if (unit == "ft") {
        return 70;
    }
    if (unit == "mm") {
        return 30;
    }
    if (unit == "cm") {
        return 20;
    }
    if (unit == "m") {
        return 101;
    }
    if (unit == "yd") {
        return 102;
    }
    if (unit == "fi") {
        return 103;
    }
    return 50;
}

char hostDecimalSeparator() {
    if (sUser == nullptr) {
        return '.';
    }
    const std::string probe = sUser->numberToText(kSeparatorProbe, kProbePrecision);
    return probe.find(',') != std::string::npos ? ',' : '.';
}

// Picas and feet-and-inches write the sign once in front; the second figure is unsigned and
// takes the sign of the first when read back.
std::string picasText(double points) {
    const double magnitude = std::fabs(points);
    const double whole = std::trunc(std::trunc(magnitude) / kPointsPerPica);
    const double rest = std::fmod(magnitude, kPointsPerPica);
    return (points < 0.0 ? "-" : "") + wholeFigure(whole) + "p" + lengthFigure(rest);
}

std::string feetAndInchesText(double points) {
    double feet = std::fabs(std::trunc(std::trunc(points) / kPointsPerFoot));
    double inches = std::fabs(std::fmod(points, kPointsPerFoot) / kPointsPerInch);
    if (inches > kInchesRollOver) {
        inches = 0.0;
        feet += 1.0;
    }
    std::string text = points < 0.0 ? "-" : "";
    if (feet > 0.0) {
        text += wholeFigure(feet);
        text += "' ";
    }
    text += lengthFigure(inches);
    text += kInchMark;
    return text;
}

bool isDigit(char ch) noexcept {
    return ch >= '0' && ch <= '9';
}

// True when the sign at pos belongs to a number's exponent, as in 2.5e-1: it follows an exponent
// mark written after a digit or a decimal separator, and a digit follows it.
bool isExponentSign(std::string_view text, std::size_t pos) noexcept {
    if (pos < 2 || pos + 1 >= text.size() || (text[pos] != '+' && text[pos] != '-')) {
        return false;
    }
    const char mark = text[pos - 1];
    const char mantissa = text[pos - 2];
    return (mark == 'e' || mark == 'E') &&
           (isDigit(mantissa) || mantissa == '.' || mantissa == ',') && isDigit(text[pos + 1]);
}

bool isOperatorAt(std::string_view text, std::size_t pos) noexcept {
    const char ch = text[pos];
    return (ch == '+' || ch == '-' || ch == '*' || ch == '/') && !isExponentSign(text, pos);
}

// The first operator op at or after from; an exponent's sign is not one.
std::size_t findOperator(std::string_view text, char op, std::size_t from) noexcept {
    for (std::size_t pos = text.find(op, from); pos != std::string_view::npos;
         pos = text.find(op, pos + 1)) {
        if (isOperatorAt(text, pos)) {
            return pos;
        }
    }
    return std::string_view::npos;
}

// A side of an operation: a plain number is taken as it is, anything else as a length.
bool readSide(std::string_view side, double& value, std::string_view unit) {
    if (unit.empty() || isPlainNumber(std::string(side))) {
        return parseNumber(side, value);
    }
    return parseLength(side, value, unit);
}

// "1/3 in": the fraction before the unit text, rounded to four decimals, read as a length.
bool readFractionEntry(std::string_view text, double& value, std::string_view unit) {
    const std::size_t unitStart = text.find_first_not_of("1234567890 /*+-");
    const std::string_view before = text.substr(0, unitStart);
    const std::string_view unitText =
        unitStart == std::string_view::npos ? std::string_view() : text.substr(unitStart, 3);
    double fraction = 0.0;
    if (!parseFraction(before, fraction)) {
        return false;
    }
    return parseLength(lengthFigure(fraction) + std::string(unitText), value, unit);
}

} // namespace

int documentRulerCode() noexcept {
    const auto* app = hdi::core::app;
    if (app == nullptr || app->documentCount() <= 0) {
        return kDefaultRulerCode;
    }
    const auto* document = app->currentDocument();
    return document == nullptr ? kDefaultRulerCode : document->rulerUnits();
}

std::optional<UnitCode> unitCodeFromInt(int code) noexcept {
    switch (code) {
    case 10:
    case 20:
    case 30:
    case 40:
    case 50:
    case 60:
    case 70:
    case 101:
    case 102:
    case 103:
        return static_cast<UnitCode>(code);
    default:
        return std::nullopt;
    }
}

EntryResult readEntry(std::string_view text, std::string_view unit,
                      std::string_view failureMessage) {
    double value = 0.0;
    if (evaluateEntry(text, value, unit)) {
        return {value, {}};
    }
    return {std::nullopt, std::string(failureMessage)};
}

std::string formatNumber(double value, std::int16_t decimals) {
    if (sUser != nullptr) {
        const unsigned count = static_cast<std::uint16_t>(decimals);
        return sUser->numberToText(value, static_cast<int>(std::min(count, kHostMaxDecimals)));
    }
    return classicNumber(value, decimals < 0 ? -1 : std::min<int>(decimals, kStreamMaxDecimals));
}

bool parseNumber(std::string_view text, double& value) {
    if (text.empty()) {
        return false;
    }
    std::string working(text);
    std::replace(working.begin(), working.end(), ',', '.');
    const auto number = scanNumber(working);
    if (!number) {
        return false;
    }
    value = *number;
    return true;
}

std::string formatPoints(double value) {
    return formatNumber(value, -1) + " pt";
}

std::string formatMillimetres(double points) {
    return formatNumber(points / kPointsPerMillimetre, -1) + " mm";
}

std::string formatPercent(double factor, std::int16_t decimals) {
    return formatNumber(factor * 100.0, decimals) + "%";
}

bool parsePoints(std::string_view text, double& value) {
    // A number followed by "pt" reads as that number, and so does every other text that
    // starts with a number, so the one reader serves both.
    if (text.empty()) {
        return false;
    }
    return parseNumber(hdi::core::toLower(text), value);
}

bool parseFraction(std::string_view text, double& value) {
    std::size_t consumed = 0;
    const auto whole = scanNumber(text, consumed);
    if (!whole) {
        return false;
    }
    double result = *whole;
    std::string_view rest = text.substr(consumed);
    if (!rest.empty() && rest.front() == '/') {
        const auto divisor = scanNumber(rest.substr(1));
        if (!divisor || *divisor == 0.0) {
            return false;
        }
        result = *whole / *divisor;
    } else if (!rest.empty() && isCSpace(rest.front())) {
        // A mixed number a b/c; the fraction takes the sign of the whole part.
        std::size_t numeratorLength = 0;
        const auto numerator = scanNumber(rest, numeratorLength);
        if (numerator && numeratorLength < rest.size() && rest[numeratorLength] == '/') {
            const auto divisor = scanNumber(rest.substr(numeratorLength + 1));
            if (!divisor || *divisor == 0.0) {
                return false;
            }
            const double part = std::fabs(*numerator / *divisor);
            result = std::signbit(*whole) ? *whole - part : *whole + part;
        }
    }
    if (!std::isfinite(result)) {
        return false;
    }
    value = result;
    return true;
}

bool parseLength(std::string_view text, double& length, std::string_view unit) {
    return parseLength(text, length, unit, documentRulerCode());
}

bool parseLength(std::string_view text, double& length, std::string_view unit, int rulerCode) {
    if (text.empty() || unit.empty()) {
        return false;
    }
    std::string working = stripSpaces(hdi::core::toLower(text));
    working = replaceAll(working, std::string(kInchMark), "in");
    working = replaceAll(working, std::string(kFootMark), "ft");
    working = replaceAll(working, ",", ".");
    working = replaceAll(working, std::string(kDegreeSign), "");

    std::string numberPart;
    std::string unitText;
    std::string secondPart;
    const std::size_t split = working.find_first_not_of("-.0123456789");
    if (split != std::string::npos && split != 0) {
        numberPart = working.substr(0, split);
        unitText = working.substr(split);
        const std::size_t digit = unitText.find_first_of(".0123456789", 1);
        if (digit != std::string::npos) {
            secondPart = unitText.substr(digit);
            unitText.erase(digit);
        }
    } else {
        numberPart = working;
        unitText = unit == "x" ? std::string(rulerUnitText(rulerCode)) : std::string(unit);
    }

    double a = 0.0;
    const bool haveNumber = parseNumber(numberPart, a);
    double b = 0.0; // stays 0 when absent or unreadable
    if (!secondPart.empty()) {
        static_cast<void>(parseNumber(secondPart, b));
    }
    const auto code = unitForSuffix(unitText);
    if (!code) {
        length = a;
        return false;
    }
    if (!haveNumber) {
        return false;
    }
    // The second figure of 5p6 or 5'6" continues the first, so it carries the first's sign:
    // -5p6 is minus five picas and six points.
    if (std::signbit(a)) {
        b = -std::fabs(b);
    }
    double result = 0.0;
    if (*code == UnitCode::Picas) {
        result = a * kPointsPerPica + b;
    } else if (*code == UnitCode::Feet) {
        result = a * kPointsPerFoot + b * kPointsPerInch;
    } else {
        result = a * pointsPerUnit(*code);
    }
    if (!std::isfinite(result)) {
        return false;
    }
    length = result;
    return true;
}

bool evaluateEntry(std::string_view text, double& value, std::string_view unit) {
    if (text.empty()) {
        return false;
    }
    std::size_t operators = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        operators += isOperatorAt(text, i) ? 1 : 0;
    }
    if (operators >= 2) {
        return false;
    }
    const bool withUnit = !unit.empty();
    const std::size_t last = text.size() - 1;
    double left = 0.0;
    double right = 0.0;
    const auto readSides = [&](std::size_t pos) {
        return readSide(text.substr(0, pos), left, unit) &&
               readSide(text.substr(pos + 1), right, unit);
    };

    double result = 0.0;
    if (const auto pos = findOperator(text, '+', 0); pos != std::string_view::npos) {
        if (pos == 0 || pos == last || !readSides(pos)) {
            return false;
        }
        result = left + right;
    } else if (const auto minus = findOperator(text, '-', 1); minus != std::string_view::npos) {
        if (minus == last || !readSides(minus)) {
            return false;
        }
        result = left - right;
    } else if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        if (slash == 0 || slash == last) {
            return false;
        }
        const std::string_view leftText = text.substr(0, slash);
        const std::string_view rightText = text.substr(slash + 1);
        if (withUnit && isPlainNumber(std::string(leftText))) {
            if (!readFractionEntry(text, result, unit)) {
                return false;
            }
        } else {
            const bool leftRead =
                withUnit ? parseLength(leftText, left, unit) : parseNumber(leftText, left);
            if (!leftRead || !parseNumber(rightText, right) || right == 0.0) {
                return false;
            }
            result = left / right;
        }
    } else if (const auto star = text.find('*'); star != std::string_view::npos) {
        if (star == 0 || star == last || !readSides(star)) {
            return false;
        }
        result = left * right;
    } else {
        const bool read = withUnit ? parseLength(text, result, unit) : parseNumber(text, result);
        if (!read) {
            return false;
        }
    }
    if (!std::isfinite(result)) {
        return false;
    }
    value = result;
    return true;
}

std::string formatLength(double points, std::string_view unit) {
    return formatLength(points, unit, documentRulerCode());
}

std::string formatLength(double points, std::string_view unit, int rulerCode) {
    const char separator = hostDecimalSeparator();
    const int code = formatCode(unit, rulerCode);
    if (points == 0.0) {
        points = 0.0;
    }
    std::string text;
    switch (code) {
    case 10:
        text = lengthFigure(points / kPointsPerInch) + " in";
        break;
    case 20:
        text = lengthFigure(points / kPointsPerCentimetre) + " cm";
        break;
    case 30:
        text = lengthFigure(points / kPointsPerMillimetre) + " mm";
        break;
    case 40:
        text = picasText(points);
        break;
    case 50:
        text = lengthFigure(points) + " pt";
        break;
    case 60:
        text = lengthFigure(points) + " px";
        break;
    case 70:
        text = lengthFigure(points / kPointsPerFoot) + " ft";
        break;
    case 101:
        text = lengthFigure(points / kPointsPerMetre) + " m";
        break;
    case 102:
        text = lengthFigure(points / kPointsPerYard) + " yd";
        break;
    case 103:
        text = feetAndInchesText(points);
        break;
    default:
        text = lengthFigure(points);
        break;
    }
    if (separator == ',') {
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return text;
}

std::string formatAngle(double degrees, std::int16_t decimals, double snap) {
    if (snap != 0.0) {
        degrees = roundIfClose(degrees, snap);
    }
    std::string text = sUser != nullptr ? sUser->numberToText(degrees, decimals)
                                        : classicNumber(degrees, decimals);
    const char separator = text.find(',') != std::string::npos ? ',' : '.';
    if (text.find(separator) != std::string::npos) {
        while (text.size() > 1 && text.back() == '0') {
            text.pop_back();
        }
        if (text.size() > 1 && text.back() == separator) {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    return text + std::string(kDegreeSign);
}

std::string formatFieldAngle(double degrees) {
    return formatAngle(degrees, kFieldAngleDecimals, kFieldAngleSnap);
}

double roundIfClose(double value, double tolerance) noexcept {
    const double magnitude = std::fabs(value);
    const double whole = std::round(magnitude);
    return std::fabs(whole - magnitude) <= tolerance ? std::round(value) : value;
}

std::string replaceAll(std::string subject, std::string search, std::string replacement) {
    if (search.empty()) {
        return subject;
    }
    std::size_t pos = 0;
    while ((pos = subject.find(search, pos)) != std::string::npos) {
        subject.replace(pos, search.size(), replacement);
        pos += replacement.size();
    }
    return subject;
}

std::int32_t findNoCase(std::string text, std::string search) {
    const std::size_t pos = hdi::core::toLower(text).find(hdi::core::toLower(search));
    if (pos == std::string::npos ||
        pos > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return -1;
    }
    return static_cast<std::int32_t>(pos);
}

std::string trimTrailingZeros(std::string text) {
    if (text.find_first_of(".,") == std::string::npos) {
        return text;
    }
    while (text.size() > 1 && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) {
        text.pop_back();
    }
    return text;
}

bool isPlainNumber(std::string text) {
    return text.find_first_not_of("0123456789-,.") == std::string::npos;
}

} // namespace kyn
