/*
 * Checks that kit annotation drawing calls reach the host's draw list only while an annotator's
 * pass is running. An annotator wrapping Shapes::draw is added to the plug-in's dispatcher,
 * invalidateAllAnnotations runs the pass, and the test then reads what the host recorded.
 */
#include "tests/support/plugin_host.h"

#include "kit/annotation.h"
#include "kit/annotator.h"
#include "kit/callback.h"
#include "kit/dispatcher.h"
#include "kit/plugin.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace annotation = hdi::core::annotation;
using hdi::core::Point;

struct Shapes {
    void draw() {
        // Trimmed by 2 at the start and 3 at the end, the 10-long line is recorded as (2, 0) to
        // (7, 0).
        annotation::drawTrimmedLine({0, 0}, {10, 0}, 2, 3);
        annotation::drawTrimmedLine({0, 0}, {4, 0}, 2, 3); // the cuts meet: nothing
        const std::vector<hdi::core::SegPoint> ring = {{{0, 0}, {0, 0}, {1, 0}, false},
                                                       {{5, 5}, {4, 5}, {5, 6}, false}};
        annotation::drawCurves(ring);
        annotation::setLineWidth(3.0);
        // The corner (10, 10) with size (-4, -2) is recorded with its corners ordered, as (6, 8)
        // and (10, 10).
        annotation::drawRect({{10, 10}, {-4, -2}}, false);
    }
};

class AnnotationTest : public kyn::test::PluginHostTest {};

TEST_F(AnnotationTest, DrawingCallsRecordOnlyInsideAPass) {
    ASSERT_TRUE(start());
    annotation::drawLine({0, 0}, {1, 1});
    annotation::setColor({1, 0, 0, 1});
    // Outside a pass, setColor has no effect and the colour stays opaque black.
    EXPECT_EQ(annotation::color(), (hdi::core::Color{0, 0, 0, 1})) << "outside a pass";

    Shapes shapes;
    const hdi::core::Annotator annotator("shapes",
                                         hdi::core::__Callback<Shapes>(&shapes, &Shapes::draw));
    hdi::core::Plugin::instance()->dispatcher()->addAnnotator(annotator);
    hdi::core::invalidateAllAnnotations();

    const host::DrawList& list = app->lastDrawList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].points, (std::vector<host::Vec2>{{2, 0}, {7, 0}}));
    EXPECT_EQ(list[1].primitive, host::DrawPrimitive::Curves);
    // One curve is recorded from the first point, through its last handle and the second point's
    // first handle, to the second point.
    EXPECT_EQ(list[1].points, (std::vector<host::Vec2>{{0, 0}, {1, 0}, {4, 5}, {5, 5}}));
    EXPECT_EQ(list[2].points, (std::vector<host::Vec2>{{6, 8}, {10, 10}})) << "normalised";
    EXPECT_EQ(list[2].width, 3.0);
    // The width was set after the line was drawn, so only the rectangle gets 3.
    EXPECT_EQ(list[0].width, 1.0);
}

} // namespace
