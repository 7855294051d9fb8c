/*
 * Exports documents to SVG files in a temporary folder and checks the written text: the order of
 * layers and children, what is left out, gradients, strokes and escaping, and the overlay drawn
 * above the art. It also checks the viewBox, which in each case checked equals the painted bounds
 * widened by 10 on every side. Every export goes through exported, which also has xmllint check
 * the file when it is installed.
 */
#include "tests/support/temp_folder.h"

#include "host/document.h"
#include "host/svg_export.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// These are corner points with their handles on the anchors, written as straight L segments.
std::vector<SegPoint> polyline(std::initializer_list<Vec2> anchors) {
    std::vector<SegPoint> out;
    for (Vec2 a : anchors) {
        out.push_back(SegPoint{a, a, a, true});
    }
    return out;
}

// A closed path at the bottom of the container.
ArtHandle addPath(Document& doc, ArtHandle container, const char* name,
                  std::vector<SegPoint> points) {
    // The path goes to the bottom of the container, so the newest path is written first, beneath
    // the earlier ones.
    const ArtHandle h = doc.newArt(ArtKind::Path, PaintOrder::InsideOnBottom, container);
    doc.setName(h, name);
    doc.setSegPoints(h, 0, points);
    doc.setClosed(h, true);
    return h;
}

bool xmllintAvailable() {
    // Asks the shell whether xmllint can be found; a zero status means it is there.
    return std::system("command -v xmllint >/dev/null 2>&1") == 0;
}

// Well-formed XML by xmllint's judgement.
bool wellFormed(const std::string& path) {
    // The path is passed to the shell inside single quotes; a zero exit status means xmllint
    // accepted the file.
    return std::system(("xmllint --noout '" + path + "'").c_str()) == 0;
}

std::size_t at(const std::string& text, const std::string& part) {
    // When the part is missing, this records a failure but still returns npos, so the order checks
    // built on it fail instead of stopping the test.
    const std::size_t i = text.find(part);
    EXPECT_NE(i, std::string::npos) << "missing: " << part;
    return i;
}

class SvgExportTest : public ::testing::Test {
protected:
    kyn::test::TempFolder folder;
    std::string error;

    std::string exported(const Document& doc, const host::SvgOverlay* overlay = nullptr) {
        const std::string path = folder / "out.svg";
        // The file is read back even when the export or the XML check fails, so the later checks
        // report what was actually written.
        EXPECT_TRUE(host::exportSvg(doc, path, error, overlay)) << error;
        if (xmllintAvailable()) {
            EXPECT_TRUE(wellFormed(path)) << kyn::test::readFile(path);
        }
        return kyn::test::readFile(path);
    }
};

TEST_F(SvgExportTest, DrawsLayersBottomFirstWithGradientsAndStrokes) {
    Document doc;
    // Art without a style of its own paints nothing, so only the box's stroke widens the bounds.
    doc.setCurrentStyle(host::PathStyle{});
    doc.setLayerName(0, "Top");
    doc.insertLayer(1, "Bottom");
    doc.insertLayer(2, "Hidden layer");
    doc.setLayerHidden(2, true);
    const ArtHandle top = doc.layer(0)->group;
    const ArtHandle bottom = doc.layer(1)->group;

    const host::GradientId ramp = doc.newGradient("Ramp");
    // Stop 0 starts the ramp red at half opacity, with its midpoint at 25; the far end keeps the
    // new gradient's own stop, black and opaque. So the extra stop at 0.25 has a red of 255
    // halfway to 0, rounded to 0x80, and an opacity of (0.5 + 1) / 2.
    doc.setGradientStop(ramp, 0, host::GradientStop{0.0, 25.0, Color::rgb(1.0, 0.0, 0.0), 0.5});
    const host::GradientId glow = doc.newGradient("Glow");
    doc.setGradientType(glow, host::GradientType::Radial);

    host::GradientRef linear;
    linear.gradient = ramp;
    linear.origin = {0.0, 25.0};
    linear.angle = 0.0;
    linear.length = 100.0;
    const ArtHandle box =
        addPath(doc, top, "box <&> \"quoted\"", polyline({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    host::PathStyle style;
    style.fill = {true, Color::fromGradient(linear)};
    style.stroke.painted = true;
    style.stroke.color = Color::cmyk(0.0, 0.0, 0.0, 1.0);
    style.stroke.width = 4.0;
    style.stroke.cap = host::LineCap::Round;
    style.stroke.dash = {{4.0, 2.0}, 1.0};
    doc.setStyle(box, style);
    addPath(doc, top, "under the box", polyline({{10, 10}, {20, 10}, {20, 20}}));
    // This hidden art reaches out to 500, which would widen the bounds far past the ones checked
    // below.
    const ArtHandle hidden = addPath(doc, top, "hidden art", polyline({{0, 0}, {500, 500}}));
    doc.setHidden(hidden, true);

    const ArtHandle compound =
        doc.newArt(ArtKind::CompoundPath, PaintOrder::InsideOnBottom, bottom);
    host::GradientRef radial;
    radial.gradient = glow;
    radial.origin = {50.0, 50.0};
    radial.length = 30.0;
    // This is written as matrix(2 0 0 1 0 0) on the radial gradient, whose centre and focus are
    // both the origin and whose radius is the length, 30.
    radial.matrix = host::Affine::scaling(2.0, 1.0);
    doc.setStyle(compound, host::PathStyle{{true, Color::fromGradient(radial)}, {}});
    const ArtHandle outer = addPath(doc, compound, "", polyline({{20, 20}, {80, 20}, {80, 80}}));
    doc.setWinding(outer, 1);
    // This member is added later at the bottom, so its subpath comes first in the compound's
    // single path.
    addPath(doc, compound, "", polyline({{40, 40}, {60, 40}, {60, 60}}));

    const ArtHandle plugin = doc.newArt(ArtKind::PluginGroup, PaintOrder::InsideOnTop, bottom);
    // This is the plug-in group's edit art, which must not appear in the output.
    addPath(doc, doc.pluginGroupEditArt(plugin), "edit source", polyline({{0, 0}, {1, 1}}));
    // The first point's out handle and the second point's in handle give C10 -10 20 -10 30 0; the
    // curve's y is -30 t (1 - t), lowest at -7.5 when t = 0.5.
    const ArtHandle shown = addPath(
        doc, doc.pluginGroupResultArt(plugin), "result art",
        {SegPoint{{0, 0}, {0, 0}, {10, -10}, false}, SegPoint{{30, 0}, {20, -10}, {30, 0}, false}});
    doc.setClosed(shown, false);

    // Across, the box and half its 4-wide stroke span -2 to 102; down, the plug-in curve rises to
    // -7.5 and the compound reaches 80. Adding 10 on each side gives the view -12 to 112 by -17.5
    // to 90.
    const std::string svg = exported(doc);
    at(svg, "<?xml version=\"1.0\"");
    at(svg, "version=\"1.1\"");
    // Paint order: the bottom layer, then the top one; in a layer the last child first.
    EXPECT_LT(at(svg, "<g id=\"layer-1\">"), at(svg, "<g id=\"layer-0\">"));
    EXPECT_LT(at(svg, "under the box"), at(svg, "<title>box &lt;&amp;&gt; &quot;quoted&quot;"));
    // Plug-in groups show their result, compound paths are one path.
    EXPECT_LT(at(svg, "<g>\n<path d=\"M0 0 C10 -10 20 -10 30 0\""), at(svg, "<g id=\"layer-0\">"));
    at(svg, "<path d=\"M40 40 L60 40 L60 60 Z M20 20 L80 20 L80 80 Z\" fill=\"url(#gradient-1)\" "
            "fill-rule=\"evenodd\"/>");
    for (const char* absent : {"hidden art", "Hidden layer", "layer-2", "edit source"}) {
        EXPECT_EQ(svg.find(absent), std::string::npos) << absent;
    }

    // gradient-1 is the radial gradient, used in the bottom layer that is written first, although
    // it was created after the ramp.
    at(svg, "<radialGradient id=\"gradient-1\" gradientUnits=\"userSpaceOnUse\" cx=\"50\" "
            "cy=\"50\" r=\"30\" fx=\"50\" fy=\"50\" gradientTransform=\"matrix(2 0 0 1 0 0)\">");
    at(svg, "<linearGradient id=\"gradient-2\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
            "y1=\"25\" x2=\"100\" y2=\"25\" gradientTransform=\"matrix(1 0 0 1 0 0)\">");
    // The 25% midpoint of the first stop gets a stop of its own, half red and half black.
    at(svg, "<stop offset=\"0\" stop-color=\"#ff0000\" stop-opacity=\"0.5\"/>\n"
            "<stop offset=\"0.25\" stop-color=\"#800000\" stop-opacity=\"0.75\"/>\n"
            "<stop offset=\"1\" stop-color=\"#000000\" stop-opacity=\"1\"/>");
    at(svg, "<path d=\"M0 0 L100 0 L100 50 L0 50 Z\" fill=\"url(#gradient-2)\" "
            "stroke=\"#000000\" stroke-width=\"4\" stroke-linecap=\"round\" "
            "stroke-linejoin=\"miter\" stroke-miterlimit=\"4\" stroke-dasharray=\"4,2\" "
            "stroke-dashoffset=\"1\">");
    // The bounds take in the box's stroke; hidden art does not count.
    at(svg, "viewBox=\"-12 -17.5 124 107.5\"");
}

// A compound path made of two squares drawn the same way round shows a hole: the inner one
// is written running the other way, filled by the non-zero rule.
TEST_F(SvgExportTest, ANestedMemberOfACompoundPathIsAHole) {
    Document doc;
    const ArtHandle layer = doc.layer(0)->group;
    const ArtHandle outer =
        addPath(doc, layer, "", polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    const ArtHandle inner =
        addPath(doc, layer, "", polyline({{40, 40}, {60, 40}, {60, 60}, {40, 60}}));
    // Both squares run the same way round; the export reverses the inner one, starting from its
    // last anchor.
    const ArtHandle compound = doc.makeCompoundPath(std::vector<ArtHandle>{outer, inner});
    ASSERT_FALSE(compound.isNull());
    // Gray 0.5 is 127.5 out of 255, written rounded as #808080.
    doc.setStyle(compound, host::PathStyle{{true, Color::gray(0.5)}, {}});
    at(exported(doc), "<path d=\"M40 60 L60 60 L60 40 L40 40 Z M0 0 L100 0 L100 100 L0 100 Z\" "
                      "fill=\"#808080\" fill-rule=\"nonzero\"/>");
}

// A new document starts, as a host does, with a white fill and a 1 pt black stroke, and art drawn
// with no style of its own shows them.
TEST_F(SvgExportTest, ArtWithoutAStyleOfItsOwnShowsTheNewDocumentsStyle) {
    Document doc;
    const host::PathStyle& current = doc.currentStyle();
    EXPECT_TRUE(current.fill.painted);
    EXPECT_EQ(host::toRgb(current.fill.color), (std::array{1.0, 1.0, 1.0}));
    EXPECT_TRUE(current.stroke.painted);
    EXPECT_EQ(host::toRgb(current.stroke.color), (std::array{0.0, 0.0, 0.0}));
    EXPECT_EQ(current.stroke.width, 1.0);
    addPath(doc, doc.layer(0)->group, "drawn", polyline({{0, 0}, {10, 0}, {10, 10}}));
    at(exported(doc), "<path d=\"M0 0 L10 0 L10 10 Z\" fill=\"#ffffff\" stroke=\"#000000\" "
                      "stroke-width=\"1\"");
}

TEST_F(SvgExportTest, OverlayIsDrawnOnTopAndCountsInTheBounds) {
    Document doc;
    addPath(doc, doc.layer(0)->group, "", polyline({{0, 0}, {10, 0}, {10, 10}}));
    host::SvgOverlay overlay;
    // Each style gives the stroke colour, the fill colour and the width, as the written line and
    // rectangle show.
    overlay.primitives = {
        host::SvgOverlay::Line{{0, 0}, {200, 0}, {Color::rgb(0, 0, 1), Color::none(), 2.0}},
        host::SvgOverlay::Rectangle{{5, 5, 15, 25}, {Color::none(), Color::gray(0.5), 1.0}},
        host::SvgOverlay::Ellipse{{50, 50}, 10, 5, {}},
        host::SvgOverlay::Polygon{{{0, 0}, {5, 5}, {0, 5}}, false, {}},
        host::SvgOverlay::Text{{30, 40}, "1 < 2 & \x01", 9, Color::rgb(1, 0, 0)},
    };
    // The line's 2-wide stroke reaches 1 past its ends and above y = 0, so the view starts at -11
    // on both axes and its width of 222 spans -11 to 211.
    const std::string svg = exported(doc, &overlay);
    EXPECT_LT(at(svg, "<g id=\"layer-0\">"), at(svg, "<g id=\"overlay\">"));
    at(svg, "<line x1=\"0\" y1=\"0\" x2=\"200\" y2=\"0\" fill=\"none\" stroke=\"#0000ff\" "
            "stroke-width=\"2\"/>");
    at(svg, "<rect x=\"5\" y=\"5\" width=\"10\" height=\"20\" fill=\"#808080\" stroke=\"none\"/>");
    at(svg, "<ellipse cx=\"50\" cy=\"50\" rx=\"10\" ry=\"5\"");
    at(svg, "<polyline points=\"0,0 5,5 0,5\"");
    at(svg, "<text x=\"30\" y=\"40\" font-size=\"9\" fill=\"#ff0000\">1 &lt; 2 &amp; \xef\xbf\xbd"
            "</text>");
    at(svg, "viewBox=\"-11 -11 222 76.5\"");
}

TEST_F(SvgExportTest, OutsideNamesCannotBreakTheXml) {
    // Without xmllint, nothing here could tell broken output from well-formed output.
    if (!xmllintAvailable()) {
        GTEST_SKIP() << "xmllint is not installed";
    }
    Document doc;
    // The names could close the title, carry bytes that are not valid UTF-8, hold a terminal
    // escape or an encoded surrogate, or end a CDATA section and add quotes.
    const char* names[] = {"</title><script>x</script>", "\xff\xfe broken", "a\x1b]0;b",
                           "\xed\xa0\x80 surrogate", "]]> ' \""};
    for (const char* name : names) {
        addPath(doc, doc.layer(0)->group, name, polyline({{0, 0}, {1, 1}}));
    }
    doc.setLayerName(0, "<layer> & \x7f");
    const std::string svg = exported(doc);
    EXPECT_EQ(svg.find("<script>"), std::string::npos);
}

TEST_F(SvgExportTest, EmptyDocumentShowsItsViewAndUnwritableFileFails) {
    Document doc;
    const std::string svg = exported(doc);
    at(svg, "viewBox=\"-10 -10 820 620\"");
    // The folder "missing" does not exist, so the file cannot be created, and the error names the
    // path.
    EXPECT_FALSE(host::exportSvg(doc, folder / "missing/out.svg", error));
    EXPECT_NE(error.find("missing/out.svg: cannot be written"), std::string::npos) << error;
}

TEST_F(SvgExportTest, ArtNearTheEndsOfTheNumberRangeGivesABoxOfSize) {
    Document doc;
    const auto art = doc.newArt(host::ArtKind::Path, host::PaintOrder::AboveAll, {});
    // These points span about 2e308, more than the largest double of about 1.8e308, so a plain
    // difference would be infinite. The checks accept any finite box that is still wider than
    // 1e308 and reaches below -8e307.
    doc.setSegPoints(art, 0, polyline({{-1e308, -1e308}, {1e308, 1e308}}));
    const std::string svg = exported(doc);
    const std::size_t box = at(svg, "viewBox=\"");
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    ASSERT_EQ(
        std::sscanf(svg.c_str() + box, "viewBox=\"%lf %lf %lf %lf\"", &left, &top, &width, &height),
        4);
    EXPECT_TRUE(std::isfinite(width) && width > 1e308) << width;
    EXPECT_TRUE(std::isfinite(height) && height > 1e308) << height;
    EXPECT_LE(left, -8e307);
    EXPECT_LE(top, -8e307);
}

} // namespace
