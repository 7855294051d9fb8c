/*
 * Writes and reads projection tags. The writers build each number with tagNumber and strip
 * separator characters from free text so the "|" and "~" structure survives. parseProjectionTag
 * splits on "|" and then "~", hands each group to a reader that fills a ParsedTag, and refuses the
 * whole tag when the angles or placement do not read. transformationFromTag then turns a ParsedTag
 * into a TransformationObject.
 */
#include "panels/projection_tag.h"

#include "projection/numeric_entry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kyn {

namespace {

constexpr int kDefaultDecimals = 4;
constexpr std::int64_t kFirstOrientation = 1;
constexpr std::int64_t kLastOrientation = 10;
constexpr std::size_t kPlacementFields = 6;
// An operation field is read as mode at byte 0, axis at byte 2 and amount from byte 4, so it needs
// more than 4 bytes: "R X 1" is kept, while "R X " is skipped.
constexpr std::size_t kAmountStart = 4;

// The pieces of text between separators, empty pieces kept.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // An npos length takes the rest of the text. "a~~b" gives "a", "", "b", and empty text
        // gives one empty piece, so callers can always index piece 0.
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

// A number as parseNumber reads it, refused unless finite and within limit.
std::optional<double> boundedNumber(std::string_view text, double limit) {
    double value = 0.0;
    if (!parseNumber(text, value) || !std::isfinite(value) || std::fabs(value) > limit) {
        return std::nullopt;
    }
    return value;
}

bool readAngles(std::string_view group, ParsedTag& tag) {
    const std::vector<std::string_view> fields = split(group, '~');
    if (fields.size() < 3) {
        return false;
    }
    const auto tilt = boundedNumber(fields[0], kMaxTagAngle);
    const auto turn = boundedNumber(fields[1], kMaxTagAngle);
    const auto spin = boundedNumber(fields[2], kMaxTagAngle);
    if (!tilt || !turn || !spin) {
        return false;
    }
    tag.tilt = *tilt;
    tag.turn = *turn;
    tag.spin = *spin;
    return true;
}

bool readPlacement(std::string_view group, ParsedTag& tag) {
    const std::vector<std::string_view> fields = split(group, '~');
    if (fields.size() < kPlacementFields) {
        return false;
    }
    std::array<double, 4> offsets{};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto value = boundedNumber(fields[i], kMaxTagOffset);
        if (!value) {
            return false;
        }
        offsets[i] = *value;
    }
    // Field 4 is the extrusion text and is not read as a number. The orientation is truncated then
    // clamped, e.g. 12.7 gives 12 then 10, and -3.2 gives -3 then 1.
    const auto orientation = boundedNumber(fields[5], kMaxTagOffset);
    if (!orientation) {
        return false;
    }
    tag.hasPlacement = true;
    tag.anchorX = offsets[0];
    tag.anchorY = offsets[1];
    tag.moveX = offsets[2];
    tag.moveY = offsets[3];
    tag.extrusionText = cutUtf8(fields[4], kMaxOperationAmountLength);
    tag.orientation = std::clamp(static_cast<std::int64_t>(std::trunc(*orientation)),
                                 kFirstOrientation, kLastOrientation);
    return true;
}

void readOperations(std::string_view group, ParsedTag& tag) {
    for (const std::string_view field : split(group, '~')) {
        // Only kept operations count toward the limit; skipped short fields do not, and bytes 1
        // and 3 are not checked.
        if (tag.operations.size() >= kMaxTagOperations) {
            return;
        }
        if (field.size() <= kAmountStart) {
            continue;
        }
        tag.operations.push_back(TagOperation{
            field[0], field[2], cutUtf8(field.substr(kAmountStart), kMaxOperationAmountLength)});
    }
}

} // namespace

std::string cutUtf8(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return std::string(text);
    }
    std::size_t end = bytes;
    // Step back over continuation bytes so that no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string tagNumber(double value, int decimals) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // A negative count means 4, and larger counts are capped at 4; a count of 0 gives whole
    // numbers, as used for offsets.
    const int count = decimals < 0 ? kDefaultDecimals : std::min(decimals, kDefaultDecimals);
    std::array<char, 400> buffer{};
    // std::to_chars ignores the locale, so the separator is always a point; 400 bytes hold any
    // fixed double with four decimals.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, count);
    if (ec != std::errc()) {
        return "0";
    }
    std::string text(buffer.data(), end);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        // Trailing zeros after the point are dropped, and the point too when nothing follows it:
        // "12.5000" gives "12.5", and "3.0000" gives "3".
        const std::size_t last = text.find_last_not_of('0');
        text.erase(last == point ? point : last + 1);
    }
    // A small negative such as -0.00001 is written as "-0.0000", trimmed to "-0", and returned as
    // "0".
    return text == "-0" ? "0" : text;
}

std::string tagAngles(double tilt, double turn, double spin) {
    return tagNumber(tilt, -1) + "~" + tagNumber(turn, -1) + "~" + tagNumber(spin, -1);
}

std::string auxPresetTag(double tilt, double turn, double spin) {
    return tagAngles(tilt, turn, spin) + "|" + std::string(kFlatFrontPlacement);
}

std::string auxSummaryTag(double tilt, double turn, double spin) {
    // E.g. tilt 30, turn 45, spin 0 gives "30~45~0|0~0~0~0~0~1|R X 30~R Y 45".
    return auxPresetTag(tilt, turn, spin) + "|R X " + tagNumber(tilt, -1) + "~R Y " +
           tagNumber(turn, -1);
}

std::string stripTagSeparators(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != '|' && c != '~' && c != '\t' && c != '\r' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

std::string transformationTag(double tilt, double turn, double spin,
                              const TransformationObject& object, std::string_view extrusionText,
                              const std::vector<std::string>& operationRows) {
    std::string tag = tagAngles(tilt, turn, spin);
    tag += "|" + tagNumber(object.anchorOffset.x, 0) + "~" + tagNumber(object.anchorOffset.y, 0) +
           "~" + tagNumber(object.moveOffset.x, 0) + "~" + tagNumber(object.moveOffset.y, 0) + "~" +
           stripTagSeparators(extrusionText) + "~" +
           tagNumber(static_cast<double>(object.orientation), -1);
    for (std::size_t i = 0; i < operationRows.size(); ++i) {
        // The operation group is added only when there are rows: the first row opens it with "|",
        // and later rows join with "~".
        tag += (i == 0 ? "|" : "~") + stripTagSeparators(operationRows[i]);
    }
    return tag;
}

std::optional<ParsedTag> parseProjectionTag(std::string_view text) {
    if (text.empty() || text.size() > kMaxTagLength) {
        return std::nullopt;
    }
    const std::vector<std::string_view> groups = split(text, '|');
    ParsedTag tag;
    if (!readAngles(groups[0], tag)) {
        return std::nullopt;
    }
    // A present but empty second group, as in "30~45~0|", splits to one field and refuses the tag;
    // groups past the third are ignored.
    if (groups.size() > 1 && !readPlacement(groups[1], tag)) {
        return std::nullopt;
    }
    if (groups.size() > 2) {
        readOperations(groups[2], tag);
    }
    return tag;
}

TransformationObject transformationFromTag(const ParsedTag& tag, hdi::core::ArtHandle art) {
    TransformationObject object;
    object.art = art;
    object.anchorOffset = hdi::core::ArtboardPoint{tag.anchorX, tag.anchorY};
    object.moveOffset = hdi::core::ArtboardPoint{tag.moveX, tag.moveY};
    object.extrusionText = tag.extrusionText;
    double extrusion = 0.0;
    // When the extrusion text does not read as a finite length, object.extrusion keeps the value
    // TransformationObject starts with.
    if (parseLength(tag.extrusionText, extrusion, "x") && std::isfinite(extrusion)) {
        object.extrusion = extrusion;
    }
    object.orientation = tag.orientation;
    for (const TagOperation& row : tag.operations) {
        TransformationOp op;
        op.axis = row.axis == 'X' ? 1 : row.axis == 'Y' ? 2 : 3;
        op.amountText = row.amountText;
        double amount = 0.0;
        // An unread or non-finite amount becomes 0, while amountText is kept as written.
        const bool read = row.mode == 'M' ? parseLength(row.amountText, amount, "x")
                                          : parsePoints(row.amountText, amount);
        op.kind = row.mode == 'M' ? kOpMove : kOpRotate;
        op.amount = read && std::isfinite(amount) ? amount : 0.0;
        object.operations.push_back(std::move(op));
    }
    return object;
}

std::string cleanPresetName(std::string_view name) {
    // The text is cut first, and swapping single bytes for blanks keeps its byte length; "~" is
    // not replaced.
    std::string cleaned = cutUtf8(name, kMaxPresetNameLength);
    for (char& c : cleaned) {
        if (c == '|' || c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return cleaned;
}

} // namespace kyn
