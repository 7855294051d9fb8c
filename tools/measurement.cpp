/*
 * Turns a measured drag into the distance and angle texts of each plane, then into a summary line
 * or a history block. measureDistance and measureAngleDifference fill one MeasureTexts slot per
 * MeasurePlane: first from the page points as they are, then by flattening points through each
 * face's route with projectPoint, where a face seen edge-on leaves its slots empty.
 * measurementSummary and measureHistoryBlock only read those texts. MeasureHistory stores blocks
 * oldest first and reverses them only in text(), so add stays a push_back.
 */
#include "tools/measurement.h"

#include "projection/face_code.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kyn {

namespace {

using hdi::core::ArtboardPoint;

// One face to flatten through: the slot it fills, the FaceCode handed to projectPoint, and whether
// setting.aux is used instead of setting.current.
struct FaceRoute {
    MeasurePlane plane;
    FaceCode face;
    bool aux;
};

// The faces of a distance drag: the top one seen from above or from below by the tilt.
std::array<FaceRoute, 4> distanceRoutes(const MeasureSetting& setting) {
    // A tilt of exactly 0 counts as seen from below, so the bottom-left face is used.
    const FaceCode top =
        setting.current.tilt > 0.0 ? FaceCode::FlattenTopLeft : FaceCode::FlattenBottomLeft;
    // The auxiliary route flattens through the right face but with the aux projection; its length
    // becomes the auxiliary depth.
    return {{{kMeasureTop, top, false},
             {kMeasureRight, FaceCode::FlattenRight, false},
             {kMeasureLeft, FaceCode::FlattenLeft, false},
             {kMeasureAux, FaceCode::FlattenRight, true}}};
}

// Unlike distance routes, the top route here does not depend on the tilt, and the auxiliary route
// flattens through the left face.
constexpr std::array<FaceRoute, 4> kAngleRoutes{{{kMeasureTop, FaceCode::FlattenTopRight, false},
                                                 {kMeasureRight, FaceCode::FlattenRight, false},
                                                 {kMeasureLeft, FaceCode::FlattenLeft, false},
                                                 {kMeasureAux, FaceCode::FlattenLeft, true}}};

// p flattened about r into the route's orthographic view; nothing where the face is seen
// edge-on and no finite point comes back.
std::optional<ArtboardPoint> flattened(ArtboardPoint p, ArtboardPoint r, const FaceRoute& route,
                                       const MeasureSetting& setting) {
    const auto e = projectPoint(p, r, route.face, route.aux ? setting.aux : setting.current);
    // Non-finite coordinates are rejected as well as a missing result, so no infinite or NaN value
    // reaches the formatted texts.
    if (!e || !std::isfinite(e->x) || !std::isfinite(e->y)) {
        return std::nullopt;
    }
    return e;
}

std::string facePrefix(std::int32_t plane, bool bottomFace) {
    switch (plane) {
    case kMeasureOrtho:
        return "Ortho face, ";
    case kMeasureLeft:
        return "Left face, ";
    case kMeasureTop:
        return bottomFace ? "Bottom face, " : "Top face, ";
    default:
        return "Right face, ";
    }
}

} // namespace

std::string measuredLengthText(double points, const MeasureSetting& setting) {
    // A scale factor of 0 is read as 1 rather than dividing by zero, so 72 points are then
    // formatted as 72.
    const double factor = setting.scaleFactor != 0.0 ? setting.scaleFactor : 1.0;
    // Every foot mark followed by a blank loses the blank.
    return replaceAll(formatLength(points / factor, setting.scaleUnits), "' ", "'");
}

std::string measuredAngleText(double degrees) {
    return formatFieldAngle(degrees);
}

MeasureTexts measureDistance(ArtboardPoint start, ArtboardPoint end,
                             const MeasureSetting& setting) {
    MeasureTexts texts;
    texts.distance[kMeasureOrtho] = measuredLengthText(start.distanceTo(end), setting);
    texts.angle[kMeasureOrtho] = measuredAngleText(start.angleTo(end).asDegrees());
    // Route results overwrite the slots; the ortho slot is never a route's, so the page values set
    // above stay.
    for (const FaceRoute& route : distanceRoutes(setting)) {
        if (const auto e = flattened(end, start, route, setting)) {
            texts.distance[route.plane] = measuredLengthText(start.distanceTo(*e), setting);
            texts.angle[route.plane] = measuredAngleText(start.angleTo(*e).asDegrees());
        }
    }
    // The auxiliary route also wrote an angle; it is cleared so the auxiliary plane reports only
    // its depth.
    texts.angle[kMeasureAux].clear();
    return texts;
}

MeasureTexts measureAngleDifference(ArtboardPoint centre, ArtboardPoint start, ArtboardPoint end,
                                    const MeasureSetting& setting) {
    MeasureTexts texts;
    // Both directions are taken from centre and compared unsigned, so the order of start and end
    // does not matter.
    const auto difference = [&](ArtboardPoint a, ArtboardPoint b) {
        return measuredAngleText(centre.angleTo(a).absDifference(centre.angleTo(b)).asDegrees());
    };
    texts.angle[kMeasureOrtho] = difference(start, end);
    for (const FaceRoute& route : kAngleRoutes) {
        const auto a = flattened(start, centre, route, setting);
        const auto b = flattened(end, centre, route, setting);
        // Both points must flatten, or the plane's angle stays empty; no distance slot is ever
        // written here.
        if (a && b) {
            texts.angle[route.plane] = difference(*a, *b);
        }
    }
    return texts;
}

std::string measurementSummary(std::int32_t plane, const MeasureTexts& texts, bool bottomFace) {
    // The auxiliary plane is answered before the range check and shows only its distance text.
    if (plane == kMeasureAux) {
        return "Auxiliary depth " + texts.distance[kMeasureAux];
    }
    // Planes outside 0 to 4 are rejected before the cast, so the index below is always within the
    // arrays.
    if (plane < kMeasureOrtho || plane > kMeasureAux) {
        return {};
    }
    const auto index = static_cast<std::size_t>(plane);
    const std::string& d = texts.distance[index];
    const std::string& a = texts.angle[index];
    // The face prefix is written only when there is an angle; with both texts the line reads "Left
    // face, D at A".
    std::string line = a.empty() ? std::string() : facePrefix(plane, bottomFace);
    if (!d.empty()) {
        line += d + " at ";
    }
    return line + a;
}

std::string measureHistoryBlock(const MeasureTexts& texts, bool bottomFace) {
    // Empty texts still leave their label and the " @ " separator, so every row keeps the same
    // layout.
    const auto row = [&](std::string_view label, MeasurePlane plane) {
        const auto i = static_cast<std::size_t>(plane);
        return std::string(label) + texts.distance[i] + " @ " + texts.angle[i] + "\n";
    };
    // Rows run Ortho, Left, Right, then Top or Bottom; the trailing blank line separates this
    // block from the next one in the history.
    return row("Ortho  ", kMeasureOrtho) + row("Left   ", kMeasureLeft) +
           row("Right  ", kMeasureRight) + row(bottomFace ? "Bottom " : "Top    ", kMeasureTop) +
           "Auxiliary " + texts.distance[kMeasureAux] + "\n\n";
}

void MeasureHistory::add(std::string block) {
    added.push_back(std::move(block));
}

void MeasureHistory::assign(std::string text) {
    // Added blocks are dropped because the assigned text replaces the whole history; otherwise
    // text() would put them in front of it again.
    added.clear();
    kept = std::move(text);
}

std::string MeasureHistory::text() const {
    // The full size is summed first so that the single reserve covers every append below.
    std::size_t size = kept.size();
    for (const std::string& block : added) {
        size += block.size();
    }
    std::string out;
    out.reserve(size);
    // Walking added backwards puts the newest block first; the kept text always comes last.
    for (auto block = added.rbegin(); block != added.rend(); ++block) {
        out += *block;
    }
    out += kept;
    return out;
}

} // namespace kyn
