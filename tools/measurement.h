#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// Lengths are points on the page; the texts are divided by the drawing scale factor first.

#include "projection/projection_record.h"

#include "kit/artboard_point.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kyn {

/// The planes a measurement reports on, in the order of the Information panel's columns.
enum MeasurePlane : std::int32_t {
    kMeasureOrtho = 0,
    kMeasureLeft = 1,
    kMeasureTop = 2,
    kMeasureRight = 3,
    kMeasureAux = 4,
};
inline constexpr std::size_t kMeasurePlaneCount = 5;

/// The distance and angle texts of each plane, indexed by MeasurePlane; an empty text is no
/// value.
struct MeasureTexts {
    std::array<std::string, kMeasurePlaneCount> distance;
    std::array<std::string, kMeasurePlaneCount> angle;
};

/// What a measurement is made in: the projections the faces are flattened through, and the
/// drawing scale and unit of the lengths.
struct MeasureSetting {
    ProjectionRecord current;
    ProjectionRecord aux;
    double scaleFactor = 1.0;
    std::string scaleUnits;
};

/// A length as the measurement fields show it: divided by the scale factor, in the unit, with
/// no blank after a foot mark.
[[nodiscard]] std::string measuredLengthText(double points, const MeasureSetting& setting);
/// A direction as the measurement fields show it: 5 decimals, whole within 0.0001.
[[nodiscard]] std::string measuredAngleText(double degrees);

/// A distance from start to end: on the page, and on the top (bottom while the tilt is 0 or
/// less), right and left faces and the auxiliary depth, each flattened into its orthographic
/// view. The auxiliary angle stays empty.
[[nodiscard]] MeasureTexts measureDistance(hdi::core::ArtboardPoint start,
                                           hdi::core::ArtboardPoint end,
                                           const MeasureSetting& setting);
/// The unsigned difference (0 to 180 degrees) of the directions from centre to start and to
/// end, on the page and on each face; every distance stays empty.
[[nodiscard]] MeasureTexts measureAngleDifference(hdi::core::ArtboardPoint centre,
                                                  hdi::core::ArtboardPoint start,
                                                  hdi::core::ArtboardPoint end,
                                                  const MeasureSetting& setting);

/// One plane's line: "Left face, D at A" with either part left out when empty, "Auxiliary
/// depth D" for the auxiliary plane, and the empty text for a plane outside 0 to 4. The top
/// plane is the "Bottom face" where bottomFace is set.
[[nodiscard]] std::string measurementSummary(std::int32_t plane, const MeasureTexts& texts,
                                             bool bottomFace);

/// The fixed-width block a distance measurement puts in front of the history.
[[nodiscard]] std::string measureHistoryBlock(const MeasureTexts& texts, bool bottomFace);

/// The measurement history as the user reads it: the newest measurement's block first, down to
/// the text last kept from the history dialog. Blocks are held in the order they were measured,
/// so that adding one costs the same however much the history holds; text() lays them out.
class MeasureHistory {
public:
    /// Puts a measurement's block in front of the history.
    void add(std::string block);
    /// Replaces the whole history, as the user leaves it in the history dialog.
    void assign(std::string text);
    [[nodiscard]] bool empty() const noexcept { return added.empty() && kept.empty(); }
    /// The history, newest block first.
    [[nodiscard]] std::string text() const;

private:
    std::vector<std::string> added; // oldest first
    std::string kept;
};

} // namespace kyn
