#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kyn {

// The host actions the plug-in's operations are recorded as: one event per kind, each with its
// parameters as the Actions palette lists them. Keys and types are four-character host codes.

/// The operation an action records. The arc tool (10) and the primitive dialog (11) have no
/// event and record nothing.
enum class ActionKind : std::int32_t {
    Project = 1,
    Extrude = 2,
    Scale = 3,
    Rotate = 4,
    Shear = 5,
    Move = 6,
    Rect = 7,
    Ellipse = 8,
    Arc = 10,
    Primitive = 11,
};

/// A recorded "mode", or nothing when the integer names no kind.
[[nodiscard]] std::optional<ActionKind> actionKindFromInt(std::int32_t mode) noexcept;

/// One parameter of an event: key, label, type ("long", "real", "strn" or "bool") and whether
/// the Actions palette shows it.
struct ActionParameter {
    std::string_view key;
    std::string_view label;
    std::string_view type;
    bool shown = false;
};

/// One registered event.
struct ActionEvent {
    ActionKind kind = ActionKind::Project;
    std::string_view name;
    std::string_view title;
    std::span<const ActionParameter> parameters;
};

/// The eight events, in registration order.
[[nodiscard]] std::span<const ActionEvent> actionEvents() noexcept;
/// The event of a kind; null for the kinds that record nothing.
[[nodiscard]] const ActionEvent* actionEventFor(ActionKind kind) noexcept;

/// How a move is recorded: the axis text shown as its "face", the "kynf" code (7 the Y axis,
/// 10 the X axis, 9 the Z axis, -1 no axis) and the distance, negative where the move runs
/// against the axis's direction.
struct RecordedMove {
    std::string_view axis;
    std::int32_t kynf = -1;
    double distance = 0.0;
};

/// The recorded form of a move by distance in direction on projection p; a move along no axis
/// keeps the face name of face and the distance. Directions are matched exactly (the kit's
/// Angle equality), against each axis and its opposite, in the order Y, X, Z.
[[nodiscard]] RecordedMove recordMove(hdi::core::Angle direction, double distance,
                                      const ProjectionRecord& p, FaceCode face) noexcept;

/// Where a played-back move from (0, 0) ends: distance along p's Y axis for kynf 7 or 8, its Z
/// axis for 9, its X axis for 10, otherwise along the recorded angle.
[[nodiscard]] hdi::core::ArtboardPoint playedMoveEnd(double distance, std::int32_t kynf,
                                                     hdi::core::Angle recorded,
                                                     const ProjectionRecord& p) noexcept;

} // namespace kyn
