/*
 * Checks ArtboardRect, a rectangle held as four edges that fromEdges stores in the order given,
 * even when swapped. fromCorners and fromOriginSize build from points and sizes, and normalized
 * sorts the edges. width, height, area, center, containsPoint, inset, united and intersects must
 * give the same answers for swapped edges as for sorted ones. Edges count as inside, so touching
 * rectangles intersect and a zero-size rectangle contains its one point.
 */
#include "tests/support/near.h"

#include "kit/artboard_rect.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;

// The default rectangle is the point 0,0 with zero area. It still contains 0,0 because edges are
// inclusive, yet a point 1e-9 below falls outside, so there is no tolerance.
TEST(ArtboardRectTest, DefaultIsEmptyAtOrigin) {
    const ArtboardRect r;
    EXPECT_EQ(r, ArtboardRect::fromEdges(0, 0, 0, 0));
    EXPECT_EQ(r.area(), 0.0);
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_FALSE(r.containsPoint({0, 1e-9}));
}

TEST(ArtboardRectTest, BuildersAndNormalisation) {
    struct Row {
        const char* name;
        ArtboardRect built;
        ArtboardRect normalised;
        double width;
        double height;
    };
    // Worked case: fromOriginSize({5,5}, -10, -4) spans back to x -5..5 and y 1..5. Width and
    // height still read 10 and 4, so they are magnitudes whatever the edge order.
    const Row rows[] = {
        {"edges in order", ArtboardRect::fromEdges(1, 2, 11, 22),
         ArtboardRect::fromEdges(1, 2, 11, 22), 10, 20},
        {"edges swapped", ArtboardRect::fromEdges(11, 22, 1, 2),
         ArtboardRect::fromEdges(1, 2, 11, 22), 10, 20},
        {"origin and size", ArtboardRect::fromOriginSize({-5, 5}, 10, 4),
         ArtboardRect::fromEdges(-5, 5, 5, 9), 10, 4},
        {"negative size spans back", ArtboardRect::fromOriginSize({5, 5}, -10, -4),
         ArtboardRect::fromEdges(-5, 1, 5, 5), 10, 4},
        {"corners top-left, bottom-right", ArtboardRect::fromCorners({0, 0}, {3, 4}),
         ArtboardRect::fromEdges(0, 0, 3, 4), 3, 4},
        {"corners bottom-left, top-right", ArtboardRect::fromCorners({0, 4}, {3, 0}),
         ArtboardRect::fromEdges(0, 0, 3, 4), 3, 4},
        {"corners bottom-right, top-left", ArtboardRect::fromCorners({3, 4}, {0, 0}),
         ArtboardRect::fromEdges(0, 0, 3, 4), 3, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ArtboardRect n = row.built.normalized();
        EXPECT_EQ(n, row.normalised);
        EXPECT_LE(n.left(), n.right());
        EXPECT_LE(n.top(), n.bottom());
        // These are read from the rectangle as built, not the normalised one, so swapped edges
        // must not give negative sizes or area.
        EXPECT_EQ(row.built.width(), row.width);
        EXPECT_EQ(row.built.height(), row.height);
        EXPECT_EQ(row.built.area(), row.width * row.height);
        // The centre is the midpoint of the edges, which is the same in either order, so the
        // unnormalised rectangle can be compared with the sorted one.
        EXPECT_EQ(row.built.center(), n.center());
    }
    // fromCorners is already normalised; fromEdges keeps what it is given.
    EXPECT_EQ(ArtboardRect::fromCorners({5, 6}, {1, 2}).left(), 1.0);
    EXPECT_EQ(ArtboardRect::fromEdges(5, 6, 1, 2).left(), 5.0);
}

TEST(ArtboardRectTest, Setters) {
    // Each setter moves one edge alone. Starting from the default, the result equals
    // fromEdges(-1,-2,3,4), and its centre is ((-1+3)/2, (-2+4)/2) = (1,1).
    ArtboardRect r;
    r.setLeft(-1);
    r.setTop(-2);
    r.setRight(3);
    r.setBottom(4);
    EXPECT_EQ(r, ArtboardRect::fromEdges(-1, -2, 3, 4));
    EXPECT_EQ(r.center(), ArtboardPoint(1, 1));
}

TEST(ArtboardRectTest, ContainsPointIncludesEdges) {
    struct Row {
        const char* name;
        ArtboardPoint p;
        bool inside;
    };
    const Row rows[] = {
        {"inside", {5, 5}, true},
        {"top-left corner", {0, 0}, true},
        {"bottom-right corner", {10, 20}, true},
        {"left edge", {0, 7}, true},
        {"bottom edge", {3, 20}, true},
        {"just left", {-1e-9, 5}, false},
        {"just below", {5, 20.000001}, false},
        {"above", {5, -1}, false},
        {"far right", {11, 5}, false},
    };
    const ArtboardRect normal = ArtboardRect::fromEdges(0, 0, 10, 20);
    // The same edges in reverse order must classify every row identically, so containsPoint
    // behaves as if the edges were sorted.
    const ArtboardRect swapped = ArtboardRect::fromEdges(10, 20, 0, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(normal.containsPoint(row.p), row.inside);
        EXPECT_EQ(swapped.containsPoint(row.p), row.inside);
    }
}

TEST(ArtboardRectTest, Inset) {
    struct Row {
        const char* name;
        ArtboardRect in;
        double dx;
        double dy;
        ArtboardRect out;
    };
    // Positive insets pull each edge inward and negative ones push it out. Worked case: width 10
    // inset by 8 would put left at 8 and right at 2, so both stop at the centre x 5, while y moves
    // normally by 2.
    const Row rows[] = {
        {"shrink", ArtboardRect::fromEdges(0, 0, 10, 20), 1, 2,
         ArtboardRect::fromEdges(1, 2, 9, 18)},
        {"negative grows", ArtboardRect::fromEdges(0, 0, 10, 20), -1, -2,
         ArtboardRect::fromEdges(-1, -2, 11, 22)},
        {"swapped edges", ArtboardRect::fromEdges(10, 20, 0, 0), 1, 2,
         ArtboardRect::fromEdges(1, 2, 9, 18)},
        {"past the middle stops at the centre", ArtboardRect::fromEdges(0, 0, 10, 20), 8, 2,
         ArtboardRect::fromEdges(5, 2, 5, 18)},
        {"grows an empty rectangle", ArtboardRect(), -3, -3, ArtboardRect::fromEdges(-3, -3, 3, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.in.inset(row.dx, row.dy), row.out);
    }
}

TEST(ArtboardRectTest, UnitedAndIntersects) {
    struct Row {
        const char* name;
        ArtboardRect a;
        ArtboardRect b;
        ArtboardRect united;
        bool intersects;
    };
    const ArtboardRect base = ArtboardRect::fromEdges(0, 0, 10, 10);
    // united is the bounding box of both rectangles, and intersects treats a shared edge or corner
    // as overlap. The zero-size rectangle at 20,20 does not meet base, yet it still stretches the
    // union to 20,20, so empty rectangles are not skipped.
    const Row rows[] = {
        {"overlap", base, ArtboardRect::fromEdges(5, 5, 15, 15),
         ArtboardRect::fromEdges(0, 0, 15, 15), true},
        {"inside", base, ArtboardRect::fromEdges(2, 2, 3, 3), base, true},
        {"touching edge", base, ArtboardRect::fromEdges(10, 0, 20, 10),
         ArtboardRect::fromEdges(0, 0, 20, 10), true},
        {"touching corner", base, ArtboardRect::fromEdges(10, 10, 20, 20),
         ArtboardRect::fromEdges(0, 0, 20, 20), true},
        {"apart horizontally", base, ArtboardRect::fromEdges(11, 0, 20, 10),
         ArtboardRect::fromEdges(0, 0, 20, 10), false},
        {"apart vertically", base, ArtboardRect::fromEdges(0, -5, 10, -1),
         ArtboardRect::fromEdges(0, -5, 10, 10), false},
        {"swapped edges", base, ArtboardRect::fromEdges(15, 15, 5, 5),
         ArtboardRect::fromEdges(0, 0, 15, 15), true},
        {"point outside", base, ArtboardRect::fromEdges(20, 20, 20, 20),
         ArtboardRect::fromEdges(0, 0, 20, 20), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both argument orders are checked, so united and intersects must be symmetric, including
        // when one side has swapped edges.
        EXPECT_EQ(row.a.united(row.b), row.united);
        EXPECT_EQ(row.b.united(row.a), row.united);
        EXPECT_EQ(row.a.intersects(row.b), row.intersects);
        EXPECT_EQ(row.b.intersects(row.a), row.intersects);
    }
}

} // namespace
