/*
 * Checks how paths become projected art. buildProjectedArt wraps a closed path in a named group
 * with its edge lines, and buildCompoundProjection does the same for a selected compound path and
 * each of its members. The fixture switches stylizeProjection on, sets fill mode 2 with no stroke
 * weights, and makes an isometric record the current projection. Tests flip these globals to reach
 * the other branches and read results back by the names the builders give each object.
 */
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "solids/projected_art.h"
#include "solids/shading.h"
#include "tests/support/plugin_host.h"

#include "host/document.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtType;

// The plug-in started with one open document, draw settings on projected art switched on.
class ProjectedArtTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
        gGlobals.stylizeProjection = true;
        gGlobals.extrudeFillMode = 2;
        gGlobals.extrudeApplyWt = false;
        // The same record is passed to the builders and stored as the current projection, so both
        // describe the same view.
        record = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
        gGlobals.currentProjection = record;
    }

    // The z axis direction: the depth of the left plane.
    [[nodiscard]] hdi::core::Angle depth() const { return record.zAxisAngle; }

    // Both fill and stroke are painted, so the tests can see which of the two the builder keeps or
    // clears.
    static Art filledRect() {
        Art r = hdi::core::newRectArt(hdi::core::ArtboardPoint{100, 100}, 60, 40);
        hdi::core::PathStyle s;
        s.fill.painted = true;
        s.fill.color = hdi::core::ArtColor::fromRgb(0.2, 0.5, 0.9);
        s.stroke.painted = true;
        s.stroke.color = hdi::core::ArtColor::black();
        r.path().setStyle(s);
        return r;
    }

    kyn::ProjectionRecord record;
};

std::vector<Art> children(const Art& art) {
    std::vector<Art> out;
    for (hdi::core::ArtIterator it(art.firstChild()); !it.atEnd(); ++it) {
        out.push_back(*it);
    }
    return out;
}

TEST_F(ProjectedArtTest, OffOrOpenPathsStayAsTheyAre) {
    Art rect = filledRect();
    gGlobals.stylizeProjection = false;
    // With stylizing off, buildProjectedArt hands back the art's own handle and the compound
    // builder makes nothing.
    EXPECT_EQ(kyn::buildProjectedArt(rect, depth(), false, record), rect.artHandle());
    EXPECT_TRUE(kyn::buildCompoundProjection(depth(), record).empty());
    gGlobals.stylizeProjection = true;
    Art line = hdi::core::newLineArtObject({0, 0}, {50, 20});
    // An open path also comes back as itself, but restyled as a detail line with no fill and the
    // detail stroke weight.
    EXPECT_EQ(kyn::buildProjectedArt(line, depth(), false, record), line.artHandle());
    const hdi::core::PathStyle s = line.path().style();
    EXPECT_FALSE(s.fill.painted);
    EXPECT_EQ(s.stroke.width, gGlobals.extrudeDetailWt);
}

TEST_F(ProjectedArtTest, AClosedPathIsGroupedWithItsEdgeLines) {
    Art rect = filledRect();
    const hdi::core::PathStyle style = rect.path().style();
    const Art group = Art::Art_handle(kyn::buildProjectedArt(rect, depth(), false, record));
    EXPECT_EQ(group.uniqueID().name(), "Kyn Projection");
    // The group then holds only the filled base. The source is renamed "Kyn base" and keeps its
    // style unchanged.
    ASSERT_EQ(children(group).size(), 1u) << "without stroke widths the edges go";
    EXPECT_EQ(rect.uniqueID().name(), "Kyn base");
    EXPECT_EQ(rect.path().style(), style);

    gGlobals.extrudeApplyWt = true;
    Art other = filledRect();
    const Art withWidths = Art::Art_handle(kyn::buildProjectedArt(other, depth(), false, record));
    const std::vector<Art> parts = children(withWidths);
    ASSERT_GT(parts.size(), 2u);
    std::set<double> widths;
    // Only edge lines are checked here: the parts named "Kyn path" and any open paths must carry
    // exactly the detail and outline weights between them. The base's own stroke is switched off.
    for (const Art& part : parts) {
        if (part.uniqueID().name() == "Kyn path" || !part.path().closed()) {
            widths.insert(part.path().style().stroke.width);
        }
    }
    EXPECT_EQ(widths, (std::set<double>{gGlobals.extrudeDetailWt, gGlobals.extrudeOutlineWt}));
    EXPECT_FALSE(other.path().style().stroke.painted);
}

TEST_F(ProjectedArtTest, ShadingAnUnfilledPathUsesTenPercentBlack) {
    // Fill mode 3 asks for shading, so a path with no fill gets painted from a ramp built on 10%
    // black. That ramp lands as the first swatch of the document's only swatch group.
    gGlobals.extrudeFillMode = 3;
    Art rect = hdi::core::newRectArt(hdi::core::ArtboardPoint{0, 0}, 30, 30);
    hdi::core::PathStyle unfilled = rect.path().style();
    unfilled.fill.painted = false;
    rect.path().setStyle(unfilled);
    (void)kyn::buildProjectedArt(rect, depth(), false, record);
    EXPECT_TRUE(rect.path().style().fill.painted);
    const host::Document* doc = app->currentDocument();
    ASSERT_EQ(doc->swatchGroupCount(), 1u);
    EXPECT_EQ(doc->swatchGroup(0)->swatches.at(0).name,
              kyn::rampName(hdi::core::ArtColor::fromCmyk(0, 0, 0, 0.1)));
}

TEST_F(ProjectedArtTest, ACompoundPathKeepsItselfUnderItsMembersEdges) {
    gGlobals.extrudeApplyWt = true;
    Art compound = Art::Art_new(ArtType::CompoundPath, hdi::core::PaintOrder::InsideOnTop);
    filledRect().reorder(hdi::core::PaintOrder::InsideOnTop, compound);
    hdi::core::newEllipseArt({130, 120}, 20, 20, true)
        .reorder(hdi::core::PaintOrder::InsideOnBottom, compound);
    // buildCompoundProjection takes no art argument and works from the selection, so the compound
    // path must be selected first.
    compound.select();
    const auto made = kyn::buildCompoundProjection(depth(), record);
    ASSERT_EQ(made.size(), 1u);
    const Art group = Art::Art_handle(made.front());
    EXPECT_EQ(group.uniqueID().name(), "Kyn Compound Projection");
    const std::vector<Art> parts = children(group);
    // The hole's projection comes first, then the outer rectangle's, then the compound itself,
    // renamed "Kyn Compound". Inside both projections only open edge lines may remain.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts.back(), compound);
    EXPECT_EQ(compound.uniqueID().name(), "Kyn Compound");
    EXPECT_EQ(parts[0].uniqueID().name(), "Kyn Inversion") << "the hole, analysed inverted";
    EXPECT_EQ(parts[1].uniqueID().name(), "Kyn Projection");
    for (std::size_t i = 0; i < 2; ++i) {
        for (const Art& edge : children(parts[i])) {
            EXPECT_FALSE(edge.path().closed()) << "only edge lines stay";
        }
    }
    hdi::core::ai::Dictionary dict;
    // The group also carries a dictionary under the qvKynArtDict key.
    EXPECT_TRUE(group.dictionary().getDictionary("qvKynArtDict", dict));
}

} // namespace
