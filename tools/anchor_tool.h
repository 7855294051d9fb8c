#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/artboard_point.h"
#include "kit/view_geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyn {

// What the scale, rotate and shear tools share: they work within one plane about the anchor.

/// The current document holds selected art.
[[nodiscard]] bool documentHasSelection();

/// The face a plane code's art is transformed on: right 10, left 9, otherwise top 8 or, while
/// the current projection's tilt is negative, bottom 12.
[[nodiscard]] FaceCode anchorApplyFace(std::int32_t plane);

/// The orthographic face a plane code's points are flattened into: 4, 3, 2 or 6 likewise.
[[nodiscard]] FaceCode anchorFlattenFace(std::int32_t plane);

/// The base code of the plane's group: 1, 4, or 7 for anything else.
[[nodiscard]] std::int32_t anchorBasePlane(std::int32_t plane) noexcept;

/// The length of the anchor marker's arms: a quarter of the main screen, on the artboard.
[[nodiscard]] double anchorMarkerLength();

/// One arm of the anchor marker: its direction in the flat view and its length.
struct AnchorArm {
    double degrees = 0.0;
    double length = 0.0;
};

/// The view points of the arms' ends about anchor, projected on face.
[[nodiscard]] std::vector<hdi::core::Point> anchorArmEnds(hdi::core::ArtboardPoint anchor,
                                                          const std::vector<AnchorArm>& arms,
                                                          FaceCode face,
                                                          const ProjectionRecord& projection);

/// A drag step flattened into the plane's orthographic face about anchorPoint.
struct FlatDrag {
    hdi::core::ArtboardPoint anchor;
    hdi::core::ArtboardPoint start;
    hdi::core::ArtboardPoint current;
};

/// dragStartPoint and current flattened about anchorPoint into the face of plane; nothing
/// when the face cannot be flattened into (seen edge-on).
[[nodiscard]] std::optional<FlatDrag> flattenDrag(std::int32_t plane,
                                                  hdi::core::ArtboardPoint current,
                                                  const ProjectionRecord& projection);

/// The anchor marker of the scale and shear tools: four arms of anchorMarkerLength along the
/// flat view's axes about anchorPoint, on the plane's face, as view points.
[[nodiscard]] std::vector<hdi::core::Point> anchorMarker(std::int32_t plane);

/// The common start of an anchor tool's track: without selected art, helpText becomes
/// "Select art to " + verb + the toggle line, annotations are invalidated when the plane was
/// toggled, and the result is false; with selected art an unset anchorPoint becomes the
/// selection's centre and the result is true.
bool anchorToolTrackStart(std::string& helpText, std::string_view verb, bool toggled);

/// degrees rounded to a multiple of 15, halves away from zero: the Shift constraint of the
/// rotate and shear drags.
[[nodiscard]] double roundToFifteen(double degrees) noexcept;

/// One shear drag step in the flat view: the amount and the axis (0 or 270), in degrees.
struct ShearDragStep {
    double amount = 0.0;
    double axis = 0.0;
};

/// The shear of a drag from start to current, both flattened about anchor. The drag is held
/// to the face's horizontal or vertical through start; a horizontal one shears along 0 degrees
/// about the foot of start on the anchor's horizontal line, a vertical one along 270 degrees
/// about its foot on the anchor's vertical line. The amount is the turn of the dragged point
/// seen from that foot, from start to the held end, folded into [-90, 90].
[[nodiscard]] ShearDragStep shearDragStep(hdi::core::ArtboardPoint anchor,
                                          hdi::core::ArtboardPoint start,
                                          hdi::core::ArtboardPoint current) noexcept;

} // namespace kyn
