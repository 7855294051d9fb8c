#pragma once

// Lengths are points (1/72 inch) and angles degrees wherever they cross this layer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kyn {

// Numeric entry: every text field of the plug-in is read and written here. Reading accepts a
// number, a length with a unit suffix, a simple fraction or one arithmetic operation; writing
// goes through the host's number formatting, so the user's decimal separator appears in what
// the fields show and is accepted in what they read. Nothing here keeps state; no function
// throws, and no reader accepts "nan", "inf" or a value that overflows to infinity.
//
// Unit texts: the empty text for unitless fields, "x" for the current document's ruler units,
// or one of the unit names below ("in", "cm", "mm", "p", "pt", "px", "ft", "m", "yd", "fi").

/// Length units. 10 to 70 are the kit's ruler-unit codes; 101 to 103 exist only here.
enum class UnitCode : int {
    Inches = 10,
    Centimetres = 20,
    Millimetres = 30,
    Picas = 40,
    Points = 50,
    Pixels = 60,
    Feet = 70,
    Metres = 101,
    Yards = 102,
    FeetAndInches = 103,
};

/// The unit of a stored code, or nothing for a code outside the list.
[[nodiscard]] std::optional<UnitCode> unitCodeFromInt(int code) noexcept;

// Points per unit. The millimetre and metre factors are these exact values, which differ in
// the last digit from 72 / 25.4 and 72 / 0.0254.
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kPointsPerCentimetre = 28.346456692913385;
inline constexpr double kPointsPerMillimetre = 2.8346456692913384;
inline constexpr double kPointsPerPica = 12.0;
inline constexpr double kPointsPerFoot = 864.0;
inline constexpr double kPointsPerMetre = 2834.6456692913384;
inline constexpr double kPointsPerYard = 2592.0;

/// A field entry as read: the value, or the message to show the user when it is unreadable.
struct EntryResult {
    std::optional<double> value;
    std::string message;
};

/// Reads a field entry as evaluateEntry does; an unreadable entry carries failureMessage.
[[nodiscard]] EntryResult readEntry(std::string_view text, std::string_view unit,
                                    std::string_view failureMessage);

/// value with at most decimals decimals (the host's formatting: at most 4, any negative count
/// meaning 4); -1 asks for the default precision.
[[nodiscard]] std::string formatNumber(double value, std::int16_t decimals);
/// Reads one number from the start of text ("," reads as "."; trailing text is ignored).
[[nodiscard]] bool parseNumber(std::string_view text, double& value);
/// value followed by " pt".
[[nodiscard]] std::string formatPoints(double value);
/// A length in points written in millimetres, followed by " mm".
[[nodiscard]] std::string formatMillimetres(double points);
/// The calculator: a number, a length, a simple fraction or one operation (+ - * /). With a
/// unit the value is in points; without one it is the plain number.
[[nodiscard]] bool evaluateEntry(std::string_view text, double& value, std::string_view unit);
/// A length with an optional unit suffix, in points. An unknown unit suffix stores the number
/// read (or 0) in length and still returns false; every other failure leaves length alone.
[[nodiscard]] bool parseLength(std::string_view text, double& length, std::string_view unit);
/// parseLength with the document's ruler code given instead of asked of the kit: a kit code
/// 10 to 70, or another host code; 50 stands for no open document.
[[nodiscard]] bool parseLength(std::string_view text, double& length, std::string_view unit,
                               int rulerCode);
/// A length in points written in unit, with its suffix.
[[nodiscard]] std::string formatLength(double points, std::string_view unit);
/// formatLength with the document's ruler code given instead of asked of the kit.
[[nodiscard]] std::string formatLength(double points, std::string_view unit, int rulerCode);
/// degrees with the degree sign; a value within snap of a whole number is written whole.
[[nodiscard]] std::string formatAngle(double degrees, std::int16_t decimals, double snap);
/// degrees as angle fields and drag captions show them: formatAngle with five decimals, a value
/// within 0.0001 of a whole number written whole.
[[nodiscard]] std::string formatFieldAngle(double degrees);
/// factor as a percentage, followed by "%".
[[nodiscard]] std::string formatPercent(double factor, std::int16_t decimals);
/// A number, optionally followed by "pt", in points.
[[nodiscard]] bool parsePoints(std::string_view text, double& value);
/// A number, a fraction a/b or a mixed number a b/c; a zero divisor fails.
[[nodiscard]] bool parseFraction(std::string_view text, double& value);

/// subject with every occurrence of search replaced, scanning on after each replacement.
[[nodiscard]] std::string replaceAll(std::string subject, std::string search,
                                     std::string replacement);
/// Index of the first case-insensitive occurrence of search in text, or -1.
[[nodiscard]] std::int32_t findNoCase(std::string text, std::string search);
/// A decimal text without trailing zeros and without a final separator.
[[nodiscard]] std::string trimTrailingZeros(std::string text);
/// value rounded to a whole number when it lies within tolerance of one.
[[nodiscard]] double roundIfClose(double value, double tolerance) noexcept;
/// True when every character is one of "0123456789-,." (also for the empty text).
[[nodiscard]] bool isPlainNumber(std::string text);

/// The ruler unit code of the document in front; points without a document.
[[nodiscard]] int documentRulerCode() noexcept;

} // namespace kyn
