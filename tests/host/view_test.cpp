/*
 * Checks host::View's mapping between artboard and window coordinates. Zoom, centre and window
 * size are set first, then points and rectangles are converted both ways. The last test checks
 * that bad setter values are refused and leave the zoom at 1.0.
 */
#include "tests/support/near.h"

#include "host/view.h"

#include <gtest/gtest.h>

namespace {

using host::Vec2;
using kyn::test::isNear;

TEST(View, ConversionsRoundTrip) {
    const struct {
        const char* name;
        double zoom;
        Vec2 center;
    } rows[] = {
        {"actual size", 1.0, {400, 300}},
        {"zoomed in off centre", 3.7, {-1234.5, 987.25}},
        {"zoomed far out", 0.031, {5e4, -2e4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        host::View v;
        ASSERT_TRUE(v.setZoom(row.zoom));
        ASSERT_TRUE(v.setCenter(row.center));
        ASSERT_TRUE(v.setWindowSize(1024, 768));
        EXPECT_TRUE(isNear(v.artboardToView(row.center), Vec2{512, 384}, 1e-9));
        for (Vec2 p : {Vec2{0, 0}, Vec2{17.25, -3.5}, Vec2{1e4, 2e4}}) {
            // The tolerance scales with the point's coordinates, so large points such as (1e4,
            // 2e4) are held to the same relative error as small ones.
            EXPECT_TRUE(isNear(v.viewToArtboard(v.artboardToView(p)), p,
                               1e-9 * (1 + std::abs(p.x) + std::abs(p.y))));
        }
        // One point on the artboard is zoom pixels in the view, in the same directions.
        const Vec2 step = v.artboardToView(row.center + Vec2{1, 1}) - v.artboardToView(row.center);
        EXPECT_TRUE(isNear(step, Vec2{row.zoom, row.zoom}, 1e-9));
    }
}

TEST(View, BoundsAreTheWindowOnTheArtboard) {
    host::View v;
    v.setWindowSize(200, 100);
    v.setCenter({50, 50});
    v.setZoom(2.0);
    // At zoom 2 the 200 by 100 window covers 100 by 50 artboard units. Centred on (50, 50), that
    // is x from 0 to 100 and y from 25 to 75.
    const host::Rect b = v.bounds();
    EXPECT_EQ(b, (host::Rect{0, 25, 100, 75}));
    EXPECT_EQ(v.artboardRectToView(b), (host::Rect{0, 0, 200, 100}));
}

TEST(View, RefusesAZoomOrWindowThatIsNotPositive) {
    host::View v;
    EXPECT_FALSE(v.setZoom(0.0));
    EXPECT_FALSE(v.setZoom(-2.0));
    EXPECT_FALSE(v.setZoom(std::nan("")));
    EXPECT_FALSE(v.setWindowSize(0, 10));
    EXPECT_EQ(v.zoom(), 1.0);
}

} // namespace
