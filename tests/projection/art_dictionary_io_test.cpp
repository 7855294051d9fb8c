/*
 * Exercises writing, reading and removing the projection record kept in an art object's dictionary
 * under "qvKynArtDict", through a plug-in host with one open document. writeArtDict stores a
 * projection record's angles with an extrusion and a foreshorten flag. readArtDict fills its
 * output arguments and answers whether the record is usable, and removeArtDict deletes the record.
 * A path guards its record with its measured length, a compound path with its first member's
 * length, and a group with nothing. A read that finds a path's record stale also drops it, so the
 * next read sees no record and falls back to the current projection set in SetUp.
 */
#include "projection/art_dictionary_io.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "tests/support/plugin_host.h"

#include "host/dictionary.h"
#include "host/document.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;
using hdi::core::PaintOrder;

// Collects readArtDict's outputs. Every number starts at -1, so a test can tell whether a call
// wrote it, as the disposed-art test does.
struct Reading {
    bool valid = false;
    double tilt = -1, turn = -1, spin = -1, extrusion = -1;
    bool foreshorten = false;
};

// valid is readArtDict's answer. The outputs hold whatever it left in them, whether stored values
// or defaults.
Reading read(const Art& art) {
    Reading r;
    r.valid = kyn::readArtDict(art, r.tilt, r.turn, r.spin, r.extrusion, r.foreshorten);
    return r;
}

class ArtDictionaryIoTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
        // Absent or stale records take their defaults from this projection (tilt 30, turn 45, spin
        // 0).
        gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(30, 45, 0);
    }

    // The projection every test writes. Its angles 20, 35 and 7 differ from the current
    // projection's, so reading them back proves the record itself was read.
    const kyn::ProjectionRecord made = kyn::projectionFromTiltTurnSpin(20, 35, 7);
};

TEST_F(ArtDictionaryIoTest, APathRecordSurvivesAMoveAndGoesStaleWhenEdited) {
    // The end points are not whole numbers, so the large move below can leave rounding traces in
    // the measured length.
    Art path = hdi::core::newLineArt({0, 0}, {30.1, 40.7});
    kyn::writeArtDict(path, made, 12.5, true);
    Reading r = read(path);
    EXPECT_TRUE(r.valid);
    EXPECT_DOUBLE_EQ(r.tilt, 20);
    EXPECT_DOUBLE_EQ(r.turn, 35);
    EXPECT_DOUBLE_EQ(r.spin, 7);
    EXPECT_DOUBLE_EQ(r.extrusion, 12.5);

    // A move changes the measured length at most by rounding.
    ASSERT_TRUE(path.offsetFromTo({1234.567, -987.123}, {0, 0}));
    // The record survives the move because the length check tolerates rounding.
    EXPECT_TRUE(read(path).valid);

    // Appending a point at (90, 90) lengthens the path, so the stored length no longer matches.
    const hdi::core::ArtboardSegPoint extra{{90, 90}, {90, 90}, {90, 90}, true};
    ASSERT_TRUE(path.path().appendSegPoints({&extra, 1}));
    r = read(path);
    EXPECT_FALSE(r.valid);
    EXPECT_FALSE(path.dictionary().containsKey("qvKynArtDict")) << "a stale record is dropped";
    // With the record gone, this read treats it as absent and hands back the defaults: the current
    // angles, extrusion 0 and foreshorten on.
    r = read(path);
    EXPECT_FALSE(r.valid);
    EXPECT_DOUBLE_EQ(r.tilt, 30) << "defaults from the current projection";
    EXPECT_DOUBLE_EQ(r.turn, 45);
    EXPECT_EQ(r.extrusion, 0);
    EXPECT_TRUE(r.foreshorten);
}

// Writing again updates each entry where it stands, the measured length included, and keeps
// what others stored in the record's dictionary and beside it.
TEST_F(ArtDictionaryIoTest, RewriteUpdatesEntriesAndKeepsOthers) {
    // The line from (0, 0) to (30, 40) measures 50.
    Art path = hdi::core::newLineArt({0, 0}, {30, 40});
    hdi::core::ai::Dictionary artDict = path.dictionary();
    ASSERT_TRUE(artDict.setString("besideTheRecord", "kept"));
    hdi::core::ai::Dictionary sub;
    // The record's sub-dictionary already exists with a foreign entry before the first write, so
    // that entry comes first in key order.
    ASSERT_TRUE(artDict.getOrCreateDictionary("qvKynArtDict", sub));
    ASSERT_TRUE(sub.setString("someoneElse", "kept"));
    kyn::writeArtDict(path, made, 0, true);
    const hdi::core::ArtboardSegPoint extra{{30, 100}, {30, 100}, {30, 100}, true};
    ASSERT_TRUE(path.path().appendSegPoints({&extra, 1}));
    // The second write follows an appended point at (30, 100), 60 further on. It changes tilt,
    // extrusion and foreshorten, so each updated value can be checked.
    kyn::writeArtDict(path, kyn::projectionFromTiltTurnSpin(40, 35, 7), 3, false);

    // Reads back through the host document rather than the wrapper, so the values checked are the
    // ones actually stored.
    const host::Document& doc = *app->currentDocument();
    // The path is the first child of the first layer's group.
    const host::ArtHandle stored = doc.firstChild(doc.layer(0)->group);
    const std::optional<host::Dictionary> own = doc.artDictionary(stored);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getString("besideTheRecord").value_or(""), "kept");
    const std::optional<host::Dictionary> record = own->getDictionary("qvKynArtDict");
    ASSERT_TRUE(record);
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < record->size(); ++i) {
        keys.push_back(record->entryAt(i)->key);
    }
    // The record's keys keep the order of the first write, after the foreign entry, with
    // qvPathLength last. The rewrite added no duplicates.
    const std::vector<std::string> inPlace = {
        "someoneElse", "qvTilt",        "qvTurn",      "qvSpin",    "qvXaxis",
        "qvYaxis",     "qvZaxis",       "qvXscaler",   "qvYscaler", "qvZscaler",
        "qvExtrude",   "qvForeshorten", "qvPathLength"};
    EXPECT_EQ(keys, inPlace);
    EXPECT_EQ(record->getString("someoneElse").value_or(""), "kept");
    EXPECT_DOUBLE_EQ(record->getReal("qvTilt").value_or(0), 40);
    EXPECT_EQ(record->getReal("qvExtrude"), 3.0);
    EXPECT_EQ(record->getBool("qvForeshorten"), false);
    EXPECT_DOUBLE_EQ(record->getReal("qvPathLength").value_or(0), 110) << "50 then 60 points";
}

TEST_F(ArtDictionaryIoTest, AGroupKeepsItsRecordWithoutALengthAndCannotLoseIt) {
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    Art member = hdi::core::newLineArt({0, 0}, {10, 0});
    ASSERT_TRUE(member.reorder(PaintOrder::InsideOnTop, group));
    // A group's record gets the full set of projection entries but no length entry.
    kyn::writeArtDict(group, made, 0, true);
    hdi::core::ai::Dictionary sub;
    ASSERT_TRUE(group.dictionary().getDictionary("qvKynArtDict", sub));
    EXPECT_FALSE(sub.containsKey("qvPathLength"));
    EXPECT_TRUE(sub.containsKey("qvZscaler"));
    // Editing a member does not make a group's record stale.
    ASSERT_TRUE(member.path().setSegPointCount(3));
    EXPECT_TRUE(read(group).valid);
    // removeArtDict refuses a group's record and answers false, and the record stays.
    EXPECT_FALSE(kyn::removeArtDict(group));
    EXPECT_TRUE(group.dictionary().containsKey("qvKynArtDict"));
}

TEST_F(ArtDictionaryIoTest, ACompoundPathRecordIsFoundAndRemovedWhereItWasWritten) {
    Art compound = Art::Art_new(ArtType::CompoundPath, PaintOrder::InsideOnTop);
    Art first = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 40);
    Art second = hdi::core::newRectArt(ArtboardPoint{10, 10}, 5, 5);
    ASSERT_TRUE(first.reorder(PaintOrder::InsideOnTop, compound));
    ASSERT_TRUE(second.reorder(PaintOrder::InsideOnBottom, compound));
    // The stored length equals the first member's length alone, not the length of both members.
    kyn::writeArtDict(compound, made, 0, true);
    hdi::core::ai::Dictionary sub;
    ASSERT_TRUE(compound.dictionary().getDictionary("qvKynArtDict", sub));
    double length = 0;
    ASSERT_TRUE(sub.getReal("qvPathLength", length));
    EXPECT_DOUBLE_EQ(length, first.path().length());
    EXPECT_TRUE(read(compound).valid);

    // The first member's length guards the record.
    ASSERT_TRUE(second.path().setSegPointCount(2));
    EXPECT_TRUE(read(compound).valid);
    // Giving the first member a third point changes its length and makes the record stale.
    ASSERT_TRUE(first.path().setSegPointCount(3));
    EXPECT_FALSE(read(compound).valid);

    // Rewrites the record so there is one to remove: the first remove answers true, and the second
    // finds nothing.
    kyn::writeArtDict(compound, made, 0, true);
    EXPECT_TRUE(kyn::removeArtDict(compound));
    EXPECT_FALSE(kyn::removeArtDict(compound));
    EXPECT_FALSE(read(compound).valid);
}

TEST_F(ArtDictionaryIoTest, AnIncompleteRecordKeepsWhatWasReadBeforeTheGap) {
    // The line measures 10.
    Art path = hdi::core::newLineArt({0, 0}, {10, 0});
    hdi::core::ai::Dictionary sub;
    ASSERT_TRUE(path.dictionary().getOrCreateDictionary("qvKynArtDict", sub));
    // Only tilt and turn are stored, so spin and everything after it are missing.
    sub.setReal("qvTilt", 11);
    sub.setReal("qvTurn", 22);
    const Reading r = read(path);
    // Reading stops at the missing spin: the values before the gap are kept, later ones come from
    // the current projection, and the record is not valid.
    EXPECT_FALSE(r.valid);
    EXPECT_DOUBLE_EQ(r.tilt, 11);
    EXPECT_DOUBLE_EQ(r.turn, 22);
    EXPECT_DOUBLE_EQ(r.spin, 0) << "the current projection's spin";
}

TEST_F(ArtDictionaryIoTest, StaleArtIsLeftAloneAndAnswersFalse) {
    Art path = hdi::core::newLineArt({0, 0}, {10, 0});
    // After dispose the Art refers to no art, and each call below must leave it alone.
    ASSERT_TRUE(path.dispose());
    kyn::writeArtDict(path, made, 0, true);
    Reading r;
    EXPECT_FALSE(kyn::readArtDict(path, r.tilt, r.turn, r.spin, r.extrusion, r.foreshorten));
    EXPECT_EQ(r.tilt, -1) << "outputs untouched";
    EXPECT_FALSE(kyn::removeArtDict(path));
    // A default-constructed Art is handled the same way.
    EXPECT_FALSE(kyn::removeArtDict(Art()));
}

} // namespace
