/*
 * Checks what the hit tester picks for a query point and tolerance over a live document: the art,
 * the curve index, the curve parameter t and the nearest point, or no hit at all. Every fixture
 * path goes into layer 0's group through addPath. One tester serves all the queries in a test, so
 * the later tests also cover it following edits, disposal, restores and a second document.
 */
#include "tests/support/near.h"

#include "host/hit_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using host::ArtHandle;
using host::SegPoint;
using host::Vec2;

// Both handles sit on the anchor, so the curve between two such points is a straight line.
SegPoint corner(Vec2 p) {
    return {p, p, p, true};
}

class HitTestTest : public ::testing::Test {
protected:
    // Puts the path on top inside layer 0's group, with the points as its segment list from index
    // 0; it stays open unless closed is set.
    ArtHandle addPath(std::vector<SegPoint> points, bool closed = false) {
        const ArtHandle h =
            doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, doc.layer(0)->group);
        doc.setSegPoints(h, 0, points);
        doc.setClosed(h, closed);
        return h;
    }

    host::Document doc;
    host::HitTester tester;
};

TEST_F(HitTestTest, AnchorsWinOverNearerCurvePoints) {
    const ArtHandle line = addPath({corner({0, 0}), corner({100, 0})});
    const ArtHandle other = addPath({corner({60, 2.5}), corner({60, 50})});
    struct Case {
        const char* what;
        Vec2 at;
        int type;
        ArtHandle art;
        std::size_t segment;
        double t;
        Vec2 point;
    };
    // The tolerance is 3 throughout. In the third case the anchor (60, 2.5) is sqrt(1 + 4), about
    // 2.24, from (59, 0.5), and the line lies only 0.5 below that point, yet the anchor wins. An
    // open two-point path has one curve, index 0, so its last anchor is reported on that curve at
    // t = 1.
    const Case cases[] = {
        {"first anchor", {1, 1}, host::kHitTypeAnchor, line, 0, 0.0, {0, 0}},
        {"last anchor of an open path names the curve ending there",
         {100, 1},
         host::kHitTypeAnchor,
         line,
         0,
         1.0,
         {100, 0}},
        {"an anchor 2.2 away beats a curve 0.5 away",
         {59, 0.5},
         host::kHitTypeAnchor,
         other,
         0,
         0.0,
         {60, 2.5}},
        {"curve point", {50, -2}, host::kHitTypeSegment, line, 0, 0.5, {50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = tester.hitTest(doc, c.at, 3.0);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->type, c.type);
        EXPECT_EQ(hit->art, c.art);
        EXPECT_EQ(hit->segmentIndex, c.segment);
        EXPECT_TRUE(kyn::test::isNear(hit->t, c.t, 1e-6));
        EXPECT_TRUE(kyn::test::isNear(hit->point, c.point, 1e-6));
    }
    // At (50, 10) both the horizontal line and the vertical one at x = 60 are 10 away, beyond the
    // tolerance of 3.
    EXPECT_FALSE(tester.hitTest(doc, {50, 10}, 3.0).has_value());
}

TEST_F(HitTestTest, ClosingCurveAndHiddenOrLockedArt) {
    const ArtHandle square =
        addPath({corner({0, 0}), corner({10, 0}), corner({10, 10}), corner({0, 10})}, true);
    // (-1, 5) is 1 from the left edge, which runs from (0, 10) back to the first anchor, and about
    // 5.1 from the nearest anchors, so this is a curve hit.
    auto hit = tester.hitTest(doc, {-1, 5}, 2.0);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->segmentIndex, 3u) << "the closing curve";
    EXPECT_EQ(hit->curve.p3, (Vec2{0, 0}));

    // Each toggle is undone before the next one, so every miss has a single cause; the last query
    // shows the square can be picked again.
    doc.setHidden(square, true);
    EXPECT_FALSE(tester.hitTest(doc, {-1, 5}, 2.0).has_value());
    doc.setHidden(square, false);
    doc.setLayerHidden(0, true);
    EXPECT_FALSE(tester.hitTest(doc, {-1, 5}, 2.0).has_value());
    doc.setLayerHidden(0, false);

    // Locked art, and art on a locked layer, cannot be picked either.
    doc.setLocked(square, true);
    EXPECT_FALSE(tester.hitTest(doc, {-1, 5}, 2.0).has_value());
    doc.setLocked(square, false);
    doc.setLayerLocked(0, true);
    EXPECT_FALSE(tester.hitTest(doc, {-1, 5}, 2.0).has_value());
    doc.setLayerLocked(0, false);
    EXPECT_TRUE(tester.hitTest(doc, {-1, 5}, 2.0).has_value());
}

// The grid is built once and then follows the document through its changes: moved, new and
// removed paths are found where they are now, also after a restore.
TEST_F(HitTestTest, FollowsChangesAfterTheGridIsBuilt) {
    std::vector<ArtHandle> paths;
    for (int i = 0; i < 200; ++i) {
        // The 200 horizontal lines lie 10 apart, so a query with tolerance 1 reaches at most one
        // of them.
        paths.push_back(addPath({corner({0, i * 10.0}), corner({50, i * 10.0})}));
    }
    // This query comes before any change, so the later queries run after the tester has already
    // seen the document.
    ASSERT_TRUE(tester.hitTest(doc, {25, 100}, 1.0).has_value());
    // The snapshot is taken before the move, the addition and the disposal, so restoring it brings
    // back paths 10 and 20 and drops the added path.
    const auto before = doc.snapshot();

    doc.setSegPoints(paths[10], 0, std::vector<SegPoint>{corner({500, 500}), corner({600, 500})});
    // The neighbours at y = 90 and 110 are 10 away, so only the moved path could have answered
    // here.
    EXPECT_FALSE(tester.hitTest(doc, {25, 100}, 1.0).has_value()) << "moved away";
    EXPECT_EQ(tester.hitTest(doc, {550, 500}, 1.0)->art, paths[10]) << "found where it is now";

    const ArtHandle added = addPath({corner({-100, -100}), corner({-50, -100})});
    EXPECT_EQ(tester.hitTest(doc, {-75, -100}, 1.0)->art, added);
    doc.dispose(paths[20]);
    EXPECT_FALSE(tester.hitTest(doc, {25, 200}, 1.0).has_value());

    doc.restore(before);
    EXPECT_EQ(tester.hitTest(doc, {25, 100}, 1.0)->art, paths[10]);
    EXPECT_EQ(tester.hitTest(doc, {25, 200}, 1.0)->art, paths[20]);
    EXPECT_FALSE(tester.hitTest(doc, {-75, -100}, 1.0).has_value());

    // Many changes at once build the grid anew.
    for (int i = 0; i < 100; ++i) {
        doc.setSegPoints(paths[i], 0,
                         std::vector<SegPoint>{corner({1000, i * 10.0}), corner({1050, i * 10.0})});
    }
    EXPECT_EQ(tester.hitTest(doc, {1025, 500}, 1.0)->art, paths[50]);
    EXPECT_FALSE(tester.hitTest(doc, {25, 500}, 1.0).has_value());
}

TEST_F(HitTestTest, AnotherDocumentAndBadInputs) {
    addPath({corner({0, 0}), corner({10, 0})});
    ASSERT_TRUE(tester.hitTest(doc, {5, 0}, 1.0).has_value());
    // A second, empty document yields nothing from the same tester, and a negative tolerance or a
    // NaN coordinate gives no hit either.
    host::Document other;
    EXPECT_FALSE(tester.hitTest(other, {5, 0}, 1.0).has_value());
    EXPECT_FALSE(tester.hitTest(doc, {5, 0}, -1.0).has_value());
    EXPECT_FALSE(tester.hitTest(doc, {std::nan(""), 0}, 1.0).has_value());
}

} // namespace
