/*
 * Checks, classifies and names the integer face codes and view indices that documents and recorded
 * actions store. The range checks in faceCodeFromInt and viewIndexFromInt guard the enum casts.
 * The flatten range 1 to 6 and the projection range 7 to 12 run side by side, so a plane's view
 * and its inverse face come from adding or subtracting one offset. Names come from a table indexed
 * by code, and name lookup scans that table.
 */
#include "projection/face_code.h"

#include <array>

namespace kyn {

namespace {

// Every range test below reads these three bounds.
constexpr std::int32_t kFirstFlatten = 1;
constexpr std::int32_t kFirstProject = 7;
constexpr std::int32_t kLastProject = 12;
// A flatten code f and the projection code of the same view differ by this.
constexpr std::int32_t kProjectOffset = kFirstProject - kFirstFlatten;

constexpr std::string_view kFreeformName = "Freeform";

// Recorded names by face code 0 to 12; the bottom planes have no name of their own.
constexpr std::array<std::string_view, 13> kFaceNames = {
    "Axonometric", "Ortho Top (Left)", "Ortho Top (Right)", "Ortho Left",      "Ortho Right",
    kFreeformName, kFreeformName,      "Kyn Top (Left)",    "Kyn Top (Right)", "Kyn Left",
    "Kyn Right",   kFreeformName,      kFreeformName,
};

constexpr std::int32_t toInt(FaceCode face) noexcept {
    return static_cast<std::int32_t>(face);
}

} // namespace

std::optional<FaceCode> faceCodeFromInt(std::int32_t code) noexcept {
    // -1 (Freeform) passes this test; anything below it or above 12 is rejected.
    if (code < -1 || code > kLastProject) {
        return std::nullopt;
    }
    return static_cast<FaceCode>(code);
}

std::optional<ViewIndex> viewIndexFromInt(std::int32_t index) noexcept {
    if (index < 0 || index >= kViewCount) {
        return std::nullopt;
    }
    return static_cast<ViewIndex>(index);
}

bool isFlattenFace(FaceCode face) noexcept {
    return toInt(face) >= kFirstFlatten && toInt(face) < kFirstProject;
}

bool isProjectFace(FaceCode face) noexcept {
    return toInt(face) >= kFirstProject && toInt(face) <= kLastProject;
}

std::optional<ViewIndex> flatViewOf(FaceCode face) noexcept {
    if (face == FaceCode::Axonometric) {
        return ViewIndex::Axonometric;
    }
    if (isFlattenFace(face)) {
        // A flatten code equals its view index, so 3 (FlattenLeft) gives view 3 (Left).
        return static_cast<ViewIndex>(toInt(face));
    }
    if (isProjectFace(face)) {
        // For example, 9 (ProjectLeft) minus 6 gives view 3 (Left).
        return static_cast<ViewIndex>(toInt(face) - kProjectOffset);
    }
    return std::nullopt;
}

std::optional<FaceCode> inverseFace(FaceCode face) noexcept {
    if (isFlattenFace(face)) {
        // For example, 4 (FlattenRight) plus 6 gives 10 (ProjectRight), and the next branch turns
        // 10 back into 4.
        return static_cast<FaceCode>(toInt(face) + kProjectOffset);
    }
    if (isProjectFace(face)) {
        return static_cast<FaceCode>(toInt(face) - kProjectOffset);
    }
    return std::nullopt;
}

std::string_view faceName(FaceCode face) noexcept {
    const std::int32_t code = toInt(face);
    // Freeform (-1) and any value outside the table get the shared name instead of indexing past
    // the array.
    if (code < 0 || code > kLastProject) {
        return kFreeformName;
    }
    return kFaceNames[static_cast<std::size_t>(code)];
}

FaceCode faceCodeFromName(std::string_view name) noexcept {
    // Only the names that identify one face read back; the axonometric name and the shared
    // bottom-plane name do not.
    for (std::int32_t code = kFirstFlatten; code <= kLastProject; ++code) {
        const std::string_view known = kFaceNames[static_cast<std::size_t>(code)];
        // The kFreeformName test skips the shared bottom-plane entries, so the text "Freeform"
        // never matches code 5.
        if (known != kFreeformName && known == name) {
            return static_cast<FaceCode>(code);
        }
    }
    return FaceCode::Freeform;
}

} // namespace kyn
