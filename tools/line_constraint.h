#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/art_handle.h"
#include "kit/artboard_point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kyn {

// The Kyn Line Tool's decisions and texts, apart from the document: the direction a drag is
// constrained to, which line is kept, when a line joins the path it starts on, the weight a
// click toggles to, and the help and annotation texts.

/// Names of the art the line tool leaves.
inline constexpr std::string_view kKynLineName = "Kyn Line";
inline constexpr std::string_view kKynPathName = "Kyn Path";

/// A line shorter than this (points) is deleted again at mouse up.
inline constexpr double kMinLineLength = 2.0;

/// The hit type of an anchor point in the kit's hit record.
inline constexpr std::int32_t kAnchorHitType = 10;

/// The drag direction a as the line keeps it: with Shift the nearest multiple of 45 degrees
/// (Shift wins over Alt), with Alt a itself, otherwise the nearest axis of the projection.
[[nodiscard]] hdi::core::Angle constrainLineDirection(hdi::core::Angle a,
                                                      const ProjectionRecord& projection,
                                                      bool shift, bool alt) noexcept;

/// The line's end: start moved along the constrained direction by the cursor's distance from
/// start (not by its projection onto the axis).
[[nodiscard]] hdi::core::ArtboardPoint constrainedLineEnd(hdi::core::ArtboardPoint start,
                                                          hdi::core::ArtboardPoint cursor,
                                                          const ProjectionRecord& projection,
                                                          bool shift, bool alt) noexcept;

/// Where a mouse down starts the line on a path: on the first anchor of an open path (the
/// caller reverses that path so that the anchor becomes its last), on its last anchor, or
/// elsewhere.
enum class LineStart { Elsewhere, FirstAnchor, LastAnchor };

/// The start of a line from the mouse down's hit: an anchor hit (kAnchorHitType) at index 0 or
/// at segPointCount - 1 of an open path.
[[nodiscard]] LineStart lineStartOnPath(bool isHit, bool isPath, bool closed, std::int32_t hitType,
                                        std::int32_t segmentIndex,
                                        std::int32_t segPointCount) noexcept;

/// True when the new line is to be joined: it starts on an end anchor of an open path, there is
/// such a path, and autoConcatLines differs from Ctrl at the last track or drag.
[[nodiscard]] bool shouldJoinLine(bool joinStartFound, bool autoConcatLines, bool ctrlAtTrack,
                                  hdi::core::ArtHandle lastArtHandle) noexcept;

/// What a line tool mouse up leaves: the joined path ("Kyn Path"), the line itself ("Kyn Line",
/// styled) or nothing (too short). A join that was refused counts as no join.
enum class LineCommit { Joined, Line, Deleted };

[[nodiscard]] LineCommit lineCommit(bool joined, double lineLength) noexcept;

/// The handle lastArtHandle keeps after the mouse up: none when the line was deleted.
[[nodiscard]] hdi::core::ArtHandle lastArtAfterCommit(LineCommit commit,
                                                      hdi::core::ArtHandle art) noexcept;

/// The weight a click sets: the outline weight when the tool's weight equals the detail weight
/// exactly, otherwise the detail weight.
[[nodiscard]] double toggledStrokeWeight(double toolStrokeWeight, double detailWeight,
                                         double outlineWeight) noexcept;

/// "mm" with useMetricStrokes, else "pt".
[[nodiscard]] std::string_view strokeUnit(bool useMetricStrokes) noexcept;

/// "Stroke wt. " and the weight in the unit.
[[nodiscard]] std::string strokeWeightText(double weight, std::string_view unit);

/// The texts a line tool event writes; nothing where the event leaves a text alone.
struct ToolTexts {
    std::optional<std::string> helpText;
    std::optional<std::string> annotationText;
};

/// What the hit test under the cursor found, for the style pick-up.
enum class PickUpHit { None, Unstroked, Stroked };

/// The track texts. Drawing (altTest false): the stroke weight (the tool's with extrudeApplyWt,
/// else the tool style's width) and the drawing help. Pick-up (altTest true): the hint when
/// nothing is hit, the hit path's stroke weight when it is stroked, nothing otherwise.
[[nodiscard]] ToolTexts lineToolTrackTexts(bool altTest, bool extrudeApplyWt,
                                           double toolStrokeWeight, double styleStrokeWidth,
                                           PickUpHit hit, double hitStrokeWidth,
                                           std::string_view unit);

/// The drag's help text.
[[nodiscard]] std::string lineToolDragHelp(bool extrudeApplyWt, double toolStrokeWeight,
                                           std::string_view unit, bool autoConcatLines);

} // namespace kyn
