/*
 * Tests kyn::annotationContent and kyn::combinedHelpText. annotationContent turns one
 * AnnotationInput into an ordered list of DrawItems, plus flags for which feedback lists it used.
 * combinedHelpText joins the annotation text and the help text. Each test starts from baseInput,
 * sets only the inputs its case needs, and checks the items' kinds, texts, points and colours.
 * When the order among other kinds does not matter, itemsOfKind keeps the items of one kind.
 */
#include "tests/support/near.h"
#include "tools/annotation_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::Color;
using hdi::core::Point;
using hdi::core::Rect;
using kyn::AnnotationContent;
using kyn::AnnotationInput;
using kyn::DrawItem;
using kyn::DrawKind;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kInitial{0.2, 0.3, 0.4, 1.0};

// Cursor at (100, 200) in an 800 by 600 view with a letter width of 10; the expected positions
// below are derived from these values.
AnnotationInput baseInput() {
    AnnotationInput in;
    in.cursor = {100.0, 200.0};
    in.initialColor = kInitial;
    in.viewBounds = {{0.0, 0.0}, {800.0, 600.0}};
    in.helpTextColor = kRed;
    in.letterWidth = 10.0;
    return in;
}

std::vector<DrawItem> itemsOfKind(const AnnotationContent& c, DrawKind kind) {
    std::vector<DrawItem> out;
    for (const DrawItem& item : c.items) {
        if (item.kind == kind) {
            out.push_back(item);
        }
    }
    return out;
}

// Compares each coordinate within 1e-9, for points that come out of trigonometry.
void expectPointNear(Point actual, Point expected) {
    EXPECT_TRUE(kyn::test::isNear(actual.x, expected.x, 1e-9));
    EXPECT_TRUE(kyn::test::isNear(actual.y, expected.y, 1e-9));
}

TEST(AnnotationContent, OneLineToolDragEventDrawsHelpLettersAndNothingElse) {
    AnnotationInput in = baseInput();
    in.useHelpText = true;
    in.ownTool = true;
    in.annotationText = "Stroke wt. 0.25 pt\n";
    in.helpText = "Drag to draw axonometric constrained line\n";
    in.letters = "A\nJ\n";
    in.useXhairCursor = true;
    in.dragged = true;
    in.overlayPoints = {{1, 1}, {5, 5}, {9, 9}};

    // The help text starts 8 right of and 8 below the cursor, at (108, 208). The letters start one
    // letter width plus 8 left of it: 100 - (10 + 8) = 82.
    const AnnotationContent c = kyn::annotationContent(in);
    ASSERT_EQ(c.items.size(), 2u);
    // The "\n" that ends the annotation text makes no blank line before the help.
    EXPECT_EQ(c.items[0].text, "Stroke wt. 0.25 pt\nDrag to draw axonometric constrained line\n");
    EXPECT_EQ(c.items[0].points, std::vector<Point>{Point(108.0, 208.0)});
    EXPECT_EQ(c.items[0].color, kRed);
    EXPECT_EQ(c.items[0].fontPreset, 5);
    EXPECT_EQ(c.items[0].textSize, 9.0);
    // The newline that ends the letters is dropped.
    EXPECT_EQ(c.items[1].text, "A\nJ");
    EXPECT_EQ(c.items[1].points, std::vector<Point>{Point(82.0, 208.0)});
    // Three feedback points are no known figure: nothing drawn, the list is kept.
    EXPECT_FALSE(c.overlayPointsUsed);
}

TEST(AnnotationContent, HelpTextNeedsTheOptionAndAnOwnTool) {
    AnnotationInput in = baseInput();
    in.helpText = "Help";
    in.letters = "C\n";
    in.ownTool = true;
    // With the option off, or with a tool that is not the plug-in's own, nothing is drawn even
    // though help and letters are set.
    in.useHelpText = false;
    EXPECT_TRUE(kyn::annotationContent(in).items.empty());
    in.useHelpText = true;
    in.ownTool = false;
    EXPECT_TRUE(kyn::annotationContent(in).items.empty());
    // Letters alone, without any text, are not shown.
    in.ownTool = true;
    in.helpText.clear();
    EXPECT_TRUE(kyn::annotationContent(in).items.empty());
}

TEST(AnnotationContent, HelpBoxAtTheTopOfTheView) {
    AnnotationInput in = baseInput();
    in.useHelpText = in.useHelpTextPanel = in.ownTool = true;
    in.helpText = "one\ntwo\nthree\n";
    in.letters = "A\nC\n";
    const AnnotationContent c = kyn::annotationContent(in);
    ASSERT_EQ(c.items.size(), 6u);
    // Three lines: five rows of 16 minus 8.
    EXPECT_EQ(c.items[0].kind, DrawKind::Rectangle);
    EXPECT_TRUE(c.items[0].filled);
    EXPECT_EQ(c.items[0].color, (Color{0.85, 0.85, 0.85, 1.0}));
    // The grey box spans x from 240 to 560, centred in the 800-wide view, and y from 20 to 20 + 72
    // = 92.
    EXPECT_EQ(c.items[0].points, (std::vector<Point>{{240, 20}, {560, 92}}));
    const char* lines[] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.items[1 + i].text, lines[i]);
        EXPECT_EQ(c.items[1 + i].color, (Color{0, 0, 0, 1}));
        // Each help line is a separate item, 16 in from the box's left edge and 16 below the
        // previous line, the first at y 31.
        EXPECT_EQ(c.items[1 + i].points, std::vector<Point>{Point(256, 31 + 16 * i)});
    }
    // A white box to the left of the help box, from x 204 to 240, holds the letters; it reaches
    // down to y 132.
    EXPECT_EQ(c.items[4].points, (std::vector<Point>{{204, 20}, {240, 132}}));
    EXPECT_EQ(c.items[4].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(c.items[5].text, "A\nC");
    EXPECT_EQ(c.items[5].color, kRed);
    EXPECT_EQ(c.items[5].points, std::vector<Point>{Point(216, 33)});
}

TEST(AnnotationContent, CombinedHelpText) {
    // An empty side is left out, a newline is added only when the annotation text lacks one, and a
    // leading newline is dropped.
    EXPECT_EQ(kyn::combinedHelpText("", "help"), "help");
    EXPECT_EQ(kyn::combinedHelpText("size", "help"), "size\nhelp");
    EXPECT_EQ(kyn::combinedHelpText("size\n", "help"), "size\nhelp");
    EXPECT_EQ(kyn::combinedHelpText("\nsize", ""), "size");
    EXPECT_EQ(kyn::combinedHelpText("", ""), "");
}

TEST(AnnotationContent, FeedbackLinesByCountAndPlane) {
    struct Row {
        const char* name;
        std::size_t count;
        int plane;
        std::vector<std::pair<int, int>> lines;
        Color colour;
    };
    // Each row gives the point count, the current plane, the index pairs expected as lines, and
    // their colour. The colour depends on both plane and count: plane 5 is blue with six points
    // but grey with 48.
    const Row rows[] = {
        {"2 points", 2, 7, {{0, 1}}, {0, 0, 1, 0.5}},
        {"4 points, right", 4, 2, {{0, 2}, {1, 3}}, {1, 0, 0, 0.7}},
        {"4 points, top", 4, 9, {{0, 2}, {1, 3}}, {0, 1, 0, 1.0}},
        {"6 points, left", 6, 5, {{0, 1}, {2, 3}, {4, 5}}, {0, 0, 1, 0.5}},
        {"6 points, no plane", 6, 10, {{0, 1}, {2, 3}, {4, 5}}, {0.5, 0.5, 0.5, 0.5}},
        {"8 points, top", 8, 8, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, {0, 1, 0, 0.6}},
        {"8 points, right", 8, 1, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, {1, 0, 0, 0.2}},
        {"48 points, left", 48, 4, {{0, 24}, {12, 36}}, {0, 0, 1, 0.2}},
        {"48 points, scale axis is grey", 48, 5, {{0, 24}, {12, 36}}, {0.5, 0.5, 0.5, 0.2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnnotationInput in = baseInput();
        in.currentPlane = row.plane;
        for (std::size_t i = 0; i < row.count; ++i) {
            // Points (i, 2i) are all distinct, so the ends of a line show which indices it joined.
            in.overlayPoints.push_back({static_cast<double>(i), 2.0 * static_cast<double>(i)});
        }
        const AnnotationContent c = kyn::annotationContent(in);
        EXPECT_TRUE(c.overlayPointsUsed);
        const std::vector<DrawItem> lines = itemsOfKind(c, DrawKind::Line);
        ASSERT_EQ(lines.size(), row.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].points[0], in.overlayPoints[row.lines[i].first]);
            EXPECT_EQ(lines[i].points[1], in.overlayPoints[row.lines[i].second]);
            EXPECT_EQ(lines[i].color, row.colour);
        }
        const std::vector<DrawItem> polygons = itemsOfKind(c, DrawKind::Polygon);
        // Only the 48-point figure also gets a grey polygon through all its points, at alpha 0.1.
        if (row.count == 48) {
            ASSERT_EQ(polygons.size(), 1u);
            EXPECT_EQ(polygons[0].points, in.overlayPoints);
            EXPECT_EQ(polygons[0].color, (Color{0.5, 0.5, 0.5, 0.1}));
        } else {
            EXPECT_TRUE(polygons.empty());
        }
    }
}

TEST(AnnotationContent, PlaneIndicatorAndAnchorMarker) {
    AnnotationInput in = baseInput();
    in.planeIndicatorImage = 22016;
    in.anchorPoint = Point{50.0, 60.0};
    const AnnotationContent c = kyn::annotationContent(in);
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items[0].imageId, 22016);
    // The plane image sits at cursor + (16, -32), that is (116, 168), in the initial colour at
    // alpha 0.4. The anchor marker sits 7 up and left of the anchor point.
    EXPECT_EQ(c.items[0].points, std::vector<Point>{Point(116.0, 168.0)});
    EXPECT_EQ(c.items[0].color, (Color{0.2, 0.3, 0.4, 0.4}));
    EXPECT_EQ(c.items[1].imageId, kyn::annoAnchorPt);
    EXPECT_EQ(c.items[1].points, std::vector<Point>{Point(43.0, 53.0)});
    EXPECT_EQ(c.items[1].color, kInitial);
}

TEST(AnnotationContent, CrosshairAlongTheAxesOutsideDrags) {
    AnnotationInput in = baseInput();
    in.useXhairCursor = true;
    // The expected ends use 1920, so the fraction of the screen width does not count toward the
    // line length.
    in.screenWidth = 1920.7;
    in.xAxisAngle = Angle::fromDegrees(-30.0);
    in.yAxisAngle = Angle::fromDegrees(-90.0);
    in.zAxisAngle = Angle::fromDegrees(30.0);
    in.hitView = 7;
    // With hitView 7, three axes are drawn, each through the cursor and reaching 1920 to either
    // side along its angle.
    std::vector<DrawItem> lines = itemsOfKind(kyn::annotationContent(in), DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    // The x axis at -30 degrees runs down to the right on screen.
    expectPointNear(lines[0].points[0], {100.0 + 1920.0 * std::sqrt(3.0) / 2.0, 200.0 + 960.0});
    expectPointNear(lines[0].points[1], {100.0 - 1920.0 * std::sqrt(3.0) / 2.0, 200.0 - 960.0});
    expectPointNear(lines[1].points[0], {100.0, 2120.0});
    EXPECT_EQ(lines[0].color, (Color{0, 0, 1, 0.2}));

    // With hitView 3, only two lines are drawn, one horizontal and one vertical, their ends again
    // 1920 from the cursor: 100 + 1920 = 2020 and 200 - 1920 = -1720.
    in.hitView = 3;
    lines = itemsOfKind(kyn::annotationContent(in), DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    expectPointNear(lines[0].points[0], {2020.0, 200.0});
    expectPointNear(lines[1].points[0], {100.0, -1720.0});

    // No crosshair is drawn during a drag or for a scale or rotate tool.
    in.dragged = true;
    EXPECT_TRUE(kyn::annotationContent(in).items.empty());
    in.dragged = false;
    in.scaleOrRotateTool = true;
    EXPECT_TRUE(kyn::annotationContent(in).items.empty());
}

TEST(AnnotationContent, CommonPointsInTheirOrder) {
    AnnotationInput in = baseInput();
    in.commonPoints[0] = Point{10, 10};
    in.commonPoints[1] = Point{20, 20};
    in.commonPoints[4] = Point{30, 30};
    // Stored common points draw nothing until showCommonPoints is set.
    EXPECT_TRUE(kyn::annotationContent(in).items.empty());
    in.showCommonPoints = true;
    const AnnotationContent c = kyn::annotationContent(in);
    ASSERT_EQ(c.items.size(), 3u);
    // Axonometric, left, right, top (left), ...
    EXPECT_EQ(c.items[0].imageId, 22000);
    EXPECT_EQ(c.items[1].imageId, 22004);
    EXPECT_EQ(c.items[2].imageId, 22001);
    EXPECT_EQ(c.items[2].points, std::vector<Point>{Point(-1, -1)});
}

TEST(AnnotationContent, TangentMarkers) {
    AnnotationInput in = baseInput();
    const Color green{0, 1, 0, 0.5};
    // Each marker gives a centre, a shape (0 drawn as an ellipse, 1 as a rectangle), a size,
    // whether it is filled, and a colour.
    in.tangentMarkers = {{{10, 10}, 0, 6.0, true, green}, {{40, 40}, 1, 8.0, false, kRed}};
    // The markers are drawn, and flagged as used, only while the tangent tool is in use.
    EXPECT_FALSE(kyn::annotationContent(in).tangentMarkersUsed);
    in.tangentTool = true;
    const AnnotationContent c = kyn::annotationContent(in);
    EXPECT_TRUE(c.tangentMarkersUsed);
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items[0].kind, DrawKind::Ellipse);
    EXPECT_TRUE(c.items[0].filled);
    EXPECT_EQ(c.items[0].color, green);
    // Size 6 around (10, 10) spans 7 to 13; size 8 around (40, 40) spans 36 to 44.
    EXPECT_EQ(c.items[0].points, (std::vector<Point>{{7, 7}, {13, 13}}));
    EXPECT_EQ(c.items[1].kind, DrawKind::Rectangle);
    EXPECT_FALSE(c.items[1].filled);
    EXPECT_EQ(c.items[1].points, (std::vector<Point>{{36, 36}, {44, 44}}));
}

TEST(AnnotationContent, ZonesWithNamesFramesAndHoverHandles) {
    AnnotationInput in = baseInput();
    in.zoneTool = true;
    // Each zone is {empty, left, top, right, bottom}. Zone 5 lies past the 800-wide view and zone
    // 6 is marked empty, so neither gets a name.
    in.zones[3] = {false, 50, 150, 250, 350};   // left view, under the cursor
    in.zones[4] = {false, 300, 100, 400, 200};  // right view
    in.zones[5] = {false, 900, 100, 1000, 200}; // outside the view
    in.zones[6] = {true, 0, 0, 800, 600};       // empty
    const AnnotationContent c = kyn::annotationContent(in);
    EXPECT_TRUE(c.zoneRectanglesUsed);
    const std::vector<DrawItem> texts = itemsOfKind(c, DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Left view");
    // The name sits 4 left of and 22 above the zone's top-left corner (50, 150).
    EXPECT_EQ(texts[0].points, std::vector<Point>{Point(46, 128)});
    EXPECT_EQ(texts[1].text, "Right view");
    const std::vector<DrawItem> frames = itemsOfKind(c, DrawKind::Rectangle);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].width, 3.0);
    EXPECT_EQ(frames[0].color, (Color{0, 0, 1, 0.5}));
    // The second frame lies 3 outside each edge of zone 3, drawn 1 wide.
    EXPECT_EQ(frames[1].points, (std::vector<Point>{{47, 147}, {253, 353}}));
    EXPECT_EQ(frames[1].width, 1.0);
    EXPECT_EQ(frames[2].color, (Color{0.75, 0.75, 0.75, 1.0}));
    // Eight white discs and eight outlines around the hovered zone only.
    const std::vector<DrawItem> handles = itemsOfKind(c, DrawKind::Ellipse);
    ASSERT_EQ(handles.size(), 16u);
    EXPECT_TRUE(handles[0].filled);
    // The handles are 8-wide circles around the hovered zone's corners and edge midpoints. The
    // first is at the top-left (50, 150), the fourth at (250, 250), the right midpoint, and the
    // last outline at (50, 250), the left midpoint.
    EXPECT_EQ(handles[0].points, (std::vector<Point>{{46, 146}, {54, 154}}));
    EXPECT_EQ(handles[3].points, (std::vector<Point>{{246, 246}, {254, 254}}));
    EXPECT_FALSE(handles[8].filled);
    EXPECT_EQ(handles[8].width, 2.0);
    EXPECT_EQ(handles[15].points, (std::vector<Point>{{46, 246}, {54, 254}}));
}

} // namespace
