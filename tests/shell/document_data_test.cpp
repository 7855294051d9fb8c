/*
 * Tests how the plug-in's settings move between the globals and a nested dictionary stored in the
 * host document. A read takes valid keys into the globals and resets the rest from defaults or
 * current values. It then writes any missing or malformed key back into the document. The cases
 * cover a save and reopen round trip, scale fallbacks, padding and capping of the view zone array,
 * and points or zones beyond the canvas, which count as unset. They also cover subsets governed by
 * flags, clearing those subsets, and keeping document light values out of the preferences file.
 * Most tests run in a fixture that starts the host and opens a new document.
 */
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/prefs.h"
#include "tests/support/document_data_keys.h"
#include "tests/support/plugin_host.h"
#include "tests/support/temp_folder.h"

#include "host/application.h"
#include "host/dictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace {

using host::DictArray;
using host::Dictionary;

// Values used to break entries: a read must treat them as missing and not take them into the
// globals.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class DocumentDataTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        // Bringing the new document to the front already writes the plug-in's dictionary, so tests
        // begin with one present.
        app->newDocument("Untitled-1");
    }

    [[nodiscard]] host::Document& document() { return *app->currentDocument(); }
    // The plug-in's dictionary in the current document.
    [[nodiscard]] std::optional<Dictionary> data() {
        // Returns nullopt when the key is absent or holds something other than a dictionary.
        return document().dictionary().getDictionary("qvKynDataDict");
    }
    // Sets the nested dictionary on the root value and hands the whole root back, so other root
    // entries survive the replacement.
    void putData(const Dictionary& dict) {
        Dictionary root = document().dictionary();
        root.setDictionary("qvKynDataDict", dict);
        document().setDictionary(root);
    }
    // What writeDocumentData makes of the current globals.
    [[nodiscard]] Dictionary written() {
        kyn::writeDocumentData();
        return *data();
    }
};

// Builds a filled zone record: bounds x to x + 100 by 10 to 60, zoom 2, and both reference points
// at its centre (x + 50, 35).
Dictionary zoneDict(const char* name, std::int64_t faceType, double x) {
    Dictionary zone;
    zone.setBool("isEmpty", false);
    zone.setString("name", name);
    zone.setInteger("faceType", faceType);
    zone.setReal("zoom", 2.0);
    zone.setReal("boundsX", x);
    zone.setReal("boundsY", 10.0);
    zone.setReal("boundsWidth", 100.0);
    zone.setReal("boundsHeight", 50.0);
    zone.setReal("refPtX", x + 50.0);
    zone.setReal("refPtY", 35.0);
    zone.setReal("auxRefPtX", x + 50.0);
    zone.setReal("auxRefPtY", 35.0);
    return zone;
}

// Runs outside the fixture with no document open, so reading, writing and both clears must leave
// the globals alone.
TEST(DocumentDataNoDocumentTest, EveryOperationIsWithoutEffect) {
    gGlobals = qvGlobals();
    gGlobals.currentProjection.yInclination = 12.0;
    kyn::readDocumentData();
    kyn::writeDocumentData();
    kyn::clearDocumentDrawSettings();
    kyn::clearDocumentLightSettings();
    EXPECT_EQ(gGlobals.currentProjection.yInclination, 12.0) << "no reset without a document";
}

// A read with no stored settings resets the projection to the isometric defaults of a fresh
// qvGlobals. It leaves other globals such as the aux offsets alone and writes nothing back.
TEST_F(DocumentDataTest, ADocumentWithoutSettingsGetsTheIsometricProjectionAndNoDictionary) {
    // Bringing the document to the front wrote the plug-in's settings; start without them.
    document().setDictionary(host::Dictionary());
    gGlobals.currentProjection.yInclination = 12.0;
    gGlobals.currentProjection.xScaler = 0.5;
    gGlobals.auxOffsetX = 3.0;
    kyn::readDocumentData();
    const qvGlobals iso;
    EXPECT_EQ(gGlobals.currentProjection, iso.currentProjection);
    EXPECT_EQ(gGlobals.auxOffsetX, 3.0);
    EXPECT_TRUE(document().dictionary().empty());
}

TEST_F(DocumentDataTest, SavedSettingsComeBackWhenTheDocumentIsOpenedAgain) {
    qvGlobals& g = gGlobals;
    g.currentProjection.yInclination = 20.0;
    g.currentProjection.baseYAzimuth = 30.0;
    g.currentProjection.baseXDirection = -15.0;
    g.currentProjection.baseZDirection = 40.0;
    g.currentProjection.xScaler = 0.9;
    g.currentProjection.yScaler = 0.8;
    g.currentProjection.zScaler = 0.7;
    g.auxOffsetX = 1.0;
    g.auxOffsetY = 2.0;
    g.auxOffsetZ = 3.0;
    // A distinct point for each index, so a key mix-up between indices would show up as a
    // mismatch.
    for (std::size_t i = 0; i < g.commonPoints.size(); ++i) {
        g.commonPoints[i] = {100.0 + static_cast<double>(i), 200.0 - static_cast<double>(i)};
    }
    g.viewZones[3].isEmpty = false;
    g.viewZones[3].name = "ortho left";
    g.viewZones[3].zoom = 1.5;
    g.viewZones[3].bounds = hdi::core::ArtboardRect::fromEdges(10.0, 20.0, 110.0, 70.0);
    g.viewZones[3].refPt = {60.0, 45.0};
    g.viewZones[3].auxRefPt = {61.0, 46.0};
    g.scaleUnits = "ft";
    g.scaleRatio = 48.0;
    g.extrudeFillMode = 1;
    g.lightTilt = 33.0;
    // The menu data lives in the preferences object but is also written into the document, so it
    // must survive the reopen.
    qv::gPrefs->auxPopMenuData = "Aux\t30/30";
    qv::gPrefs->xformPopMenuData = "X\tr90";
    const qvGlobals saved = g;
    // Storing preferences also writes the document dictionary, which is why every document key can
    // be checked right after.
    qv::gPrefs->storeFromGlobals();
    for (const std::string_view key : kyn::test::kDocumentDataKeys) {
        EXPECT_TRUE(data()->contains(key)) << key;
    }
    const std::filesystem::path file = dir.path() / "drawing.json";
    std::string error;
    ASSERT_TRUE(app->saveDocument(file, error)) << error;
    ASSERT_TRUE(app->closeDocument());

    // Another document, then the saved one opened again.
    app->newDocument("Untitled-2");
    // Globals and menu data are reset so that every value checked below can only come from the
    // reopened file.
    g = qvGlobals();
    g.loadAtStartup();
    qv::gPrefs->auxPopMenuData.clear();
    qv::gPrefs->xformPopMenuData.clear();
    ASSERT_TRUE(app->openDocument(file, error)) << error;
    kyn::readDocumentData();

    // Tilt and turn come back; opening the document rebuilt the rest of the projection from
    // them, so its axes and scalers agree with its tilt and turn.
    const kyn::ProjectionRecord rebuilt = kyn::projectionFromTiltTurnSpin(20.0, 30.0, 0.0);
    EXPECT_EQ(g.currentProjection.yInclination, 20.0);
    EXPECT_NEAR(g.currentProjection.baseYAzimuth, 30.0, 1e-9);
    EXPECT_EQ(g.currentProjection.baseXDirection, rebuilt.baseXDirection);
    EXPECT_EQ(g.currentProjection.baseZDirection, rebuilt.baseZDirection);
    EXPECT_EQ(g.currentProjection.zScaler, rebuilt.zScaler);
    EXPECT_EQ(g.auxOffsetZ, 3.0);
    EXPECT_EQ(g.commonPoints, saved.commonPoints);
    EXPECT_EQ(g.viewZones, saved.viewZones);
    EXPECT_EQ(g.scaleUnits, "ft");
    EXPECT_EQ(g.scaleRatio, 48.0);
    // The factor is derived as the reciprocal of the ratio: a ratio of 48 gives 1/48.
    EXPECT_EQ(g.scaleFactor, 1.0 / 48.0);
    EXPECT_EQ(g.extrudeFillMode, 1);
    EXPECT_EQ(g.lightTilt, 33.0);
    EXPECT_EQ(qv::gPrefs->auxPopMenuData, "Aux\t30/30");
    EXPECT_EQ(qv::gPrefs->xformPopMenuData, "X\tr90");
}

TEST_F(DocumentDataTest, CommonPointKeysFollowTheViewIndex) {
    // The keys are named by view index: index 1 maps to "commonTopLeftPt" and index 3 to
    // "commonLeftPt".
    gGlobals.commonPoints[1] = {1.0, 2.0}; // top (from left)
    gGlobals.commonPoints[3] = {3.0, 4.0}; // left
    const Dictionary dict = written();
    EXPECT_EQ(dict.getReal("commonTopLeftPt x"), 1.0);
    EXPECT_EQ(dict.getReal("commonTopLeftPt y"), 2.0);
    EXPECT_EQ(dict.getReal("commonLeftPt x"), 3.0);
    EXPECT_EQ(dict.getReal("commonLeftPt y"), 4.0);
    // Index 0 maps to "commonKynPt". It was never set here, so it holds the unset point, whose x
    // is 2048.
    EXPECT_EQ(dict.getReal("commonKynPt x"), 2048.0) << "unset after start-up";
}

// Only zScaler is missing. xScaler comes from the document even though the global changed in
// between, while zScaler takes the reset projection's value. That value is then written back under
// the missing key.
TEST_F(DocumentDataTest, AMissingKeyIsWrittenFromTheCurrentValue) {
    gGlobals.currentProjection.xScaler = 0.25;
    gGlobals.currentProjection.zScaler = 0.75;
    Dictionary stored = written();
    stored.removeKey("zScaler");
    putData(stored);

    gGlobals.currentProjection.xScaler = 0.5;
    kyn::readDocumentData();
    EXPECT_EQ(gGlobals.currentProjection.xScaler, 0.25) << "from the document";
    const double isoScaler = qvGlobals().currentProjection.zScaler;
    EXPECT_EQ(gGlobals.currentProjection.zScaler, isoScaler) << "the reset projection's";
    EXPECT_EQ(data()->getReal("zScaler"), isoScaler);
}

// A NaN, an infinity, a string where a real belongs, and an integer for a real field all count as
// missing. Each entry is replaced by the current or default value and then overwritten in the
// document.
TEST_F(DocumentDataTest, BadEntriesCountAsMissingAndAreOverwritten) {
    Dictionary stored = written();
    stored.setReal("tilt", kNaN);
    stored.setReal("commonKynPt x", kInf);
    stored.setString("turn", "45");
    stored.setReal("scaleRatio", -kInf);
    stored.setInteger("extrudeOutlineWt", 2);
    putData(stored);

    gGlobals.extrudeOutlineWt = 0.75;
    kyn::readDocumentData();
    const qvGlobals iso;
    EXPECT_EQ(gGlobals.currentProjection.yInclination, iso.currentProjection.yInclination);
    EXPECT_EQ(gGlobals.currentProjection.baseYAzimuth, iso.currentProjection.baseYAzimuth);
    EXPECT_EQ(gGlobals.commonPoints[0].x, 2048.0);
    EXPECT_EQ(gGlobals.scaleRatio, 1.0);
    // The integer entry is not read as 2, so the global 0.75 stays and replaces the entry.
    EXPECT_EQ(gGlobals.extrudeOutlineWt, 0.75);
    const Dictionary after = *data();
    EXPECT_EQ(after.getReal("tilt"), iso.currentProjection.yInclination);
    EXPECT_EQ(after.getReal("turn"), iso.currentProjection.baseYAzimuth);
    EXPECT_EQ(after.getReal("commonKynPt x"), 2048.0);
    EXPECT_EQ(after.getReal("scaleRatio"), 1.0);
    EXPECT_EQ(after.getReal("extrudeOutlineWt"), 0.75);
}

TEST_F(DocumentDataTest, ScaleFallbacks) {
    struct Row {
        const char* name;
        double ratio;
        const char* units;
        bool cadToolsScale;
        double ratioAfter, factorAfter;
        const char* unitsAfter;
    };
    // The rows show how each bad input falls back. A zero ratio becomes 1 with factor 1. Empty
    // units become "x". A ratio of 1e-320 has an infinite reciprocal, so it too falls back to 1.
    // With the partner's scale in use, the factor set beforehand, 0.3, is left alone while the
    // ratio is still read.
    const Row rows[] = {
        {"zero ratio", 0.0, "in", false, 1.0, 1.0, "in"},
        {"empty units", 4.0, "", false, 4.0, 0.25, "x"},
        {"ratio too small to invert", 1e-320, "mm", false, 1.0, 1.0, "mm"},
        {"CADtools keeps its factor", 8.0, "x", true, 8.0, 0.3, "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dictionary stored = written();
        stored.setReal("scaleRatio", row.ratio);
        stored.setString("scaleUnits", row.units);
        putData(stored);
        gGlobals.useCADtoolsScale = row.cadToolsScale;
        gGlobals.scaleFactor = 0.3;
        kyn::readDocumentData();
        EXPECT_EQ(gGlobals.scaleRatio, row.ratioAfter);
        EXPECT_EQ(gGlobals.scaleFactor, row.factorAfter);
        EXPECT_EQ(gGlobals.scaleUnits, row.unitsAfter);
    }
}

// The array always becomes seven zones. Missing slots become empty records whose face type is
// their own index. A record without a name takes the name of the one before, while its face type
// is still read. A face type outside 0..6 takes the record's position. Anything that is not a
// dictionary repeats the previous record. From eight records only the first seven are kept: 6 - i
// % 7 gives 6 down to 0.
TEST_F(DocumentDataTest, ViewZonesArePaddedCarriedForwardAndCapped) {
    struct Row {
        const char* name;
        DictArray views;
        std::vector<std::string> names;
        std::vector<std::int32_t> faceTypes;
        std::vector<bool> empty;
    };
    auto arrayOf = [](std::initializer_list<Dictionary> zones) {
        DictArray array;
        for (const Dictionary& zone : zones) {
            array.appendDictionary(zone);
        }
        return array;
    };
    Dictionary nameless = zoneDict("", 2, 0.0);
    nameless.removeKey("name");
    DictArray withReal = arrayOf({zoneDict("a", 0, 0.0)});
    withReal.appendReal(1.0);
    DictArray eight;
    for (int i = 0; i < 8; ++i) {
        eight.appendDictionary(zoneDict(("z" + std::to_string(i)).c_str(), 6 - i % 7, 0.0));
    }
    const std::vector<Row> rows = {
        {"three records and four empty ones",
         arrayOf({zoneDict("kyn 3D", 0, 0.0), zoneDict("ortho top left", 1, 200.0),
                  zoneDict("ortho top right", 2, 400.0)}),
         {"kyn 3D", "ortho top left", "ortho top right", "", "", "", ""},
         {0, 1, 2, 3, 4, 5, 6},
         {false, false, false, true, true, true, true}},
        {"a record without a name takes the one before",
         arrayOf({zoneDict("first", 0, 0.0), nameless}),
         {"first", "first", "", "", "", "", ""},
         {0, 2, 2, 3, 4, 5, 6},
         {false, false, true, true, true, true, true}},
        {"a face type outside the views takes the position",
         arrayOf({zoneDict("a", 9, 0.0), zoneDict("b", -1, 0.0), zoneDict("c", 1LL << 40, 0.0)}),
         {"a", "b", "c", "", "", "", ""},
         {0, 1, 2, 3, 4, 5, 6},
         {false, false, false, true, true, true, true}},
        {"an element that is no dictionary repeats the one before",
         withReal,
         {"a", "a", "", "", "", "", ""},
         {0, 0, 2, 3, 4, 5, 6},
         {false, false, true, true, true, true, true}},
        {"eight records keep the first seven",
         eight,
         {"z0", "z1", "z2", "z3", "z4", "z5", "z6"},
         {6, 5, 4, 3, 2, 1, 0},
         {false, false, false, false, false, false, false}},
        {"an empty array gives seven empty records",
         DictArray{},
         {"", "", "", "", "", "", ""},
         {0, 1, 2, 3, 4, 5, 6},
         {true, true, true, true, true, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dictionary stored = written();
        stored.setArray("qvKynViews", row.views);
        putData(stored);
        kyn::readDocumentData();
        ASSERT_EQ(gGlobals.viewZones.size(), 7U);
        for (std::size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gGlobals.viewZones[i].name, row.names[i]);
            EXPECT_EQ(gGlobals.viewZones[i].faceType, row.faceTypes[i]);
            EXPECT_EQ(gGlobals.viewZones[i].isEmpty, row.empty[i]);
        }
    }
}

// Record a starts at x 1e308, beyond the canvas. It becomes empty with zeroed bounds and reference
// point but keeps its name. Record b has a NaN zoom and an infinite edge, so it keeps the zoom and
// edges of record a. Those edges lie beyond the canvas too, so b ends up empty.
TEST_F(DocumentDataTest, ZoneRectanglesAndNonFiniteZoneValues) {
    Dictionary broken = zoneDict("b", 1, 0.0);
    broken.setReal("zoom", kNaN);
    broken.setReal("boundsX", -kInf);
    broken.setReal("boundsWidth", 1.7e308);
    DictArray views;
    views.appendDictionary(zoneDict("a", 0, 1e308));
    views.appendDictionary(broken);
    Dictionary stored = written();
    stored.setArray("qvKynViews", views);
    putData(stored);
    kyn::readDocumentData();

    // Zones beyond the canvas count as unset, so no projection ever starts from them.
    const kyn::ViewZone& a = gGlobals.viewZones[0];
    EXPECT_TRUE(a.isEmpty);
    EXPECT_EQ(a.bounds, hdi::core::ArtboardRect());
    EXPECT_EQ(a.refPt, (hdi::core::ArtboardPoint{}));
    EXPECT_EQ(a.name, "a");
    const kyn::ViewZone& b = gGlobals.viewZones[1];
    EXPECT_EQ(b.zoom, 2.0) << "kept from the record before";
    EXPECT_TRUE(b.isEmpty) << "the edges kept from the record before lie beyond the canvas";
    EXPECT_EQ(b.name, "b");
}

// One huge coordinate makes a common point unset, while 99999 still lies on the canvas. A zone
// whose aux reference point lies at y -2e5 becomes empty even though its bounds are fine. The near
// zone keeps its centre reference point, (550, 35).
TEST_F(DocumentDataTest, CommonPointsAndZonesBeyondTheCanvasCountAsUnset) {
    Dictionary stored = written();
    stored.setReal("commonKynPt x", 1e308);
    stored.setReal("commonLeftPt y", -1e308);
    stored.setReal("commonRightPt x", 99999.0);
    DictArray views;
    views.appendDictionary(zoneDict("near", 0, 500.0));
    Dictionary farPoint = zoneDict("far point", 1, 500.0);
    farPoint.setReal("auxRefPtY", -2e5);
    views.appendDictionary(farPoint);
    stored.setArray("qvKynViews", views);
    putData(stored);
    kyn::readDocumentData();

    EXPECT_EQ(gGlobals.commonPoints[0], kyn::kUnsetPoint);
    EXPECT_EQ(gGlobals.commonPoints[3], kyn::kUnsetPoint) << "left";
    EXPECT_EQ(gGlobals.commonPoints[4].x, 99999.0) << "right, on the canvas";
    EXPECT_FALSE(gGlobals.viewZones[0].isEmpty);
    EXPECT_EQ(gGlobals.viewZones[0].refPt, (hdi::core::ArtboardPoint{550.0, 35.0}));
    EXPECT_TRUE(gGlobals.viewZones[1].isEmpty);
}

TEST_F(DocumentDataTest, SubsetsFollowTheirFlags) {
    gGlobals.extrudeFillMode = 1;
    gGlobals.lightTilt = 10.0;
    Dictionary stored = written();
    stored.setInteger("extrudeFillMode", 3);
    stored.setReal("lightTilt", 50.0);
    putData(stored);

    // With both flags off, a read does not apply the draw and light keys and a write does not
    // overwrite them. The globals and the document copy then disagree.
    gGlobals.useDocDrawSettings = false;
    gGlobals.useDocLightSettings = false;
    gGlobals.extrudeFillMode = 2;
    gGlobals.lightTilt = 20.0;
    kyn::readDocumentData();
    kyn::writeDocumentData();
    EXPECT_EQ(gGlobals.extrudeFillMode, 2) << "the global value stays in force";
    EXPECT_EQ(gGlobals.lightTilt, 20.0);
    EXPECT_EQ(data()->getInteger("extrudeFillMode"), 3) << "the document's copy is untouched";
    EXPECT_EQ(data()->getReal("lightTilt"), 50.0);

    gGlobals.useDocDrawSettings = true;
    gGlobals.useDocLightSettings = true;
    kyn::readDocumentData();
    EXPECT_EQ(gGlobals.extrudeFillMode, 3);
    EXPECT_EQ(gGlobals.lightTilt, 50.0);

    // An out-of-range fill mode does not come through; the global stays at 3.
    stored.setInteger("extrudeFillMode", 12);
    putData(stored);
    kyn::readDocumentData();
    EXPECT_EQ(gGlobals.extrudeFillMode, 3) << "held to the four fill methods";
}

TEST_F(DocumentDataTest, ClearingASubsetRemovesOnlyItsKeys) {
    kyn::writeDocumentData();
    // Clearing the light subset removes its five keys and leaves the draw keys in place.
    kyn::clearDocumentLightSettings();
    for (const char* key :
         {"lightTilt", "lightTurn", "lightIntensity", "ambientIntensity", "backLightIntensity"}) {
        EXPECT_FALSE(data()->contains(key)) << key;
    }
    EXPECT_TRUE(data()->contains("extrudeFillMode"));
    kyn::clearDocumentDrawSettings();
    // A second clear of the same subset finds nothing to remove and has no further effect.
    kyn::clearDocumentDrawSettings();
    for (const char* key :
         {"extrudeFillMode", "extrudeBackFaces", "extrudeSeparateSegments", "extrudeApplyWt",
          "extrudeOutlineWt", "extrudeDetailWt", "useVariedWidth", "autoConcatLines"}) {
        EXPECT_FALSE(data()->contains(key)) << key;
    }
    EXPECT_TRUE(data()->contains("tilt"));
    // After both clears, 29 keys remain.
    EXPECT_EQ(data()->size(), 29U);
}

TEST_F(DocumentDataTest, WriteReplacesAForeignEntryUnderTheKey) {
    // A string sits under the plug-in's key. A read leaves it in place, and only a write replaces
    // it with a dictionary, without touching the root's other entries.
    Dictionary root;
    root.setString("qvKynDataDict", "not a dictionary");
    root.setString("other", "kept");
    document().setDictionary(root);
    kyn::readDocumentData();
    EXPECT_EQ(document().dictionary().getString("qvKynDataDict"), "not a dictionary");
    kyn::writeDocumentData();
    ASSERT_TRUE(data().has_value());
    EXPECT_TRUE(data()->contains("tilt"));
    EXPECT_EQ(document().dictionary().getString("other"), "kept");
}

TEST_F(DocumentDataTest, StoringLeavesDocumentLightValuesOutOfThePreferencesFile) {
    // The preferences file lives under the fixture's temporary folder.
    const std::string file =
        (dir.path() / "userdata" / "Brevond" / "Kynetra 23" / "Preferences").string();
    gGlobals.lightTilt = 77.0;
    gGlobals.defaultWt = 3.0;
    qv::gPrefs->storeFromGlobals();
    const std::string text = kyn::test::readFile(file);
    // The file keeps the default light tilt of 20, not the 77 set here. That value goes to the
    // document only, while defaultWt is written to the file with its new value.
    EXPECT_NE(text.find("\"lightTilt\":20,"), std::string::npos) << "the document keeps it";
    EXPECT_NE(text.find("\"defaultWt\":3,"), std::string::npos);
    EXPECT_EQ(data()->getReal("lightTilt"), 77.0);
}

} // namespace
