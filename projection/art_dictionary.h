#pragma once

#include "projection/dictionary_view.h"
#include "projection/projection_record.h"

#include "kit/dictionary.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace kyn {

// The record of the projection that projected, extruded or plane-drawn art was made with. It is
// a sub-dictionary stored under kArtDictKey in the art's own dictionary, so its keys and value
// types are a file format. Lengths are points; angles are degrees.

/// Key of the sub-dictionary in the art's dictionary.
inline constexpr std::string_view kArtDictKey = "qvKynArtDict";
/// Entry keys, in the order they are written.
inline constexpr std::string_view kArtTiltKey = "qvTilt";
inline constexpr std::string_view kArtTurnKey = "qvTurn";
inline constexpr std::string_view kArtSpinKey = "qvSpin";
inline constexpr std::string_view kArtXAxisKey = "qvXaxis";
inline constexpr std::string_view kArtYAxisKey = "qvYaxis";
inline constexpr std::string_view kArtZAxisKey = "qvZaxis";
inline constexpr std::string_view kArtXScalerKey = "qvXscaler";
inline constexpr std::string_view kArtYScalerKey = "qvYscaler";
inline constexpr std::string_view kArtZScalerKey = "qvZscaler";
inline constexpr std::string_view kArtExtrudeKey = "qvExtrude";
inline constexpr std::string_view kArtForeshortenKey = "qvForeshorten";
inline constexpr std::string_view kArtPathLengthKey = "qvPathLength";
/// The host tag holding the accumulated turn of an art's bounding box; removed after every
/// write so that the host shows the projected art's bounds unrotated.
inline constexpr std::string_view kBoundsRotationTag = "BBAccumRotation";

/// A stored path length still matches the path when the two differ by at most the larger of
/// these: an absolute part for short paths and a part relative to the length, so that moving a
/// path (which changes its length only by rounding) keeps the record.
inline constexpr double kArtPathLengthTolerance = 1e-3;
inline constexpr double kArtPathLengthRelativeTolerance = 1e-6;

/// The entries of one record. pathLength is set for a path (its length) and a compound path
/// (the length of its first member) and absent for other art.
struct ArtProjectionRecord {
    double tilt = 0.0;
    double turn = 0.0;
    double spin = 0.0;
    double xAxis = 0.0;
    double yAxis = 0.0;
    double zAxis = 0.0;
    double xScaler = 0.0;
    double yScaler = 0.0;
    double zScaler = 0.0;
    double extrusion = 0.0;
    bool foreshorten = true;
    std::optional<double> pathLength;

    bool operator==(const ArtProjectionRecord&) const noexcept = default;
};

/// The record of art made with projection: extrusion is the operation's extrusion distance (0
/// for art that was only projected), pathLength as ArtProjectionRecord says.
[[nodiscard]] ArtProjectionRecord makeArtRecord(const ProjectionRecord& projection,
                                                double extrusion, bool foreshorten,
                                                std::optional<double> pathLength) noexcept;

/// The most entries a record has: ten reals, the foreshorten flag and the path length.
inline constexpr std::size_t kArtRecordMaxEntries = 12;

/// One entry of a record: a real, or the foreshorten flag. It is the kit's scalar entry, so a
/// record goes to the art's dictionary as it is.
using ArtRecordEntry = hdi::core::ai::ScalarEntry;

/// A record's entries in key order, in place, so that a writer can store them in one go.
struct ArtRecordEntries {
    std::array<ArtRecordEntry, kArtRecordMaxEntries> items{};
    std::size_t count = 0;

    [[nodiscard]] std::span<const ArtRecordEntry> entries() const noexcept {
        return {items.data(), count};
    }
    void add(ArtRecordEntry entry) noexcept { items[count++] = entry; }
};

/// The record's entries in key order; "qvPathLength" only when the record has a length.
[[nodiscard]] ArtRecordEntries artRecordEntries(const ArtProjectionRecord& record) noexcept;

/// How one read of a record came out.
enum class ArtRecordStatus : std::uint8_t {
    Valid,      // complete and still matching the art
    Absent,     // the art has no sub-dictionary
    Incomplete, // tilt, turn or spin is missing or not a finite number
    Stale,      // the path's length changed since the record was written: remove it
};

/// What a read gives back: tilt, turn and spin (the current projection's where not read), the
/// extrusion (0 where not read) and the foreshorten flag (true where not read).
struct ArtRecordReading {
    ArtRecordStatus status = ArtRecordStatus::Absent;
    double tilt = 0.0;
    double turn = 0.0;
    double spin = 0.0;
    double extrusion = 0.0;
    bool foreshorten = true;

    [[nodiscard]] constexpr bool valid() const noexcept { return status == ArtRecordStatus::Valid; }
    bool operator==(const ArtRecordReading&) const noexcept = default;
};

/// Reads the sub-dictionary (null when the art has none). A stored dictionary is outside input:
/// a value that is not a finite number, or is stored with another type, counts as missing.
/// "qvExtrude" and "qvForeshorten" are read first and keep their defaults when missing; then
/// tilt, turn and spin are read in that order, stopping at the first one missing (the ones read
/// before it stay). With all three present, currentPathLength (absent for art without a length
/// guard, see artRecordRule) is compared with the stored length; a missing, negative or
/// differing stored length makes the record Stale.
[[nodiscard]] ArtRecordReading decodeArtRecord(const DictionaryView* dict,
                                               const ProjectionRecord& current,
                                               std::optional<double> currentPathLength) noexcept;

/// True when a stored path length still matches the path's current length (see
/// kArtPathLengthTolerance).
[[nodiscard]] bool pathLengthMatches(double stored, double current) noexcept;

/// Which length guards an art object's record.
enum class ArtRecordGuard : std::uint8_t {
    None,              // no length test
    OwnLength,         // a path: its own length
    FirstMemberLength, // a compound path: the length of its first member path
};

/// Where the record of art of a kit type lives and how it is kept. Writer, reader and remover
/// all work on the art's own dictionary, a compound path's included; only the length guard of a
/// compound path comes from its first member. Paths and compound paths may have their record
/// removed; other art keeps it (removing reports false and changes nothing).
struct ArtRecordRule {
    ArtRecordGuard guard = ArtRecordGuard::None;
    bool removable = false;

    constexpr bool operator==(const ArtRecordRule&) const noexcept = default;
};

/// The rule for a kit art type code.
[[nodiscard]] ArtRecordRule artRecordRule(int artType) noexcept;

} // namespace kyn
