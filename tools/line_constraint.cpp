/*
 * Works out the line tool's decisions from plain values, without touching the document: the
 * constrained end of a drag, whether a press lands on an end anchor of an open path, whether the
 * finished line joins, stays or is deleted, the weight a click toggles to, and the help and
 * annotation strings. The handlers in line_tool.cpp call these with key states, hit-test results
 * and settings, then apply the answers.
 */
#include "tools/line_constraint.h"

#include "projection/angle_snap.h"
#include "projection/numeric_entry.h"
#include "tools/plane_code.h"

namespace kyn {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

namespace {

constexpr std::string_view kStrokeWeightPrefix = "Stroke wt. ";
constexpr std::string_view kDrawLineHelp = "Drag to draw axonometric constrained line\n";
// Begins with a hyphen because lineToolTrackTexts appends it directly after kAltKeyName;
// kAltDragHelp below is joined the same way in lineToolDragHelp.
constexpr std::string_view kPickUpHint = "-click on path to pick up path style\n";
constexpr std::string_view kFindStrokedPath = "Find a stroked path to pick up its style";
constexpr std::string_view kShiftHelp = "Shift drag to constrain to 45\u00b0\n";
constexpr std::string_view kAltDragHelp = "-drag to draw unconstrained lines";
constexpr std::string_view kAutoConcatHelp = "\nAuto-concatenate enabled";
constexpr std::string_view kClickToToggle = "\nClick to toggle width";

} // namespace

Angle constrainLineDirection(Angle a, const ProjectionRecord& projection, bool shift,
                             bool alt) noexcept {
    if (shift) {
        return a.nearestOctant();
    }
    if (alt) {
        return a;
    }
    return snapToProjectionAxis(a, projection);
}

ArtboardPoint constrainedLineEnd(ArtboardPoint start, ArtboardPoint cursor,
                                 const ProjectionRecord& projection, bool shift,
                                 bool alt) noexcept {
    const Angle direction = constrainLineDirection(start.angleTo(cursor), projection, shift, alt);
    // Example: start (0, 0) and cursor (3, 4) with the direction snapped to angle 0 give distance
    // 5 and end (5, 0), not (3, 0).
    return start.movedPolar(start.distanceTo(cursor), direction);
}

LineStart lineStartOnPath(bool isHit, bool isPath, bool closed, std::int32_t hitType,
                          std::int32_t segmentIndex, std::int32_t segPointCount) noexcept {
    // A closed path has no end to continue from, and only an anchor hit can mark one.
    if (!isHit || !isPath || closed || hitType != kAnchorHitType) {
        return LineStart::Elsewhere;
    }
    // Index 0 is tested first, so a one-point path reports FirstAnchor; with four points, index 3
    // gives LastAnchor and index 1 or 2 gives Elsewhere.
    if (segmentIndex == 0) {
        return LineStart::FirstAnchor;
    }
    if (segmentIndex == segPointCount - 1) {
        return LineStart::LastAnchor;
    }
    return LineStart::Elsewhere;
}

bool shouldJoinLine(bool joinStartFound, bool autoConcatLines, bool ctrlAtTrack,
                    hdi::core::ArtHandle lastArtHandle) noexcept {
    // Bools compared with != act as exclusive or: with autoConcatLines true the line joins when
    // Ctrl is up and not when it is down, and the reverse when autoConcatLines is false.
    return joinStartFound && autoConcatLines != ctrlAtTrack && lastArtHandle != hdi::core::kNoArt;
}

LineCommit lineCommit(bool joined, double lineLength) noexcept {
    if (joined) {
        return LineCommit::Joined;
    }
    // Example: 1.5 points gives Deleted, while exactly 2.0 gives Line.
    return lineLength < kMinLineLength ? LineCommit::Deleted : LineCommit::Line;
}

hdi::core::ArtHandle lastArtAfterCommit(LineCommit commit, hdi::core::ArtHandle art) noexcept {
    return commit == LineCommit::Deleted ? hdi::core::kNoArt : art;
}

double toggledStrokeWeight(double toolStrokeWeight, double detailWeight,
                           double outlineWeight) noexcept {
    // The comparison is exact: with detail 0.5 and outline 1.0, a weight of 0.5 toggles to 1.0,
    // while 1.0 or any other weight such as 0.75 goes to 0.5.
    return toolStrokeWeight == detailWeight ? outlineWeight : detailWeight;
}

std::string_view strokeUnit(bool useMetricStrokes) noexcept {
    return useMetricStrokes ? "mm" : "pt";
}

std::string strokeWeightText(double weight, std::string_view unit) {
    return std::string(kStrokeWeightPrefix) + formatLength(weight, unit);
}

ToolTexts lineToolTrackTexts(bool altTest, bool extrudeApplyWt, double toolStrokeWeight,
                             double styleStrokeWidth, PickUpHit hit, double hitStrokeWidth,
                             std::string_view unit) {
    ToolTexts texts;
    if (!altTest) {
        texts.annotationText =
            extrudeApplyWt ? strokeWeightText(toolStrokeWeight, unit) + std::string(kClickToToggle)
                           : strokeWeightText(styleStrokeWidth, unit) + "\n";
        texts.helpText =
            std::string(kDrawLineHelp) + std::string(kAltKeyName) + std::string(kPickUpHint);
        return texts;
    }
    // In pick-up mode Unstroked leaves both texts unset and Stroked sets only the annotation, so
    // the caller keeps whatever else was already shown.
    switch (hit) {
    case PickUpHit::None:
        texts.helpText = std::string(kFindStrokedPath);
        break;
    case PickUpHit::Stroked:
        texts.annotationText = strokeWeightText(hitStrokeWidth, unit);
        break;
    case PickUpHit::Unstroked:
        break;
    }
    return texts;
}

std::string lineToolDragHelp(bool extrudeApplyWt, double toolStrokeWeight, std::string_view unit,
                             bool autoConcatLines) {
    std::string help;
    if (extrudeApplyWt) {
        help = strokeWeightText(toolStrokeWeight, unit) + "\n";
    }
    help += kDrawLineHelp;
    help += kShiftHelp;
    help += kAltKeyName;
    help += kAltDragHelp;
    if (autoConcatLines) {
        help += kAutoConcatHelp;
    }
    return help;
}

} // namespace kyn
