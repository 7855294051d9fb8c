/*
 * Converts between a projection and the record kept with a piece of art: it builds the record,
 * flattens it into key and value entries for storage, and reads a stored dictionary back with a
 * status. Reading starts from the current tilt, turn and spin, so a reading that stops early still
 * carries usable angles. A stored path length, compared within a tolerance, decides whether a
 * complete record is stale.
 */
#include "projection/art_dictionary.h"

#include "projection/art_type.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

// A stored real that is not a finite number reads as missing.
std::optional<double> finiteReal(const DictionaryView& dict, std::string_view key) {
    // A stored NaN or infinity is treated as absent, so it never reaches the reading.
    const std::optional<double> v = dict.getReal(key);
    if (v && std::isfinite(*v)) {
        return v;
    }
    return std::nullopt;
}

} // namespace

// The axis angles are converted from radians to degrees; tilt, turn and spin are already degrees
// and are copied as they are.
ArtProjectionRecord makeArtRecord(const ProjectionRecord& projection, double extrusion,
                                  bool foreshorten, std::optional<double> pathLength) noexcept {
    ArtProjectionRecord r;
    r.tilt = projection.tilt;
    r.turn = projection.turn;
    r.spin = projection.spin;
    r.xAxis = projection.xAxisAngle.asDegrees();
    r.yAxis = projection.yAxisAngle.asDegrees();
    r.zAxis = projection.zAxisAngle.asDegrees();
    r.xScaler = projection.xScaler;
    r.yScaler = projection.yScaler;
    r.zScaler = projection.zScaler;
    r.extrusion = extrusion;
    r.foreshorten = foreshorten;
    r.pathLength = pathLength;
    return r;
}

// Entries come in a fixed order; an empty path length writes no key at all.
ArtRecordEntries artRecordEntries(const ArtProjectionRecord& record) noexcept {
    ArtRecordEntries out;
    auto add = [&out](std::string_view key, auto value) { out.add(ArtRecordEntry{key, value}); };
    add(kArtTiltKey, record.tilt);
    add(kArtTurnKey, record.turn);
    add(kArtSpinKey, record.spin);
    add(kArtXAxisKey, record.xAxis);
    add(kArtYAxisKey, record.yAxis);
    add(kArtZAxisKey, record.zAxis);
    add(kArtXScalerKey, record.xScaler);
    add(kArtYScalerKey, record.yScaler);
    add(kArtZScalerKey, record.zScaler);
    add(kArtExtrudeKey, record.extrusion);
    add(kArtForeshortenKey, record.foreshorten);
    if (record.pathLength) {
        add(kArtPathLengthKey, *record.pathLength);
    }
    return out;
}

// Extrusion and foreshorten are read whenever the dictionary exists; tilt, turn and spin are read
// in that order, and the first one missing stops with Incomplete, keeping those already read and
// the current values for the rest.
ArtRecordReading decodeArtRecord(const DictionaryView* dict, const ProjectionRecord& current,
                                 std::optional<double> currentPathLength) noexcept {
    ArtRecordReading out;
    out.tilt = current.tilt;
    out.turn = current.turn;
    out.spin = current.spin;
    if (dict == nullptr) {
        out.status = ArtRecordStatus::Absent;
        return out;
    }
    if (const auto v = finiteReal(*dict, kArtExtrudeKey)) {
        out.extrusion = *v;
    }
    if (const auto v = dict->getBool(kArtForeshortenKey)) {
        out.foreshorten = *v;
    }

    out.status = ArtRecordStatus::Incomplete;
    const auto tilt = finiteReal(*dict, kArtTiltKey);
    if (!tilt) {
        return out;
    }
    out.tilt = *tilt;
    const auto turn = finiteReal(*dict, kArtTurnKey);
    if (!turn) {
        return out;
    }
    out.turn = *turn;
    const auto spin = finiteReal(*dict, kArtSpinKey);
    if (!spin) {
        return out;
    }
    out.spin = *spin;

    // The length check runs only when a current length is given; a missing, negative or
    // mismatching stored length marks the record Stale.
    if (currentPathLength) {
        const auto stored = finiteReal(*dict, kArtPathLengthKey);
        if (!stored || *stored < 0.0 || !pathLengthMatches(*stored, *currentPathLength)) {
            out.status = ArtRecordStatus::Stale;
            return out;
        }
    }
    out.status = ArtRecordStatus::Valid;
    return out;
}

bool pathLengthMatches(double stored, double current) noexcept {
    // The tolerance is the larger of the absolute floor and the relative tolerance scaled by the
    // larger magnitude, so long paths get a proportionally wider window.
    const double tol =
        std::max(kArtPathLengthTolerance,
                 kArtPathLengthRelativeTolerance * std::max(std::fabs(stored), std::fabs(current)));
    return std::fabs(stored - current) <= tol;
}

// A path is guarded by its own length, a compound path by its first member's length, and any other
// art type by none.
ArtRecordRule artRecordRule(int artType) noexcept {
    switch (artType) {
    case kArtTypePath:
        return {ArtRecordGuard::OwnLength, true};
    case kArtTypeCompoundPath:
        return {ArtRecordGuard::FirstMemberLength, true};
    default:
        return {ArtRecordGuard::None, false};
    }
}

} // namespace kyn
