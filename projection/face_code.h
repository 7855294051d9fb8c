#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kyn {

/// The plane a project or flatten works on. 1 to 6 flatten art from a plane of the axonometric
/// view into that plane's orthographic view; 7 to 12 project art from the orthographic view onto
/// the plane, so flatten code f and projection code f + 6 belong to the same view. 0 is the
/// axonometric view itself (no transform); -1 marks a played-back action whose face is
/// "Freeform", which projects as the left plane with the active face projection.
enum class FaceCode : std::int32_t {
    Freeform = -1,
    Axonometric = 0,
    FlattenTopLeft = 1,
    FlattenTopRight = 2,
    FlattenLeft = 3,
    FlattenRight = 4,
    FlattenBottomLeft = 5,
    FlattenBottomRight = 6,
    ProjectTopLeft = 7,
    ProjectTopRight = 8,
    ProjectLeft = 9,
    ProjectRight = 10,
    ProjectBottomLeft = 11,
    ProjectBottomRight = 12,
};

/// The seven views; the same index selects a view zone and a common reference point.
enum class ViewIndex : std::int32_t {
    Axonometric = 0,
    TopLeft = 1,
    TopRight = 2,
    Left = 3,
    Right = 4,
    BottomLeft = 5,
    BottomRight = 6,
};

inline constexpr int kViewCount = 7;

/// A stored face code, or nothing when the integer names no face.
[[nodiscard]] std::optional<FaceCode> faceCodeFromInt(std::int32_t code) noexcept;
/// A stored view index, or nothing when the integer is outside 0 to 6.
[[nodiscard]] std::optional<ViewIndex> viewIndexFromInt(std::int32_t index) noexcept;

/// True for the flatten codes 1 to 6.
[[nodiscard]] bool isFlattenFace(FaceCode face) noexcept;
/// True for the projection codes 7 to 12.
[[nodiscard]] bool isProjectFace(FaceCode face) noexcept;

/// The orthographic view in which the flat art of a face lives (the target of a flatten, the
/// source of a projection); the axonometric view for code 0 and nothing for -1.
[[nodiscard]] std::optional<ViewIndex> flatViewOf(FaceCode face) noexcept;
/// Flatten code f and projection code f + 6 undo each other; 0 and -1 have no inverse.
[[nodiscard]] std::optional<FaceCode> inverseFace(FaceCode face) noexcept;

/// The name under which a recorded action stores the face ("Ortho Left", "Kyn Top (Left)", ...).
[[nodiscard]] std::string_view faceName(FaceCode face) noexcept;
/// The face of a recorded name, compared exactly; "Freeform", "Axonometric" and any other text
/// read back as -1.
[[nodiscard]] FaceCode faceCodeFromName(std::string_view name) noexcept;

} // namespace kyn
