/*
 * Describes the host action events that the plug-in's operations are recorded as, finds an event
 * by kind or a kind by its recorded integer mode, and turns a move between its on-screen direction
 * and its recorded axis form. recordMove matches a direction against a projection's axes and
 * yields an axis text, a kynf code and a signed distance; playedMoveEnd goes the other way,
 * turning a kynf code back into an axis angle and an offset from the origin.
 */
#include "projection/action_events.h"

#include <array>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

// In every table the first parameter is "mode", and the Actions palette does not show it.
constexpr ActionParameter kProjectParameters[] = {
    {"mode", "Mode:", "long", false},
    {"face", "Projection:", "strn", true},
    {"dupl", "Duplicate:", "bool", true},
};
constexpr ActionParameter kExtrudeParameters[] = {
    {"mode", "Mode: ", "long", false},       {"dist", "Distance: ", "real", true},
    {"angl", "Angle: ", "real", true},       {"face", "Face: ", "strn", true},
    {"fsht", "Foreshorten: ", "bool", true},
};
constexpr ActionParameter kScaleParameters[] = {
    {"mode", "Mode: ", "long", false},     {"sclh", "Scale H: ", "strn", true},
    {"sclv", "Scale V: ", "strn", true},   {"face", "Projection: ", "strn", true},
    {"dupl", "Duplicate: ", "bool", true},
};
constexpr ActionParameter kRotateParameters[] = {
    {"mode", "Mode: ", "long", false},
    {"rota", "Rotation: ", "real", true},
    {"face", "Face: ", "strn", true},
    {"dupl", "Duplicate: ", "bool", true},
};
constexpr ActionParameter kShearParameters[] = {
    {"mode", "Mode: ", "long", false},     {"face", "Face: ", "strn", true},
    {"sher", "Shear: ", "real", true},     {"axis", "Axis: ", "real", true},
    {"dupl", "Duplicate: ", "bool", true},
};
// The move keeps two distance entries with the same label: the real "dist" is hidden and only the
// text form "sdst" is shown.
constexpr ActionParameter kMoveParameters[] = {
    {"mode", "Mode: ", "long", false},     {"face", "Axis: ", "strn", true},
    {"kynf", "Face: ", "long", false},     {"dist", "Distance: ", "real", false},
    {"sdst", "Distance: ", "strn", true},  {"angl", "Angle: ", "real", false},
    {"dupl", "Duplicate: ", "bool", true},
};
// The rectangle and the ellipse share their parameters.
constexpr ActionParameter kShapeParameters[] = {
    {"mode", "Mode: ", "long", false},       {"face", "Face: ", "strn", true},
    {"kynf", "TX mode: ", "long", false},    {"sizw", "Size W: ", "strn", true},
    {"sizh", "Size H: ", "strn", true},      {"sizd", "Size D: ", "strn", true},
    {"sizx", "Size X: ", "real", false},     {"sizy", "Size Y: ", "real", false},
    {"sizz", "Size Z: ", "real", false},     {"locx", "location x: ", "real", false},
    {"locy", "location y: ", "real", false},
};

// The kinds follow the enum from 1 to 8; Arc and Primitive have no entry, so actionEventFor
// returns null for them.
constexpr std::array<ActionEvent, 8> kEvents{{
    {ActionKind::Project, "Brevond_Kynetra_Project", "Kynetra Projection", kProjectParameters},
    {ActionKind::Extrude, "Brevond_Kynetra_Extrude", "Kynetra Extrude", kExtrudeParameters},
    {ActionKind::Scale, "Brevond_Kynetra_Scale", "Kynetra Scale", kScaleParameters},
    {ActionKind::Rotate, "Brevond_Kynetra_Rotate", "Kynetra Rotate", kRotateParameters},
    {ActionKind::Shear, "Brevond_Kynetra_Shear", "Kynetra Shear", kShearParameters},
    {ActionKind::Move, "Brevond_Kynetra_Move", "Kynetra Move", kMoveParameters},
    {ActionKind::Rect, "Brevond_Kynetra_Rect", "Kynetra Rectangle", kShapeParameters},
    {ActionKind::Ellipse, "Brevond_Kynetra_Ellipse", "Kynetra Ellipse", kShapeParameters},
}};

// The kynf codes; recordMove never produces 8, but playedMoveEnd also reads 8 as the Y axis.
constexpr std::int32_t kMoveAlongY = 7;
constexpr std::int32_t kMoveAlongYToo = 8;
constexpr std::int32_t kMoveAlongZ = 9;
constexpr std::int32_t kMoveAlongX = 10;
constexpr std::int32_t kMoveFree = -1;

// Exact equality with the axis or its reverse; a direction a hair off either one does not count.
bool alongAxis(Angle direction, Angle axis) noexcept {
    return direction == axis || direction == axis + Angle::pi();
}

// Up on screen: the first or second quadrant.
bool pointsUp(Angle a) noexcept {
    return a.isInFirstQuadrant() || a.isInSecondQuadrant();
}

// Left on screen: the second or third quadrant.
bool pointsLeft(Angle a) noexcept {
    return a.isInSecondQuadrant() || a.isInThirdQuadrant();
}

} // namespace

// Accepts 1 to 8, 10 and 11 only; 0, 9 and any negative value yield nullopt.
std::optional<ActionKind> actionKindFromInt(std::int32_t mode) noexcept {
    if ((mode >= 1 && mode <= 8) || mode == 10 || mode == 11) {
        return static_cast<ActionKind>(mode);
    }
    return std::nullopt;
}

std::span<const ActionEvent> actionEvents() noexcept {
    return kEvents;
}

// A linear search of the eight entries; the returned pointer refers to the static table, so it
// stays valid for the program's lifetime.
const ActionEvent* actionEventFor(ActionKind kind) noexcept {
    for (const ActionEvent& e : kEvents) {
        if (e.kind == kind) {
            return &e;
        }
    }
    return nullptr;
}

// Y is tested before X and Z, so a direction that lies along two axes is recorded as Y; on the Y
// axis a direction pointing up flips the sign, and on X or Z one pointing left does, so a distance
// of 10 recorded that way is -10.
RecordedMove recordMove(Angle direction, double distance, const ProjectionRecord& p,
                        FaceCode face) noexcept {
    if (alongAxis(direction, p.yAxisAngle)) {
        return {"Y", kMoveAlongY, pointsUp(direction) ? -distance : distance};
    }
    if (alongAxis(direction, p.xAxisAngle)) {
        return {"X", kMoveAlongX, pointsLeft(direction) ? -distance : distance};
    }
    if (alongAxis(direction, p.zAxisAngle)) {
        return {"Z", kMoveAlongZ, pointsLeft(direction) ? -distance : distance};
    }
    return {faceName(face), kMoveFree, distance};
}

// Any other kynf, including -1, keeps the recorded angle; since the move starts at (0, 0), the
// result is the offset itself, and a negative distance runs against the chosen angle.
ArtboardPoint playedMoveEnd(double distance, std::int32_t kynf, Angle recorded,
                            const ProjectionRecord& p) noexcept {
    Angle along = recorded;
    if (kynf == kMoveAlongY || kynf == kMoveAlongYToo) {
        along = p.yAxisAngle;
    } else if (kynf == kMoveAlongZ) {
        along = p.zAxisAngle;
    } else if (kynf == kMoveAlongX) {
        along = p.xAxisAngle;
    }
    return ArtboardPoint{0.0, 0.0}.movedPolar(distance, along);
}

} // namespace kyn
