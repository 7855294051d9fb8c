#pragma once

// A projection tag is one line of text: up to three groups joined by "|", the fields of a group
// joined by "~". Group 1 holds a projection's tilt, turn and spin (degrees); group 2 a
// transformation object's anchor and move offsets (points), its extrusion text and its
// orientation code; group 3, present only when there are operations, one field per operation:
// the mode letter, a blank, the axis letter, a blank and the amount text. Tags are the
// identities of the Transformations and Auxiliary Projection presets and are stored with the
// document, so every number in them is written with a point as the decimal separator whatever
// the user's locale, and every reader takes them as outside input.

#include "solids/transformation_object.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyn {

/// Longest tag, preset name and operation amount a reader takes; longer ones are refused (tags)
/// or cut (names, amounts).
inline constexpr std::size_t kMaxTagLength = 2048;
inline constexpr std::size_t kMaxPresetNameLength = 256;
inline constexpr std::size_t kMaxOperationAmountLength = 20;
/// Most operations a tag carries and most presets a stored list gives.
inline constexpr std::size_t kMaxTagOperations = 64;
inline constexpr std::size_t kMaxPresetCount = 500;
/// Largest magnitude a tag's angle (degrees) or offset (points) may have.
inline constexpr double kMaxTagAngle = 3600.0;
inline constexpr double kMaxTagOffset = 1.0e7;

/// value as formatNumber writes it with at most decimals decimals (a negative count meaning
/// 4), but always with a point, and "0" in place of "-0".
[[nodiscard]] std::string tagNumber(double value, int decimals);

/// "tilt~turn~spin", each with tagNumber at the default precision.
[[nodiscard]] std::string tagAngles(double tilt, double turn, double spin);

/// The tag of the Auxiliary Projection panel's summary: the angles, the flat front placement
/// and the rows "R X <tilt>" and "R Y <turn>".
[[nodiscard]] std::string auxSummaryTag(double tilt, double turn, double spin);
/// The tag an auxiliary preset is saved under: the angles and the flat front placement.
[[nodiscard]] std::string auxPresetTag(double tilt, double turn, double spin);
/// The placement group that marks a tag as the panel's own form.
inline constexpr std::string_view kFlatFrontPlacement = "0~0~0~0~0~1";

/// The tag of a transformation object: the angles of its projection, its offsets (whole
/// points), its extrusion text with "|", "~", tab, CR and LF taken out, its orientation and the
/// operation rows as shown (each with the same characters taken out).
[[nodiscard]] std::string transformationTag(double tilt, double turn, double spin,
                                            const TransformationObject& object,
                                            std::string_view extrusionText,
                                            const std::vector<std::string>& operationRows);

/// text without "|", "~", tab, CR and LF.
[[nodiscard]] std::string stripTagSeparators(std::string_view text);

/// One operation of a tag's third group.
struct TagOperation {
    char mode = 'R';
    char axis = 'Z';
    std::string amountText;
    bool operator==(const TagOperation&) const = default;
};

/// A tag as read. hasPlacement is false when the tag has no second group.
struct ParsedTag {
    double tilt = 0.0;
    double turn = 0.0;
    double spin = 0.0;
    bool hasPlacement = false;
    double anchorX = 0.0;
    double anchorY = 0.0;
    double moveX = 0.0;
    double moveY = 0.0;
    std::string extrusionText;
    std::int64_t orientation = 1;
    std::vector<TagOperation> operations;
};

/// Reads a tag. Nothing for a tag that is empty, too long, or whose first group is not three
/// finite angles within kMaxTagAngle; a second group needs six fields with finite offsets
/// within kMaxTagOffset and a number for the orientation (truncated, held to 1..10), else the
/// tag is refused. Operation fields shorter than "R X 1" are skipped, amounts are cut to
/// kMaxOperationAmountLength bytes (never inside a UTF-8 character), and at most
/// kMaxTagOperations are kept.
[[nodiscard]] std::optional<ParsedTag> parseProjectionTag(std::string_view tag);

/// The transformation-object record a preset tag gives: its offsets, extrusion text (the
/// extrusion read from it as a length in ruler units, as it comes) and orientation, and its
/// operations (M: a move by the amount read as a length, otherwise a rotation by the amount
/// read as points; axis X 1, Y 2, anything else 3). Amounts that do not read give 0.
[[nodiscard]] TransformationObject transformationFromTag(const ParsedTag& tag,
                                                         hdi::core::ArtHandle art);

/// name with "|", tab, CR and LF replaced by blanks and cut to kMaxPresetNameLength bytes,
/// never inside a UTF-8 character.
[[nodiscard]] std::string cleanPresetName(std::string_view name);

/// text cut to at most bytes bytes, never inside a UTF-8 character.
[[nodiscard]] std::string cutUtf8(std::string_view text, std::size_t bytes);

} // namespace kyn
