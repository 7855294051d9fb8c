#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kyn {

/// The drawing plane of the plane tools and the numeric dialogs, held as an int in the plug-in's
/// currentPlane. Three groups of three: the base code of a group (1, 4, 7) is the whole plane,
/// base + 1 and base + 2 a scale along one of the plane's axes (set only by the scale tool's
/// drag). The top group is shown and named the bottom plane while the tilt is negative. 10 means
/// that no plane has been chosen yet. Wherever a group is chosen, any stored value other than
/// 1 to 6 counts as the top group, so the rules below take the plain int.
enum class PlaneCode : std::int32_t {
    Right = 1,
    RightAxisA = 2,
    RightAxisB = 3,
    Left = 4,
    LeftAxisA = 5,
    LeftAxisB = 6,
    Top = 7,
    TopAxisA = 8,
    TopAxisB = 9,
    NotChosen = 10,
};

/// The plane of a stored code, or nothing outside 1 to 10.
[[nodiscard]] std::optional<PlaneCode> planeCodeFromInt(std::int32_t code) noexcept;

/// The three plane groups.
enum class PlaneGroup { Right, Left, Top };

/// 1-3 right, 4-6 left, anything else top.
[[nodiscard]] PlaneGroup planeGroupOf(std::int32_t code) noexcept;

// Plane indicator images (PNG resources), by group and the sign of the tilt.
inline constexpr std::int32_t annoCubeRight = 22012;
inline constexpr std::int32_t annoCubeLeft = 22016;
inline constexpr std::int32_t annoCubeTop = 22020;
inline constexpr std::int32_t annoCubeBottomRight = 22024;
inline constexpr std::int32_t annoCubeBottomLeft = 22028;
inline constexpr std::int32_t annoCubeBottom = 22032;

/// The help texts name the plane toggle's key with this literal.
inline constexpr std::string_view kAltKeyName = "Alt";

/// The indicator image of the plane's group; tilt (the current projection's yInclination, in
/// degrees) below 0 picks the bottom images.
[[nodiscard]] std::int32_t planeIndicatorImageFor(std::int32_t code, double tilt) noexcept;

/// The numeric dialogs' plane text, "Using right kyn plane\n" and so on; the top group reads
/// "Using bottom kyn plane\n" while the tilt is negative.
[[nodiscard]] std::string_view planeText(std::int32_t code, double tilt) noexcept;

/// The plane after one Alt toggle: right -> left -> top -> right (1-3 -> 4, 4-6 -> 7, else 1).
[[nodiscard]] std::int32_t nextPlane(std::int32_t code) noexcept;

/// The plane folded onto its base code as the plane tools' select does it: 4-6 -> 4,
/// 7-9 -> 7, anything else -> 1.
[[nodiscard]] std::int32_t basePlaneAtSelect(std::int32_t code) noexcept;

/// The rotate and shear tools' select: 1, 4 and 7 stay, anything else becomes 10.
[[nodiscard]] std::int32_t anchorToolPlaneAtSelect(std::int32_t code) noexcept;

/// One track event's plane toggle. While Alt is held the latch planeToggled opens (false); the
/// first track without Alt while it is open closes it and advances currentPlane. True when the
/// plane advanced: the caller then invalidates all annotations.
bool trackPlaneToggle(std::int32_t& currentPlane, bool& planeToggled, bool altHeld) noexcept;

/// The plane indicator of a track event. With the auxiliary projection the tools work on the
/// left plane and show no indicator: currentPlane becomes 4 and the result is 0. Otherwise the
/// image for the plane and tilt.
[[nodiscard]] std::int32_t trackPlaneIndicator(std::int32_t& currentPlane, bool useAuxForTools,
                                               double tilt) noexcept;

} // namespace kyn
