/*
 * Tests the host-independent side of the art record. artRecordEntries lists the entries for an
 * ArtProjectionRecord, and decodeArtRecord turns a dictionary back into an ArtRecordReading with a
 * status. artRecordRule says how each art type guards its record. Decoding takes the current
 * projection as the source of defaults, plus the art's current length, or nullopt where no length
 * guard applies. The tests write through MapDictionary, then spoil or replace single entries to
 * see how each status arises.
 */
#include "projection/art_dictionary.h"
#include "projection/art_type.h"
#include "tests/support/map_dictionary.h"
#include "tests/support/near.h"
#include "tests/support/projections.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using kyn::ArtRecordGuard;
using kyn::ArtRecordStatus;
using kyn::test::MapDictionary;

// Values stored to make an entry unreadable as a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The written record: the isometric test record with its angles set to 20, 30 and 5.
kyn::ProjectionRecord madeWith() {
    kyn::ProjectionRecord r = kyn::test::isometricRecord();
    r.tilt = 20.0;
    r.turn = 30.0;
    r.spin = 5.0;
    return r;
}

// The default source. Its angles 1, 2 and 3 differ from madeWith's, so each reading shows whether
// a value came from the dictionary or fell back.
kyn::ProjectionRecord current() {
    kyn::ProjectionRecord r;
    r.tilt = 1.0;
    r.turn = 2.0;
    r.spin = 3.0;
    return r;
}

// Writes or updates the record's entries in the dictionary, in key order, as the plug-in stores
// them in one go; other entries are left alone.
void encodeArtRecord(const kyn::ArtProjectionRecord& record, kyn::DictionaryView& dict) {
    const kyn::ArtRecordEntries entries = kyn::artRecordEntries(record);
    for (const kyn::ArtRecordEntry& entry : entries.entries()) {
        // Booleans go in as bools and every other value as a real, so the stored types match what
        // the decoder expects.
        if (const bool* flag = std::get_if<bool>(&entry.value)) {
            dict.setBool(entry.key, *flag);
        } else {
            dict.setReal(entry.key, std::get<double>(entry.value));
        }
    }
}

TEST(ArtDictionary, WritesTheEntriesInFileOrder) {
    MapDictionary group;
    // No length is given, as for a group, so there are eleven entries and no qvPathLength.
    encodeArtRecord(kyn::makeArtRecord(madeWith(), 12.5, true, std::nullopt), group);
    const std::vector<std::string> eleven = {"qvTilt",    "qvTurn",    "qvSpin",       "qvXaxis",
                                             "qvYaxis",   "qvZaxis",   "qvXscaler",    "qvYscaler",
                                             "qvZscaler", "qvExtrude", "qvForeshorten"};
    EXPECT_EQ(group.keys(), eleven);
    EXPECT_TRUE(kyn::test::isNear(group.getReal("qvXaxis").value_or(0.0), -30.0, 1e-12));
    EXPECT_EQ(group.getReal("qvZscaler"), 0.8165);
    EXPECT_EQ(group.getReal("qvExtrude"), 12.5);
    EXPECT_EQ(group.getBool("qvForeshorten"), true);

    MapDictionary path;
    // A length of 250 adds qvPathLength as the twelfth and last entry.
    encodeArtRecord(kyn::makeArtRecord(madeWith(), 0.0, true, 250.0), path);
    ASSERT_EQ(path.keys().size(), 12U);
    EXPECT_EQ(path.keys().back(), "qvPathLength");
    EXPECT_EQ(path.getReal("qvPathLength"), 250.0);
}

TEST(ArtDictionary, ReadsBackWhatWasWritten) {
    MapDictionary dict;
    encodeArtRecord(kyn::makeArtRecord(madeWith(), 7.0, false, 250.0), dict);
    // The current length equals the stored 250, so the record is Valid and every value comes from
    // the dictionary.
    const kyn::ArtRecordReading r = kyn::decodeArtRecord(&dict, current(), 250.0);
    EXPECT_EQ(r, (kyn::ArtRecordReading{ArtRecordStatus::Valid, 20.0, 30.0, 5.0, 7.0, false}));
}

TEST(ArtDictionary, AbsentRecordGivesTheDefaults) {
    // With no dictionary the status is Absent, the angles come from the current projection,
    // extrusion is 0 and foreshorten is true.
    const kyn::ArtRecordReading r = kyn::decodeArtRecord(nullptr, current(), 10.0);
    EXPECT_EQ(r, (kyn::ArtRecordReading{ArtRecordStatus::Absent, 1.0, 2.0, 3.0, 0.0, true}));
}

TEST(ArtDictionary, IncompleteRecordKeepsWhatWasReadBeforeTheGap) {
    struct Row {
        const char* name;
        void (*spoil)(MapDictionary&);
        double tilt, turn, spin;
    };
    // Each row spoils one angle entry. Tilt, turn and spin are read in that order, and reading
    // stops at the first bad one. For example, a missing qvTurn keeps tilt 20 but gives turn 2 and
    // spin 3, even though qvSpin is stored. A NaN, an infinity or a string counts as unreadable,
    // just like a missing key.
    const Row rows[] = {
        {"no spin", [](MapDictionary& d) { d.removeKey("qvSpin"); }, 20, 30, 3},
        {"no turn: spin is not read", [](MapDictionary& d) { d.removeKey("qvTurn"); }, 20, 2, 3},
        {"tilt not a number", [](MapDictionary& d) { d.setReal("qvTilt", kNaN); }, 1, 2, 3},
        {"turn infinite", [](MapDictionary& d) { d.setReal("qvTurn", kInf); }, 20, 2, 3},
        {"spin stored as text", [](MapDictionary& d) { d.setString("qvSpin", "5"); }, 20, 30, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapDictionary dict;
        encodeArtRecord(kyn::makeArtRecord(madeWith(), 7.0, false, 100.0), dict);
        row.spoil(dict);
        // Even a changed length does not make an incomplete record stale.
        const kyn::ArtRecordReading r = kyn::decodeArtRecord(&dict, current(), 999.0);
        // Extrusion 7 and foreshorten false still come through despite the gap in the angles.
        EXPECT_EQ(r, (kyn::ArtRecordReading{ArtRecordStatus::Incomplete, row.tilt, row.turn,
                                            row.spin, 7.0, false}));
    }
}

TEST(ArtDictionary, UnreadableExtrusionAndForeshortenKeepTheirDefaults) {
    MapDictionary dict;
    encodeArtRecord(kyn::makeArtRecord(madeWith(), 7.0, false, std::nullopt), dict);
    // A non-number extrusion and a foreshorten stored as an integer instead of a bool are ignored.
    // They fall back to 0 and true without spoiling the Valid status.
    dict.setReal("qvExtrude", kNaN);
    dict.setInteger("qvForeshorten", 0);
    const kyn::ArtRecordReading r = kyn::decodeArtRecord(&dict, current(), std::nullopt);
    EXPECT_EQ(r.status, ArtRecordStatus::Valid);
    EXPECT_EQ(r.extrusion, 0.0);
    EXPECT_TRUE(r.foreshorten);
}

TEST(ArtDictionary, LengthGuardsThePathsRecord) {
    struct Row {
        const char* name;
        std::optional<double> stored;
        std::optional<double> currentLength;
        ArtRecordStatus want;
    };
    const double len = 1234.5678;
    // The allowed difference grows with the length: 0.05 passes on 100000, while 0.01 fails on
    // about 1234. With a guard, a missing, negative or NaN stored length makes the record Stale.
    // With no guard (current length nullopt), any stored length is ignored.
    const Row rows[] = {
        {"unchanged", len, len, ArtRecordStatus::Valid},
        {"moved: rounding changes the last digits", len, len + 1e-9, ArtRecordStatus::Valid},
        {"long path moved by float rounding", 1e5, 1e5 + 0.05, ArtRecordStatus::Valid},
        {"a point added", len, len + 0.5, ArtRecordStatus::Stale},
        {"shortened a little", len, len - 0.01, ArtRecordStatus::Stale},
        {"length never stored", std::nullopt, len, ArtRecordStatus::Stale},
        {"stored length negative", -len, len, ArtRecordStatus::Stale},
        {"stored length not a number", kNaN, len, ArtRecordStatus::Stale},
        {"no guard: group", std::nullopt, std::nullopt, ArtRecordStatus::Valid},
        {"no guard ignores a stored length", 5.0, std::nullopt, ArtRecordStatus::Valid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapDictionary dict;
        encodeArtRecord(kyn::makeArtRecord(madeWith(), 0.0, true, row.stored), dict);
        EXPECT_EQ(kyn::decodeArtRecord(&dict, current(), row.currentLength).status, row.want);
    }
}

TEST(ArtDictionary, RecordLivesOnTheArtItself) {
    struct Row {
        const char* name;
        int type;
        kyn::ArtRecordRule want;
    };
    // Only paths and compound paths get a length guard and a true second field. A compound path is
    // guarded by its first member's length.
    const Row rows[] = {
        {"path", kyn::kArtTypePath, {ArtRecordGuard::OwnLength, true}},
        {"compound path", kyn::kArtTypeCompoundPath, {ArtRecordGuard::FirstMemberLength, true}},
        {"group", kyn::kArtTypeGroup, {ArtRecordGuard::None, false}},
        {"plug-in group", kyn::kArtTypePluginGroup, {ArtRecordGuard::None, false}},
        {"raster", kyn::kArtTypeRaster, {ArtRecordGuard::None, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::artRecordRule(row.type), row.want);
    }
}

} // namespace
