/*
 * Checks that draw records print in a script-readable text form and that a draw list becomes an
 * SVG overlay in artboard coordinates. The record helper fills the shared paint and geometry
 * fields, and the text helper adds the string, placement, font preset and size on top of it. One
 * multi-line text record yields one overlay text per line.
 */
#include "tests/support/near.h"

#include "host/draw_list.h"
#include "host/view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using host::DrawPrimitive;
using host::DrawRecord;

DrawRecord record(DrawPrimitive primitive, host::DrawColor color, double width, bool filled,
                  std::vector<host::Vec2> points) {
    DrawRecord r;
    r.primitive = primitive;
    r.color = color;
    r.width = width;
    r.filled = filled;
    r.points = std::move(points);
    return r;
}

// Text records use the default colour, width 1 and placement 100; the single point is the anchor.
DrawRecord text(host::Vec2 at, std::string s, std::int32_t preset, double size) {
    DrawRecord r = record(DrawPrimitive::Text, {}, 1.0, false, {at});
    r.text = std::move(s);
    r.placement = 100;
    r.fontPreset = preset;
    r.textSize = size;
    return r;
}

TEST(DrawListTest, DescribesRecordsForScripts) {
    DrawRecord help = text({8, 8}, "Drag\nA", 5, 0.0);
    help.color = {0, 0, 1, 0.5};
    // The expected string escapes the newline, and a size of 0 is printed as 9.
    EXPECT_EQ(host::describe(help),
              "text \"Drag\\nA\" (8, 8) colour 0 0 1 opacity 0.5 preset 5 size 9 placement 100");
    DrawRecord image = record(DrawPrimitive::Image, {0, 0, 0, 0.4}, 1.0, false, {{16, -32}});
    image.imageId = 22012;
    EXPECT_EQ(host::describe(image), "image 22012 (16, -32) colour 0 0 0 opacity 0.4");
    const DrawRecord box = record(DrawPrimitive::Rectangle, {}, 2.0, true, {{0, 0}, {1.25, 3}});
    EXPECT_EQ(host::describe(box),
              "rectangle filled (0, 0) (1.25, 3) colour 0 0 0 opacity 1 width 2");
}

TEST(DrawListTest, OverlayIsInArtboardCoordinates) {
    host::View view;
    view.setZoom(2.0);
    view.setCenter({100, 100});
    view.setWindowSize(400, 300);
    // view (200, 150) is the centre, artboard (100, 100); one view pixel is half a point.
    const host::DrawList list = {
        record(DrawPrimitive::Line, {1, 0, 0, 0.7}, 2.0, false, {{200, 150}, {220, 150}}),
        record(DrawPrimitive::Ellipse, {}, 1.0, true, {{200, 150}, {240, 170}}),
        text({200, 150}, "a\nb", 0, 10.0),
    };
    // With zoom 2 centred on (100, 100) in a 400 by 300 window, view (220, 150) is 20 pixels right
    // of centre, so 10 points, giving (110, 100); stroke width 2 becomes 1.
    const host::SvgOverlay overlay = host::overlayFromDrawList(list, view);
    ASSERT_EQ(overlay.primitives.size(), 4u);
    const auto& line = std::get<host::SvgOverlay::Line>(overlay.primitives[0]);
    EXPECT_EQ(line.from, (host::Vec2{100, 100}));
    EXPECT_EQ(line.to, (host::Vec2{110, 100}));
    EXPECT_EQ(line.paint.strokeWidth, 1.0);
    EXPECT_EQ(line.paint.opacity, 0.7);
    const auto& ellipse = std::get<host::SvgOverlay::Ellipse>(overlay.primitives[1]);
    // Corners (200, 150) and (240, 170) map to (100, 100) and (120, 110), so the centre is (110,
    // 105) and radiusX is 10.
    EXPECT_EQ(ellipse.center, (host::Vec2{110, 105}));
    EXPECT_EQ(ellipse.radiusX, 10.0);
    EXPECT_EQ(ellipse.paint.stroke, host::Color::none()) << "filled";
    const auto& second = std::get<host::SvgOverlay::Text>(overlay.primitives[3]);
    EXPECT_EQ(second.text, "b") << "one text per line";
    // The second line "b" is expected at y = 100 + 11, where 11 is (10 + 12) / 2.
    EXPECT_TRUE(kyn::test::isNear(second.at, {100, 100 + (10 + 12) / 2.0}, 1e-9));
}

} // namespace
