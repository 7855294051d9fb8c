/*
 * Tests how documents are saved to JSON by host::saveDocument and read back by host::openDocument.
 * fixture builds a document holding every kind of content the file keeps. Tests save it through
 * DocumentFileTest::savedText into a per-test temporary folder, reopen it, and compare values,
 * exact bytes or both. Malformed inputs are made by editing the saved JSON as an nlohmann
 * ordered_json at a JSON pointer; each must be refused with an error that begins with the file's
 * path and names the member. Files of earlier format versions, and the documents the example
 * scripts save when run through an app session, must all open and save again stably.
 */
#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/temp_folder.h"

#include "host/document.h"
#include "host/document_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using host::ArtHandle;
using host::ArtKind;
using host::Color;
using host::Document;
using host::PaintOrder;
using host::SegPoint;
using host::Vec2;
using Json = nlohmann::ordered_json;

// Documents saved by earlier versions of the file format.
std::string documentsFolder() {
    // KYN_SOURCE_DIR has to expand to a string literal, because it is joined to the rest of the
    // path by literal concatenation.
    return KYN_SOURCE_DIR "/tests/data/documents";
}

// Runs a script as kynetra runs it: from a data folder of its own, starting the plug-in itself,
// with the files it names beside it or in the output folder. The exit code, the error output
// in err.
int runAsKynetra(std::istream& script, const std::string& scriptName,
                 const std::filesystem::path& scriptFolder,
                 const std::filesystem::path& outputFolder, const std::filesystem::path& dataFolder,
                 std::ostream& err) {
    // The plug-in module comes from KYN_PLUGIN_PATH. Each caller passes its own data folder, so
    // runs do not share data.
    app::SessionOptions options;
    options.pluginModule = KYN_PLUGIN_PATH;
    options.scriptFolder = scriptFolder;
    options.outputFolder = outputFolder;
    options.dataFolder = dataFolder;
    // Anything the script prints goes to this stream and is discarded.
    std::ostringstream printed;
    app::Session session(options, printed);
    session.startPending = true;
    // The exit code is runScript's; the callers take 0 as success.
    return app::runScript(script, scriptName, session, app::standardCommands(), err);
}

// A file's text with one value replaced, or one member taken out.
std::string edited(const Json& json, const char* pointer, Json value) {
    // The parsed JSON is copied, so one parse serves every case. The result is dumped with an
    // indent of 1, which lays it out differently from the compact saved text, so opening is tested
    // on a layout other than its own.
    Json copy = json;
    copy[Json::json_pointer(pointer)] = std::move(value);
    return copy.dump(1);
}

std::string without(const Json& json, const char* parent, const char* key) {
    Json copy = json;
    // parent names an object by JSON pointer, and key is erased from it, so the member is missing
    // rather than null.
    copy[Json::json_pointer(parent)].erase(key);
    return copy.dump(1);
}

std::vector<SegPoint> polyline(std::initializer_list<Vec2> anchors) {
    std::vector<SegPoint> out;
    for (Vec2 a : anchors) {
        // Both handles sit on the anchor and the fourth member is true, the form that saves as
        // just the two anchor coordinates.
        out.push_back(SegPoint{a, a, a, true});
    }
    return out;
}

ArtHandle add(Document& doc, ArtKind kind, ArtHandle container, const char* name) {
    // Art is placed InsideOnBottom in container, and its name is what artNamed later finds it by.
    const ArtHandle h = doc.newArt(kind, PaintOrder::InsideOnBottom, container);
    doc.setName(h, name);
    return h;
}

// A document holding every kind of content the file keeps. Layer 0's first art is the path
// "curve" with four points, which the malformed-file cases below edit.
std::unique_ptr<Document> fixture() {
    auto doc = std::make_unique<Document>();
    Document& d = *doc;
    // The layer name carries &, < and >, which must come back unchanged.
    d.setLayerName(0, "Front & <top>");
    d.insertLayer(1, "Back");

    // Gradient ids 1 and 3 survive a deletion, so references must be remapped on open.
    const host::GradientId ramp = d.newGradient("Ramp");
    d.deleteGradient(d.newGradient("Doomed"));
    const host::GradientId glow = d.newGradient("Glow");
    d.setGradientType(glow, host::GradientType::Radial);
    // The inserted stop is set again at once with two of its values changed, so the saved stop
    // shows a set following an insert.
    d.insertGradientStop(ramp, 1, host::GradientStop{40.0, 50.0, Color::rgb(1.0, 0.5, 0.0), 1.0});
    d.setGradientStop(ramp, 1, host::GradientStop{40.0, 30.0, Color::rgb(1.0, 0.5, 0.0), 0.25});
    d.setGradientStop(glow, 0, host::GradientStop{0.0, 70.0, Color::cmyk(0.1, 0.2, 0.3, 0.4), 1.0});

    host::GradientRef ref;
    ref.gradient = glow;
    ref.origin = {50.0, 60.0};
    ref.angle = -90.0;
    ref.length = 40.0;
    // A matrix other than the identity, compared member for member after opening.
    ref.matrix = host::Affine{1.0, 0.25, 0.0, 2.0, 3.0, 4.0};
    ref.highlightAngle = 10.0;
    ref.highlightLength = 0.5;

    host::PathStyle style;
    style.fill = {true, Color::fromGradient(ref)};
    style.stroke.painted = true;
    style.stroke.color = Color::cmyk(0.0, 1.0, 1.0, 0.0);
    style.stroke.width = 2.5;
    style.stroke.dash = {{4.0, 2.0, 1.0}, 0.5};
    style.stroke.cap = host::LineCap::Round;
    style.stroke.join = host::LineJoin::Bevel;
    style.stroke.miterLimit = 10.0;

    const ArtHandle front = d.layer(0)->group;
    const ArtHandle curve = add(d, ArtKind::Path, front, "curve");
    // Point 0's in handle is on its anchor and point 2 has both handles on it. Point 3 carries
    // -0.0, 1e-300 and 1e20, which must print and parse back to the same doubles, since the points
    // are compared with EXPECT_EQ after opening.
    d.setSegPoints(curve, 0,
                   std::vector<SegPoint>{{{0.0, 0.0}, {0.0, 0.0}, {10.0, -5.0}, false},
                                         {{20.0, 0.0}, {15.0, -5.0}, {25.0, 5.0}, false},
                                         {{20.0, 20.0}, {20.0, 20.0}, {20.0, 20.0}, true},
                                         {{-0.0, 1e-300}, {0.1, 0.2}, {1e20, -3.0}, true}});
    d.setClosed(curve, true);
    d.setWinding(curve, 1);
    d.setStyle(curve, style);
    // Points 1 and 2 get selection codes 7 and 3, and point 0 stays at 0; all three are checked
    // after opening.
    d.setSegPointSelection(curve, 1, 7);
    d.setSegPointSelection(curve, 2, 3);

    // The quotes in this name must be escaped in the JSON string and read back.
    const ArtHandle group = add(d, ArtKind::Group, front, "group \"quoted\"");
    d.setClipping(group, true);
    const ArtHandle hidden = add(d, ArtKind::Path, group, "hidden");
    d.setSegPoints(hidden, 0, polyline({{0, 0}, {5, 5}}));
    d.setHidden(hidden, true);
    d.setLocked(hidden, true);
    d.setCenterPointVisible(hidden, false);
    const ArtHandle selected = add(d, ArtKind::Path, group, "all selected");
    d.setSegPoints(selected, 0, polyline({{1, 1}, {2, 3}, {4, 1}}));
    d.setSelected(selected, true);
    // An empty group can still be selected, and after opening it must still read as selected.
    add(d, ArtKind::Group, group, "empty selected");
    d.setSelected(d.artNamed("empty selected"), true);

    const ArtHandle compound = add(d, ArtKind::CompoundPath, front, "compound");
    d.setStyle(compound, host::PathStyle{{true, Color::gray(0.25)}, {}});
    // Two closed triangles about (100, 100), of half-size 30 and 10, inside the compound path.
    for (double r : {30.0, 10.0}) {
        const ArtHandle ring = add(d, ArtKind::Path, compound, "ring");
        d.setSegPoints(ring, 0, polyline({{100 - r, 100 - r}, {100 + r, 100 - r}, {100, 100 + r}}));
        d.setClosed(ring, true);
    }

    const ArtHandle plugin = add(d, ArtKind::PluginGroup, front, "plugin group");
    // The plug-in group's edit and result groups are not added here; they are reached through
    // pluginGroupEditArt and pluginGroupResultArt and only named.
    d.setName(d.pluginGroupEditArt(plugin), "edit");
    add(d, ArtKind::Path, d.pluginGroupEditArt(plugin), "source");
    d.setName(d.pluginGroupResultArt(plugin), "result");
    add(d, ArtKind::Raster, d.pluginGroupResultArt(plugin), "picture");

    host::Dictionary inner;
    inner.setReal("whole real", 1.0);
    inner.setInteger("one", 1);
    host::DictArray list;
    // The int64 extremes and -0.0 check that numbers keep both their type and their value. The
    // string holds quotes and bytes outside ASCII.
    list.appendInteger(std::numeric_limits<std::int64_t>::min());
    list.appendReal(-0.0);
    list.appendString("\xce\xbb \"x\"");
    list.appendDictionary(inner);
    host::Dictionary dict;
    dict.setBool("flag", true);
    dict.setInteger("big", std::numeric_limits<std::int64_t>::max());
    // 0.1 has no exact binary form, so it must print with enough digits to parse back to the same
    // double.
    dict.setReal("real", 0.1);
    dict.setString("text", "line\nbreak");
    dict.setArray("list", list);
    dict.setDictionary("inner", inner);
    d.setArtDictionary(curve, dict);
    d.setArtDictionary(front, inner);
    d.setDictionary(dict);
    // Tags go on the path and on layer 0's group.
    d.setTag(curve, "zeta", "last");
    d.setTag(curve, "alpha", "first");
    d.setTag(front, "layer tag", "1");

    const ArtHandle back = d.layer(1)->group;
    add(d, ArtKind::Raster, back, "back raster");
    // Layer 1 is locked, hidden and current, and all three are checked after opening.
    d.setLayerLocked(1, true);
    d.setLayerHidden(1, true);
    d.setCurrentLayer(1);

    const std::size_t swatches = d.newSwatchGroup("Kyn Gradients");
    d.appendSwatch(swatches, Color::fromGradient(ref), "Glow swatch");
    // This swatch has no name and must read back as nullopt.
    d.appendSwatch(swatches, Color::rgb(0.0, 0.25, 1.0));
    d.newSwatchGroup("Empty");

    host::PathStyle current;
    current.stroke.painted = true;
    current.stroke.width = 0.75;
    // A current style other than a new document's, so it is written to the file.
    d.setCurrentStyle(current);
    // A later test finds this zoom of 2.5 as the text "zoom":2.5 in a saved file.
    d.view().setZoom(2.5);
    d.view().setCenter({-10.0, 33.25});
    d.view().setWindowSize(1024.0, 768.0);
    return doc;
}

class DocumentFileTest : public ::testing::Test {
protected:
    kyn::test::TempFolder folder;
    std::string error;

    std::string savedText(const Document& doc, const std::string& name = "doc.json") {
        // EXPECT rather than ASSERT: a failed save is reported with its error, and the file is
        // read anyway.
        EXPECT_TRUE(host::saveDocument(doc, folder / name, error)) << error;
        return kyn::test::readFile(folder / name);
    }
};

TEST_F(DocumentFileTest, SaveOpenSaveGivesTheSameBytes) {
    const std::string first = savedText(*fixture(), "first.json");
    ASSERT_FALSE(first.empty());
    // Two fixtures built separately must save to the same bytes.
    EXPECT_EQ(first, savedText(*fixture(), "again.json")) << "saving is not deterministic";

    const auto opened = host::openDocument(folder / "first.json", error);
    ASSERT_TRUE(opened) << error;
    EXPECT_FALSE(opened->modified());
    // Opening leaves the document unmodified, and saving what was opened gives the first file's
    // bytes back.
    EXPECT_EQ(first, savedText(*opened, "second.json"));
}

// The fixture saved now, and as the first format (every member written, points as objects)
// wrote it.
TEST_F(DocumentFileTest, OpenedDocumentHoldsWhatWasSaved) {
    savedText(*fixture());
    // The same checks run on the fixture saved now and on the first-format file, so both formats
    // must yield these values.
    for (const std::string& file : {folder / "doc.json", documentsFolder() + "/fixture-v1.json"}) {
        SCOPED_TRACE(file);
        const auto doc = host::openDocument(file, error);
        ASSERT_TRUE(doc) << error;
        const Document& d = *doc;

        ASSERT_EQ(d.layerCount(), 2u);
        EXPECT_EQ(d.layer(0)->name, "Front & <top>");
        EXPECT_TRUE(d.layer(1)->locked);
        EXPECT_TRUE(d.layer(1)->hidden);
        EXPECT_EQ(d.currentLayer(), 1u);

        // Integers stay integers and reals stay reals, however they print.
        const host::Dictionary dict = d.dictionary();
        EXPECT_EQ(dict.getInteger("big"), std::numeric_limits<std::int64_t>::max());
        const host::Dictionary inner = *dict.getDictionary("inner");
        EXPECT_EQ(inner.typeOf("whole real"), host::ValueType::Real);
        EXPECT_EQ(inner.typeOf("one"), host::ValueType::Integer);
        // Beyond the spot checks, the whole document dictionary must equal a fresh fixture's.
        EXPECT_EQ(dict, fixture()->dictionary());

        const ArtHandle curve = d.artNamed("curve");
        // Points are compared exactly against a new fixture, so -0.0, 1e-300 and 1e20 must survive
        // the trip.
        EXPECT_EQ(d.segPoints(curve), fixture()->segPoints(fixture()->artNamed("curve")));
        EXPECT_EQ(d.segPointSelection(curve, 0), 0);
        EXPECT_EQ(d.segPointSelection(curve, 1), 7);
        EXPECT_EQ(d.segPointSelection(curve, 2), 3);
        EXPECT_EQ(d.tag(curve, "alpha"), "first");

        // The fill names the gradient "Glow" by its new id.
        const host::Color fill = d.style(curve)->fill.color;
        ASSERT_EQ(fill.kind, host::ColorKind::Gradient);
        // Deleting "Doomed" left a gap in the gradient ids. The fill's gradient id must resolve to
        // "Glow" in the opened document, whatever number it now has.
        EXPECT_EQ(d.gradient(fill.gradient.gradient)->name, "Glow");
        EXPECT_EQ(d.gradient(fill.gradient.gradient)->type, host::GradientType::Radial);
        EXPECT_EQ(fill.gradient.matrix, (host::Affine{1.0, 0.25, 0.0, 2.0, 3.0, 4.0}));

        const ArtHandle plugin = d.artNamed("plugin group");
        EXPECT_EQ(d.name(d.firstChild(d.pluginGroupEditArt(plugin))), "source");
        EXPECT_EQ(d.kind(d.firstChild(d.pluginGroupResultArt(plugin))), ArtKind::Raster);
        EXPECT_TRUE(d.selected(d.artNamed("empty selected")));
        // The path set selected must read back as fully selected, and the hidden path as not
        // selected.
        EXPECT_TRUE(d.fullySelected(d.artNamed("all selected")));
        EXPECT_FALSE(d.selected(d.artNamed("hidden")));
        // The second swatch of group 0 was appended without a name.
        EXPECT_EQ(d.swatchGroup(0)->swatches[1].name, std::nullopt);
        EXPECT_EQ(d.view().zoom(), 2.5);
    }
}

TEST_F(DocumentFileTest, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(kyn::test::writeFile(folder / "doc.json", "old"));
    const std::string text = savedText(Document());
    EXPECT_NE(text, "old");
    // After a successful save, no "doc.json.tmp" may remain beside the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "doc.json.tmp"));

    // The folder "missing" does not exist, so the save fails and the error contains the path and
    // "cannot be written".
    EXPECT_FALSE(host::saveDocument(Document(), folder / "missing/doc.json", error));
    EXPECT_NE(error.find("missing/doc.json: cannot be written"), std::string::npos) << error;
}

TEST_F(DocumentFileTest, SavingOverAFileKeepsItsLinkAndModeAndRefusesAReadOnlyOne) {
    namespace fs = std::filesystem;
    fs::create_directory(folder / "real");
    ASSERT_TRUE(kyn::test::writeFile(folder / "real/doc.json", "old"));
    fs::permissions(folder / "real/doc.json", fs::perms::owner_read | fs::perms::owner_write);
    // doc.json is a relative link to real/doc.json, whose mode is owner read and write.
    fs::create_symlink("real/doc.json", folder / "doc.json");
    const std::string text = savedText(Document());
    // The save writes through the link: the link stays a link, and the target gets the new text
    // while keeping its mode.
    EXPECT_TRUE(fs::is_symlink(folder / "doc.json"));
    EXPECT_EQ(kyn::test::readFile(folder / "real/doc.json"), text);
    EXPECT_EQ(fs::status(folder / "real/doc.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(folder / "real/doc.json", fs::perms::owner_read);
    // Once the target is read-only, the save is refused with this exact message and the target
    // keeps the earlier text.
    EXPECT_FALSE(host::saveDocument(Document(), folder / "doc.json", error));
    EXPECT_EQ(error, folder / "doc.json" + ": cannot be written (it is read-only)");
    EXPECT_EQ(kyn::test::readFile(folder / "real/doc.json"), text);
}

TEST_F(DocumentFileTest, UnwritableNumbersFailTheSaveAndKeepTheOldFile) {
    ASSERT_TRUE(kyn::test::writeFile(folder / "doc.json", "old"));
    Document doc;
    // An empty container handle puts the art in layer 0, as the error path layers[0].art[0] shows.
    const ArtHandle p = doc.newArt(ArtKind::Path, PaintOrder::AboveAll, {});
    // The document refuses coordinates that are not finite; a stroke width is no coordinate.
    host::PathStyle style;
    style.stroke.width = std::numeric_limits<double>::quiet_NaN();
    // setStyle accepts the NaN width, so the check must happen in the save.
    ASSERT_TRUE(doc.setStyle(p, style));

    EXPECT_FALSE(host::saveDocument(doc, folder / "doc.json", error));
    EXPECT_NE(error.find("layers[0].art[0].style.stroke.width: expected a finite number"),
              std::string::npos)
        << error;
    // The failed save leaves the earlier contents in place.
    EXPECT_EQ(kyn::test::readFile(folder / "doc.json"), "old");
}

TEST_F(DocumentFileTest, ValuesTooDeepToOpenAreNotSaved) {
    // Art itself nests no deeper than the file holds; a dictionary can.
    Document doc;
    const ArtHandle art = doc.newArt(ArtKind::Group, PaintOrder::AboveAll, {});
    host::Dictionary nested;
    // Each pass wraps the previous dictionary under the key "d", giving 300 levels. In the file
    // each level is an array of entries plus an entry object, so the JSON nests past the 512
    // levels that opening accepts, and saving refuses it.
    for (int i = 0; i < 300; ++i) {
        host::Dictionary outer;
        outer.setDictionary("d", std::move(nested));
        nested = std::move(outer);
    }
    doc.setArtDictionary(art, nested);
    EXPECT_FALSE(host::saveDocument(doc, folder / "deep.json", error));
    EXPECT_NE(error.find(".value[0]: expected at most 512 levels of nesting, got deeper"),
              std::string::npos)
        << error;
    // No file is left at the path.
    EXPECT_FALSE(std::filesystem::exists(folder / "deep.json"));
}

TEST_F(DocumentFileTest, ArtDeeperThanTheDocumentHoldsIsRefusedOnOpen) {
    // 201 groups, one more than the host allows, written by hand.
    std::string art = "[]";
    // The loop runs kMaxArtDepth + 1 times and wraps the list each time, building from the
    // innermost group outward.
    for (std::size_t i = 0; i <= Document::kMaxArtDepth; ++i) {
        art = "[{\"kind\":\"group\",\"name\":\"\",\"hidden\":false,\"locked\":false,"
              "\"clipping\":false,\"centerPointVisible\":true,\"dictionary\":[],\"tags\":{},"
              "\"selected\":false,\"children\":" +
              art + "}]";
    }
    // A saved empty document leaves its layer's empty art list out; give the layer this one.
    std::string text = savedText(Document());
    const std::string layer = "{\"name\":\"Layer 1\"";
    // The saved empty document is compact, so the layer's object starts with exactly this text,
    // and the art member goes right after its name.
    const std::size_t at = text.find(layer);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + layer.size(), ",\"art\":" + art);
    ASSERT_TRUE(kyn::test::writeFile(folder / "deep.json", text));
    // One group too many is enough for open to return nothing.
    EXPECT_EQ(host::openDocument(folder / "deep.json", error), nullptr);
    EXPECT_NE(error.find(": expected art at most 200 levels below its layer, got an object"),
              std::string::npos)
        << error;
}

TEST_F(DocumentFileTest, MalformedFilesAreRefusedNamingThePlace) {
    // One valid save is the base text for every case, and each edit changes only the member it
    // names.
    const std::string valid = savedText(*fixture());
    const Json json = Json::parse(valid);
    // The path named "curve", the first art of layer 0, as the error messages name it.
    const std::string curve = "layers[0].art[0]";
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Worked examples. In {"version": NaN} the N is byte 13. After the deletion the only gradients
    // are at indices 0 and 1, so index 2 is out of range. Point 2 has both handles on its anchor
    // and is written as three numbers, so [2][2] is its flags. Point 1 has seven numbers, so
    // [1][6] is its flags, which must lie from 0 to 15.
    const std::vector<Case> cases = {
        {"not JSON", "hello", "byte 1: expected well-formed JSON, got syntax error"},
        {"empty", "", ": byte 1: expected well-formed JSON, got syntax error"},
        {"NaN literal", "{\"version\": NaN}", "byte 13: expected well-formed JSON"},
        {"truncated early", valid.substr(0, valid.size() / 4), "expected well-formed JSON"},
        {"truncated midway", valid.substr(0, valid.size() / 2), "expected well-formed JSON"},
        {"truncated at the end", valid.substr(0, valid.size() - 3), "expected well-formed JSON"},
        {"absurd nesting", std::string(100000, '['), "byte 512: expected at most 512 levels"},
        {"top level array", "[]", "document: expected an object, got an array"},
        {"other format", edited(json, "/format", "drawing"),
         "format: expected \"kynetra document\""},
        {"newer version", edited(json, "/version", 4),
         "version: expected a version from 1 to 3, got number 4"},
        {"layers an object", edited(json, "/layers", Json::object()),
         "layers: expected an array, got an object"},
        {"no layers", edited(json, "/layers", Json::array()),
         "layers: expected at least one layer, got an array"},
        {"unknown kind", edited(json, "/layers/0/art/1/kind", "blob"),
         "layers[0].art[1].kind: expected group, path, compoundPath, raster or pluginGroup, "
         "got string \"blob\""},
        {"string coordinate", edited(json, "/layers/0/art/0/points/2/0", "12"),
         curve + ".points[2][0]: expected a number, got string \"12\""},
        {"null handle", edited(json, "/layers/0/art/0/points/3/3", nullptr),
         curve + ".points[3][3]: expected a number, got null"},
        {"point of four numbers",
         edited(json, "/layers/0/art/0/points/2", Json::array({1, 2, 3, 4})),
         curve + ".points[2]: expected an array of 2, 3, 6 or 7 numbers, got an array"},
        {"point as object", edited(json, "/layers/0/art/0/points/2", Json::object()),
         curve + ".points[2]: expected an array of 2, 3, 6 or 7 numbers, got an object"},
        {"flags past 15", edited(json, "/layers/0/art/0/points/1/6", 16),
         curve + ".points[1][6]: expected point flags from 0 to 15"},
        {"fractional flags", edited(json, "/layers/0/art/0/points/2/2", 1.5),
         curve + ".points[2][2]: expected point flags from 0 to 15"},
        {"missing kind", without(json, "/layers/0/art/1", "kind"),
         "layers[0].art[1].kind: expected a string, got nothing"},
        {"name not a string", edited(json, "/layers/0/art/1/name", 7),
         "layers[0].art[1].name: expected a string, got number 7"},
        {"closed not a flag", edited(json, "/layers/0/art/0/closed", "yes"),
         curve + ".closed: expected true or false, got string \"yes\""},
        {"fractional winding", edited(json, "/layers/0/art/0/winding", 1.5),
         curve + ".winding: expected a 64-bit integer, got number 1.5"},
        {"gradient index out of range",
         edited(json, "/layers/0/art/0/style/fill/color/gradient", 2),
         curve + ".style.fill.color.gradient: expected an index below 2, got number 2"},
        {"stop past the ramp", edited(json, "/gradients/0/stops/1/rampPosition", 120),
         "gradients[0].stops[1].rampPosition: expected a number from 0 to 100, got number 120"},
        {"one stop",
         edited(json, "/gradients/1/stops", Json::array({json["gradients"][1]["stops"][0]})),
         "gradients[1].stops: expected at least two stops, got an array"},
        {"duplicate gradient name", edited(json, "/gradients/1/name", "Ramp"),
         "gradients[1].name: expected a name no other gradient has, got string \"Ramp\""},
        {"integer too big",
         edited(json, "/dictionary/1/value", std::numeric_limits<std::uint64_t>::max()),
         "dictionary[1].value: expected a 64-bit integer, got number 18446744073709551615"},
        {"untyped value", edited(json, "/dictionary/0/type", "date"),
         "dictionary[0].type: expected bool, integer, real, string, array or dictionary"},
        {"duplicate key", edited(json, "/dictionary/1/key", "flag"),
         "dictionary[1].key: expected a key not used before in this dictionary"},
        {"tag not a string", edited(json, "/layers/0/art/0/tags/alpha", 3),
         curve + ".tags.alpha: expected a string, got number 3"},
        {"zero zoom", edited(json, "/view/zoom", 0),
         "view.zoom: expected a positive number, got number 0"},
        {"current layer out of range", edited(json, "/currentLayer", 5),
         "currentLayer: expected an index below 2, got number 5"},
        {"plug-in group result not an object", edited(json, "/layers/0/art/3/result", 3),
         "layers[0].art[3].result: expected an object, got number 3"},
        {"style not an object", edited(json, "/layers/0/art/2/style", Json::array()),
         "layers[0].art[2].style: expected an object, got an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "bad.json";
        ASSERT_TRUE(kyn::test::writeFile(path, c.text));
        error.clear();
        EXPECT_EQ(host::openDocument(path, error), nullptr);
        // rfind from position 0 can only match at the start, so this checks that the error begins
        // with the path and a colon.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Opening a bad file must leave its bytes unchanged.
        EXPECT_EQ(kyn::test::readFile(path), c.text);
    }
}

TEST_F(DocumentFileTest, NumbersBeyondDoubleAreRefused) {
    std::string text = savedText(*fixture());
    const std::string target = "\"zoom\":2.5";
    // 1e999 is past the largest double, so the JSON parser itself refuses the file and reports the
    // overflow.
    text.replace(text.find(target), target.size(), "\"zoom\":1e999");
    ASSERT_TRUE(kyn::test::writeFile(folder / "bad.json", text));
    EXPECT_EQ(host::openDocument(folder / "bad.json", error), nullptr);
    EXPECT_NE(error.find("expected well-formed JSON, got number overflow parsing '1e999'"),
              std::string::npos)
        << error;
}

TEST_F(DocumentFileTest, MissingFileIsRefused) {
    EXPECT_EQ(host::openDocument(folder / "none.json", error), nullptr);
    EXPECT_EQ(error, folder / "none.json" + ": cannot be read (no such file)");
}

TEST_F(DocumentFileTest, MembersAtTheirDefaultsAreLeftOut) {
    // A new document saves as one compact line with a trailing newline, holding only the format,
    // the version and one named layer.
    EXPECT_EQ(
        savedText(Document()),
        "{\"format\":\"kynetra document\",\"version\":3,\"layers\":[{\"name\":\"Layer 1\"}]}\n");

    // A point is its anchor, then both handles when either is off it, then its flags when any:
    // the selection code plus 8 for a smooth point.
    struct Case {
        SegPoint point;
        std::uint8_t selection;
        const char* written;
    };
    // Worked: a selection of 3 on a point whose fourth member is false writes 3 + 8 = 11, and 7
    // with false writes 15. Once either handle leaves the anchor, all six coordinates are written.
    const std::vector<Case> cases = {
        {{{1.5, -2.0}, {1.5, -2.0}, {1.5, -2.0}, true}, 0, "[1.5,-2.0]"},
        {{{1.5, -2.0}, {1.5, -2.0}, {1.5, -2.0}, true}, 7, "[1.5,-2.0,7]"},
        {{{1.5, -2.0}, {1.5, -2.0}, {1.5, -2.0}, false}, 3, "[1.5,-2.0,11]"},
        {{{0.0, 0.0}, {0.0, 0.0}, {4.0, 0.1}, true}, 0, "[0.0,0.0,0.0,0.0,4.0,0.1]"},
        {{{0.0, 0.0}, {-1.0, 0.0}, {0.0, 0.0}, false}, 7, "[0.0,0.0,-1.0,0.0,0.0,0.0,15]"},
        // -0 is not the anchor's 0: the handle keeps its sign.
        {{{0.0, 0.0}, {-0.0, 0.0}, {0.0, 0.0}, true}, 0, "[0.0,0.0,-0.0,0.0,0.0,0.0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        Document doc;
        const ArtHandle p = doc.newArt(ArtKind::Path, PaintOrder::AboveAll, {});
        doc.setSegPoints(p, 0, std::vector<SegPoint>{c.point});
        doc.setSegPointSelection(p, 0, c.selection);
        const std::string text = savedText(doc);
        EXPECT_NE(text.find(std::string("\"points\":[") + c.written + "]"), std::string::npos)
            << text;
        const auto opened = host::openDocument(folder / "doc.json", error);
        ASSERT_TRUE(opened) << error;
        const ArtHandle q = opened->firstChild(opened->layer(0)->group);
        ASSERT_EQ(opened->segPointCount(q), 1u);
        const SegPoint read = opened->segPoints(q)[0];
        EXPECT_EQ(read, c.point);
        // == treats -0.0 and 0.0 as equal, so the handle's sign is compared separately with
        // signbit.
        EXPECT_EQ(std::signbit(read.in.x), std::signbit(c.point.in.x));
        EXPECT_EQ(opened->segPointSelection(q, 0), c.selection);
    }
}

TEST_F(DocumentFileTest, MembersLeftOutReadAsTheirDefaults) {
    // The layer name, most art members, the plug-in group's inner groups and the gradient
    // reference are all left out. The text is in the same compact form a save writes.
    const std::string text =
        R"({"format":"kynetra document","version":3,"layers":[{"art":[)"
        R"({"kind":"path","name":"p","points":[[1.0,2.0],[3.0,4.0]],)"
        R"("style":{"fill":{"painted":true,"color":{"kind":"gradient"}}}},)"
        R"({"kind":"pluginGroup"},{"kind":"group","children":[{"kind":"raster"}]}]}]})";
    ASSERT_TRUE(kyn::test::writeFile(folder / "small.json", text));
    const auto doc = host::openDocument(folder / "small.json", error);
    ASSERT_TRUE(doc) << error;
    const Document& d = *doc;
    const ArtHandle p = d.artNamed("p");
    EXPECT_EQ(d.layer(0)->name, "");
    EXPECT_TRUE(d.centerPointVisible(p));
    EXPECT_FALSE(d.closed(p));
    EXPECT_EQ(d.segPoints(p)[1], (SegPoint{{3.0, 4.0}, {3.0, 4.0}, {3.0, 4.0}, true}));
    const host::PathStyle style = *d.style(p);
    EXPECT_EQ(style.stroke, host::StrokeStyle{});
    EXPECT_EQ(style.fill.color.gradient, host::GradientRef{});
    // nextSibling(p) is the pluginGroup art, which gets its edit and result groups even though the
    // file lists none.
    EXPECT_EQ(d.childCount(d.nextSibling(p)), 2u) << "a plug-in group has its two groups";
    EXPECT_EQ(d.view().zoom(), 1.0);
    EXPECT_EQ(d.currentLayer(), 0u);
    EXPECT_EQ(d.currentStyle(), host::newDocumentStyle()) << "a file without one gets the default";
    // Written again, the file says the same in the same words.
    EXPECT_EQ(savedText(d), text + "\n");
}

// The current style is left out only when it is a new document's; any other, the one that
// paints nothing included, comes back as it was.
TEST_F(DocumentFileTest, CurrentStyleIsKeptUnlessItIsANewDocuments) {
    // red differs from a new document's style only in its fill colour.
    host::PathStyle red = host::newDocumentStyle();
    red.fill.color = Color::rgb(1.0, 0.0, 0.0);
    struct Row {
        const char* name;
        host::PathStyle style;
        const char* written;
    };
    // The default leaves nothing after the layers.
    const Row rows[] = {
        {"a new document's", host::newDocumentStyle(), "[{\"name\":\"Layer 1\"}]}\n"},
        {"no paint", host::PathStyle{}, "\"currentStyle\":{}"},
        {"red fill", red, "\"currentStyle\":{\"fill\""}};
    // The default style leaves the text ending right after the layer list, PathStyle{} writes an
    // empty object, and red writes a fill member. Each must read back equal to what was set.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Document doc;
        doc.setCurrentStyle(row.style);
        const std::string text = savedText(doc);
        EXPECT_NE(text.find(row.written), text.npos) << text;
        const auto opened = host::openDocument(folder / "doc.json", error);
        ASSERT_TRUE(opened) << error;
        EXPECT_EQ(opened->currentStyle(), row.style);
    }
}

// Version 2 files, made as tests/data/documents/README.md says, were written while a new
// document's current style painted nothing, and leave it out. Opened with the plug-in running,
// they keep that style, so the Lighting panel, which rebuilds the ramp of the current fill when
// the document comes to the front, leaves their ramps and the art painted with them alone;
// saved again, they hold what they held, with the current style written.
TEST_F(DocumentFileTest, SecondFormatFilesKeepTheirPaintWithThePluginRunning) {
    for (const std::string name : {"gradient-v2.json", "shaded-v2.json"}) {
        SCOPED_TRACE(name);
        // The script opens each file from the documents folder and saves it under the same name
        // into folder/out.
        std::istringstream script("open " + name + "\nsave " + name + "\n");
        std::ostringstream err;
        ASSERT_EQ(runAsKynetra(script, "test.kyn", documentsFolder(), folder / "out",
                               folder / ("data-" + name), err),
                  0)
            << err.str();

        Json original = Json::parse(kyn::test::readFile(documentsFolder() + "/" + name));
        Json saved = Json::parse(kyn::test::readFile(folder / ("out/" + name)));
        // The save is at the current version and adds an empty currentStyle.
        EXPECT_EQ(saved["version"], host::kDocumentFormatVersion);
        EXPECT_EQ(saved["currentStyle"], Json::object()) << "the style that paints nothing";
        original.erase("version");
        saved.erase("version");
        saved.erase("currentStyle");
        // With version removed from both and currentStyle removed from the save, the JSON patch
        // between them must be empty, meaning nothing else changed.
        EXPECT_EQ(Json::diff(original, saved), Json::array()) << "what saving again changed";
    }
}

// Files of the first format keep every check they had: every member present, points as
// objects.
TEST_F(DocumentFileTest, FirstFormatFilesKeepTheirChecks) {
    // The first-format file keeps every member and writes points as objects, so members that later
    // formats may leave out are still required in it.
    const Json json = Json::parse(kyn::test::readFile(documentsFolder() + "/fixture-v1.json"));
    const std::string curve = "layers[0].art[0]";
    // In this format a point object holds its anchor as "p" and a "selection" from 0 to 7, and an
    // array point is refused.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {without(json, "/layers/0/art/1", "name"),
         "layers[0].art[1].name: expected a string, got nothing"},
        {without(json, "/layers/0/art/1", "tags"),
         "layers[0].art[1].tags: expected an object, got nothing"},
        {without(json, "/view", "zoom"), "view.zoom: expected a number, got nothing"},
        {edited(json, "/layers/0/art/0/points/2/p/0", "12"),
         curve + ".points[2].p[0]: expected a number, got string \"12\""},
        {edited(json, "/layers/0/art/0/points/1/selection", 8),
         curve + ".points[1].selection: expected a selection code from 0 to 7, got number 8"},
        {edited(json, "/layers/0/art/0/points/1", Json::array({1.0, 2.0})),
         curve + ".points[1]: expected an object, got an array"},
        {without(json, "/layers/0/art/0/style/fill/color", "gradient"),
         curve + ".style.fill.color.gradient: expected a gradient index or null, got nothing"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        ASSERT_TRUE(kyn::test::writeFile(folder / "old.json", text));
        EXPECT_EQ(host::openDocument(folder / "old.json", error), nullptr);
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

// Open then save gives the same document: for files of this format the same bytes, for files
// of earlier formats a file that in turn opens and saves to the same bytes.
TEST_F(DocumentFileTest, OpenThenSaveKeepsEveryDocument) {
    std::vector<std::string> files = {
        documentsFolder() + "/fixture-v1.json", documentsFolder() + "/drawing-v1.json",
        documentsFolder() + "/zones-v1.json",   documentsFolder() + "/gradient-v2.json",
        documentsFolder() + "/shaded-v2.json",
    };
    // The current fixture and an empty document, saved now, join the list.
    savedText(*fixture(), "fixture.json");
    savedText(Document(), "empty.json");
    files.push_back(folder / "fixture.json");
    files.push_back(folder / "empty.json");

    // Every document the examples save, each run from a fresh data folder.
    const std::filesystem::path examplesFolder = KYN_SOURCE_DIR "/examples";
    const std::filesystem::path savedFolder = folder / "examples";
    // Each .kyn example runs with its own data folder, named after its stem, and all of them save
    // into the same examples folder.
    for (const auto& script : std::filesystem::directory_iterator(examplesFolder)) {
        if (script.path().extension() != ".kyn") {
            continue;
        }
        std::ifstream in(script.path());
        std::ostringstream err;
        ASSERT_EQ(runAsKynetra(in, script.path().string(), examplesFolder, savedFolder,
                               folder / ("data-" + script.path().stem().string()), err),
                  0)
            << err.str();
    }
    std::size_t examples = 0;
    for (const auto& saved : std::filesystem::directory_iterator(savedFolder)) {
        if (saved.path().extension() == ".json") {
            files.push_back(saved.path().string());
            ++examples;
        }
    }
    // At least two documents must come from the examples, so an empty output folder cannot pass
    // unnoticed.
    EXPECT_GE(examples, 2u) << "the examples save documents";

    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string original = kyn::test::readFile(file);
        const auto opened = host::openDocument(file, error);
        ASSERT_TRUE(opened) << error;
        const std::string once = savedText(*opened, "once.json");
        const auto reopened = host::openDocument(folder / "once.json", error);
        ASSERT_TRUE(reopened) << error;
        // Earlier formats need not keep their bytes, but their first save must be a fixed point:
        // reopening it and saving again gives the same bytes.
        EXPECT_EQ(savedText(*reopened, "twice.json"), once);
        if (Json::parse(original)["version"] == host::kDocumentFormatVersion) {
            // A file already at the current version must save to its own bytes.
            EXPECT_EQ(once, original);
        }
    }
}

} // namespace
