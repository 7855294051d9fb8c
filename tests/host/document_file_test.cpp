#include "tests/support/temp_folder.h"

#include "host/document.h"
#include "host/document_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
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

std::vector<SegPoint> polyline(std::initializer_list<Vec2> anchors) {
    std::vector<SegPoint> out;
    for (Vec2 a : anchors) {
        out.push_back(SegPoint{a, a, a, true});
    }
    return out;
}

ArtHandle add(Document& doc, ArtKind kind, ArtHandle container, const char* name) {
    const ArtHandle h = doc.newArt(kind, PaintOrder::InsideOnBottom, container);
    doc.setName(h, name);
    return h;
}

// A document holding every kind of content the file keeps. Layer 0's first art is the path
// "curve" with four points, which the malformed-file cases below edit.
std::unique_ptr<Document> fixture() {
    auto doc = std::make_unique<Document>();
    Document& d = *doc;
    d.setLayerName(0, "Front & <top>");
    d.insertLayer(1, "Back");

    // Gradient ids 1 and 3 survive a deletion, so references must be remapped on open.
    const host::GradientId ramp = d.newGradient("Ramp");
    d.deleteGradient(d.newGradient("Doomed"));
    const host::GradientId glow = d.newGradient("Glow");
    d.setGradientType(glow, host::GradientType::Radial);
    d.insertGradientStop(ramp, 1, host::GradientStop{40.0, 50.0, Color::rgb(1.0, 0.5, 0.0), 1.0});
    d.setGradientStop(ramp, 1, host::GradientStop{40.0, 30.0, Color::rgb(1.0, 0.5, 0.0), 0.25});
    d.setGradientStop(glow, 0, host::GradientStop{0.0, 70.0, Color::cmyk(0.1, 0.2, 0.3, 0.4), 1.0});

    host::GradientRef ref;
    ref.gradient = glow;
    ref.origin = {50.0, 60.0};
    ref.angle = -90.0;
    ref.length = 40.0;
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
    d.setSegPoints(curve, 0,
                   std::vector<SegPoint>{{{0.0, 0.0}, {0.0, 0.0}, {10.0, -5.0}, false},
                                         {{20.0, 0.0}, {15.0, -5.0}, {25.0, 5.0}, false},
                                         {{20.0, 20.0}, {20.0, 20.0}, {20.0, 20.0}, true},
                                         {{-0.0, 1e-300}, {0.1, 0.2}, {1e20, -3.0}, true}});
    d.setClosed(curve, true);
    d.setWinding(curve, 1);
    d.setStyle(curve, style);
    d.setSegPointSelection(curve, 1, 7);
    d.setSegPointSelection(curve, 2, 3);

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
    add(d, ArtKind::Group, group, "empty selected");
    d.setSelected(d.artNamed("empty selected"), true);

    const ArtHandle compound = add(d, ArtKind::CompoundPath, front, "compound");
    d.setStyle(compound, host::PathStyle{{true, Color::gray(0.25)}, {}});
    for (double r : {30.0, 10.0}) {
        const ArtHandle ring = add(d, ArtKind::Path, compound, "ring");
        d.setSegPoints(ring, 0, polyline({{100 - r, 100 - r}, {100 + r, 100 - r}, {100, 100 + r}}));
        d.setClosed(ring, true);
    }

    const ArtHandle plugin = add(d, ArtKind::PluginGroup, front, "plugin group");
    d.setName(d.pluginGroupEditArt(plugin), "edit");
    add(d, ArtKind::Path, d.pluginGroupEditArt(plugin), "source");
    d.setName(d.pluginGroupResultArt(plugin), "result");
    add(d, ArtKind::Raster, d.pluginGroupResultArt(plugin), "picture");

    host::Dictionary inner;
    inner.setReal("whole real", 1.0);
    inner.setInteger("one", 1);
    host::DictArray list;
    list.appendInteger(std::numeric_limits<std::int64_t>::min());
    list.appendReal(-0.0);
    list.appendString("\xce\xbb \"x\"");
    list.appendDictionary(inner);
    host::Dictionary dict;
    dict.setBool("flag", true);
    dict.setInteger("big", std::numeric_limits<std::int64_t>::max());
    dict.setReal("real", 0.1);
    dict.setString("text", "line\nbreak");
    dict.setArray("list", list);
    dict.setDictionary("inner", inner);
    d.setArtDictionary(curve, dict);
    d.setArtDictionary(front, inner);
    d.setDictionary(dict);
    d.setTag(curve, "zeta", "last");
    d.setTag(curve, "alpha", "first");
    d.setTag(front, "layer tag", "1");

    const ArtHandle back = d.layer(1)->group;
    add(d, ArtKind::Raster, back, "back raster");
    d.setLayerLocked(1, true);
    d.setLayerHidden(1, true);
    d.setCurrentLayer(1);

    const std::size_t swatches = d.newSwatchGroup("Kyn Gradients");
    d.appendSwatch(swatches, Color::fromGradient(ref), "Glow swatch");
    d.appendSwatch(swatches, Color::rgb(0.0, 0.25, 1.0));
    d.newSwatchGroup("Empty");

    host::PathStyle current;
    current.stroke.painted = true;
    current.stroke.width = 0.75;
    d.setCurrentStyle(current);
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
        EXPECT_TRUE(host::saveDocument(doc, folder / name, error)) << error;
        return kyn::test::readFile(folder / name);
    }
};

TEST_F(DocumentFileTest, SaveOpenSaveGivesTheSameBytes) {
    const std::string first = savedText(*fixture(), "first.json");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, savedText(*fixture(), "again.json")) << "saving is not deterministic";

    const auto opened = host::openDocument(folder / "first.json", error);
    ASSERT_TRUE(opened) << error;
    EXPECT_FALSE(opened->modified());
    EXPECT_EQ(first, savedText(*opened, "second.json"));
}

TEST_F(DocumentFileTest, OpenedDocumentHoldsWhatWasSaved) {
    savedText(*fixture());
    const auto doc = host::openDocument(folder / "doc.json", error);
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
    EXPECT_EQ(dict, fixture()->dictionary());

    const ArtHandle curve = d.artNamed("curve");
    EXPECT_EQ(d.segPoints(curve), fixture()->segPoints(fixture()->artNamed("curve")));
    EXPECT_EQ(d.segPointSelection(curve, 0), 0);
    EXPECT_EQ(d.segPointSelection(curve, 1), 7);
    EXPECT_EQ(d.segPointSelection(curve, 2), 3);
    EXPECT_EQ(d.tag(curve, "alpha"), "first");

    // The fill names the gradient "Glow" by its new id.
    const host::Color fill = d.style(curve)->fill.color;
    ASSERT_EQ(fill.kind, host::ColorKind::Gradient);
    EXPECT_EQ(d.gradient(fill.gradient.gradient)->name, "Glow");
    EXPECT_EQ(d.gradient(fill.gradient.gradient)->type, host::GradientType::Radial);
    EXPECT_EQ(fill.gradient.matrix, (host::Affine{1.0, 0.25, 0.0, 2.0, 3.0, 4.0}));

    const ArtHandle plugin = d.artNamed("plugin group");
    EXPECT_EQ(d.name(d.firstChild(d.pluginGroupEditArt(plugin))), "source");
    EXPECT_EQ(d.kind(d.firstChild(d.pluginGroupResultArt(plugin))), ArtKind::Raster);
    EXPECT_TRUE(d.selected(d.artNamed("empty selected")));
    EXPECT_TRUE(d.fullySelected(d.artNamed("all selected")));
    EXPECT_FALSE(d.selected(d.artNamed("hidden")));
    EXPECT_EQ(d.swatchGroup(0)->swatches[1].name, std::nullopt);
    EXPECT_EQ(d.view().zoom(), 2.5);
}

TEST_F(DocumentFileTest, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(kyn::test::writeFile(folder / "doc.json", "old"));
    const std::string text = savedText(Document());
    EXPECT_NE(text, "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "doc.json.tmp"));

    EXPECT_FALSE(host::saveDocument(Document(), folder / "missing/doc.json", error));
    EXPECT_NE(error.find("missing/doc.json: cannot be written"), std::string::npos) << error;
}

TEST_F(DocumentFileTest, UnwritableNumbersFailTheSaveAndKeepTheOldFile) {
    ASSERT_TRUE(kyn::test::writeFile(folder / "doc.json", "old"));
    Document doc;
    const ArtHandle p = doc.newArt(ArtKind::Path, PaintOrder::AboveAll, {});
    // The document refuses coordinates that are not finite; a stroke width is no coordinate.
    host::PathStyle style;
    style.stroke.width = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(doc.setStyle(p, style));

    EXPECT_FALSE(host::saveDocument(doc, folder / "doc.json", error));
    EXPECT_NE(error.find("expected a finite number"), std::string::npos) << error;
    EXPECT_EQ(kyn::test::readFile(folder / "doc.json"), "old");
}

TEST_F(DocumentFileTest, ArtTooDeepToOpenIsNotSaved) {
    Document doc;
    ArtHandle container = doc.layer(0)->group;
    for (int i = 0; i < 300; ++i) {
        container = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, container);
    }
    EXPECT_FALSE(host::saveDocument(doc, folder / "deep.json", error));
    EXPECT_NE(error.find(".children[0]: expected at most 512 levels of nesting, got deeper"),
              std::string::npos)
        << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "deep.json"));
}

TEST_F(DocumentFileTest, MalformedFilesAreRefusedNamingThePlace) {
    const std::string valid = savedText(*fixture());
    const Json json = Json::parse(valid);
    const auto edited = [&](const char* pointer, Json value) {
        Json copy = json;
        copy[Json::json_pointer(pointer)] = std::move(value);
        return copy.dump(1);
    };
    const auto without = [&](const char* parent, const char* key) {
        Json copy = json;
        copy[Json::json_pointer(parent)].erase(key);
        return copy.dump(1);
    };
    const std::string curve = "layers[0].art[0]";
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"not JSON", "hello", "byte 1: expected well-formed JSON, got syntax error"},
        {"empty", "", ": byte 1: expected well-formed JSON, got syntax error"},
        {"NaN literal", "{\"version\": NaN}", "byte 13: expected well-formed JSON"},
        {"truncated early", valid.substr(0, valid.size() / 4), "expected well-formed JSON"},
        {"truncated midway", valid.substr(0, valid.size() / 2), "expected well-formed JSON"},
        {"truncated at the end", valid.substr(0, valid.size() - 3), "expected well-formed JSON"},
        {"absurd nesting", std::string(100000, '['), "byte 512: expected at most 512 levels"},
        {"top level array", "[]", "document: expected an object, got an array"},
        {"other format", edited("/format", "drawing"), "format: expected \"kynetra document\""},
        {"newer version", edited("/version", 2), "version: expected version 1, got number 2"},
        {"layers an object", edited("/layers", Json::object()),
         "layers: expected an array, got an object"},
        {"no layers", edited("/layers", Json::array()),
         "layers: expected at least one layer, got an array"},
        {"unknown kind", edited("/layers/0/art/1/kind", "blob"),
         "layers[0].art[1].kind: expected group, path, compoundPath, raster or pluginGroup, "
         "got string \"blob\""},
        {"string coordinate", edited("/layers/0/art/0/points/2/p/0", "12"),
         curve + ".points[2].p[0]: expected a number, got string \"12\""},
        {"null coordinate", edited("/layers/0/art/0/points/2/in/1", nullptr),
         curve + ".points[2].in[1]: expected a number, got null"},
        {"missing name", without("/layers/0/art/1", "name"),
         "layers[0].art[1].name: expected a string, got nothing"},
        {"bad selection code", edited("/layers/0/art/0/points/1/selection", 8),
         curve + ".points[1].selection: expected a selection code from 0 to 7, got number 8"},
        {"fractional winding", edited("/layers/0/art/0/winding", 1.5),
         curve + ".winding: expected a 64-bit integer, got number 1.5"},
        {"gradient index out of range", edited("/layers/0/art/0/style/fill/color/gradient", 2),
         curve + ".style.fill.color.gradient: expected an index below 2, got number 2"},
        {"stop past the ramp", edited("/gradients/0/stops/1/rampPosition", 120),
         "gradients[0].stops[1].rampPosition: expected a number from 0 to 100, got number 120"},
        {"one stop", edited("/gradients/1/stops", Json::array({json["gradients"][1]["stops"][0]})),
         "gradients[1].stops: expected at least two stops, got an array"},
        {"duplicate gradient name", edited("/gradients/1/name", "Ramp"),
         "gradients[1].name: expected a name no other gradient has, got string \"Ramp\""},
        {"integer too big",
         edited("/dictionary/1/value", std::numeric_limits<std::uint64_t>::max()),
         "dictionary[1].value: expected a 64-bit integer, got number 18446744073709551615"},
        {"untyped value", edited("/dictionary/0/type", "date"),
         "dictionary[0].type: expected bool, integer, real, string, array or dictionary"},
        {"duplicate key", edited("/dictionary/1/key", "flag"),
         "dictionary[1].key: expected a key not used before in this dictionary"},
        {"tag not a string", edited("/layers/0/art/0/tags/alpha", 3),
         curve + ".tags.alpha: expected a string, got number 3"},
        {"zero zoom", edited("/view/zoom", 0),
         "view.zoom: expected a positive number, got number 0"},
        {"current layer out of range", edited("/currentLayer", 5),
         "currentLayer: expected an index below 2, got number 5"},
        {"plug-in group without result", without("/layers/0/art/3", "result"),
         "layers[0].art[3].result: expected an object, got nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "bad.json";
        ASSERT_TRUE(kyn::test::writeFile(path, c.text));
        error.clear();
        EXPECT_EQ(host::openDocument(path, error), nullptr);
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(kyn::test::readFile(path), c.text);
    }
}

TEST_F(DocumentFileTest, NumbersBeyondDoubleAreRefused) {
    std::string text = savedText(*fixture());
    const std::string target = "\"zoom\": 2.5";
    text.replace(text.find(target), target.size(), "\"zoom\": 1e999");
    ASSERT_TRUE(kyn::test::writeFile(folder / "bad.json", text));
    EXPECT_EQ(host::openDocument(folder / "bad.json", error), nullptr);
    EXPECT_NE(error.find("expected well-formed JSON, got number overflow parsing '1e999'"),
              std::string::npos)
        << error;
}

TEST_F(DocumentFileTest, MissingFileIsRefused) {
    EXPECT_EQ(host::openDocument(folder / "none.json", error), nullptr);
    EXPECT_EQ(error, folder / "none.json" + ": cannot be read");
}

} // namespace
