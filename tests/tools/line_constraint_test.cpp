/*
 * Tests the helpers behind the axonometric line tool by calling each one directly with plain flags
 * and numbers, so no host or document is needed. The helpers covered snap a dragged end to a
 * projection axis or a 45-degree step, decide whether a press starts on an open path's end anchor,
 * decide whether the line joins that path and what survives, toggle the tool's stroke weight, and
 * build the help and annotation texts. Table-driven tests pass each row's name to SCOPED_TRACE so
 * a failure names its case.
 */
#include "tests/support/near.h"
#include "tests/support/projections.h"
#include "tools/line_constraint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using kyn::LineCommit;
using kyn::LineStart;
using kyn::PickUpHit;

// Both the cursor and the expected end are built with this helper, so each expectation depends
// only on a direction in degrees and a length.
ArtboardPoint towards(ArtboardPoint p, double degrees, double length) {
    return p.movedPolar(length, Angle::fromDegrees(degrees));
}

// Every row drags 120 units from the same start, and the end must keep that distance while only
// its direction changes. For example, -27 degrees in the isometric record lands on -30, and 160
// lands on 150, which is the same axis run backwards.
TEST(LineConstraint, DragSnapsToAnAxisOr45DegreesKeepingTheCursorDistance) {
    struct Row {
        const char* name;
        double dragDegrees;
        // aux selects the copied record whose X and Z axes sit at -10 and 60 degrees.
        bool shift, alt, aux;
        double wantDegrees;
    };
    const Row rows[] = {
        {"near the x axis", -27.0, false, false, false, -30.0},
        {"x axis in the opposite sense", 160.0, false, false, false, 150.0},
        {"near the z axis", 35.0, false, false, false, 30.0},
        {"near the y axis, upwards", 80.0, false, false, false, 90.0},
        {"shift at 50 degrees", 50.0, true, false, false, 45.0},
        {"shift with alt still steps by 45", 50.0, true, true, false, 45.0},
        {"shift near 0", -20.0, true, false, false, 0.0},
        {"alt leaves the direction free", 50.0, false, true, false, 50.0},
        {"auxiliary projection's x axis", -13.0, false, false, true, -10.0},
        {"auxiliary projection's z axis", 64.0, false, false, true, 60.0},
    };
    const kyn::ProjectionRecord iso = kyn::test::isometricRecord();
    // Only the two axis angles differ from the isometric record. A drag at -13 therefore snaps to
    // -10, and one at 64 snaps to 60, only if constrainedLineEnd reads the record it is handed.
    kyn::ProjectionRecord aux = iso;
    aux.xAxisAngle = Angle::fromDegrees(-10.0);
    aux.zAxisAngle = Angle::fromDegrees(60.0);
    const ArtboardPoint start{200.0, 300.0};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::ProjectionRecord& projection = row.aux ? aux : iso;
        const ArtboardPoint cursor = towards(start, row.dragDegrees, 120.0);
        const ArtboardPoint end =
            kyn::constrainedLineEnd(start, cursor, projection, row.shift, row.alt);
        // A wrong end is caught three ways: as a point, as a direction and as a length.
        EXPECT_TRUE(kyn::test::isNear(end, towards(start, row.wantDegrees, 120.0), 1e-9));
        EXPECT_TRUE(kyn::test::isNearDegrees(start.angleTo(end), row.wantDegrees, 1e-9));
        EXPECT_TRUE(kyn::test::isNear(start.distanceTo(end), 120.0, 1e-9));
    }
}

// Only a hit that is on a path, on an open path, of the hit type the anchor rows share, and at
// index 0 or count-1 yields a start. With a count of 4, index 1 is a middle anchor and gives
// Elsewhere.
TEST(LineConstraint, LineStartsOnTheEndAnchorsOfOpenPathsOnly) {
    struct Row {
        const char* name;
        bool isHit, isPath, closed;
        int hitType, index, count;
        LineStart want;
    };
    const Row rows[] = {
        {"first anchor", true, true, false, 10, 0, 4, LineStart::FirstAnchor},
        {"last anchor", true, true, false, 10, 3, 4, LineStart::LastAnchor},
        {"middle anchor", true, true, false, 10, 1, 4, LineStart::Elsewhere},
        {"on a segment", true, true, false, 2, 0, 4, LineStart::Elsewhere},
        {"closed path", true, true, true, 10, 0, 4, LineStart::Elsewhere},
        {"not a path", true, false, false, 10, 0, 4, LineStart::Elsewhere},
        {"no hit", false, true, false, 10, 0, 4, LineStart::Elsewhere},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::lineStartOnPath(row.isHit, row.isPath, row.closed, row.hitType, row.index,
                                       row.count),
                  row.want);
    }
}

// In the calls shown, the join happens when exactly one of the second and third flags is set, so
// Ctrl reverses the automatic setting. A false first flag or kNoArt as the path gives no join.
TEST(LineConstraint, CtrlReversesAutomaticConcatenation) {
    const hdi::core::ArtHandle path = 42;
    EXPECT_TRUE(kyn::shouldJoinLine(true, true, false, path));
    EXPECT_FALSE(kyn::shouldJoinLine(true, true, true, path));
    EXPECT_TRUE(kyn::shouldJoinLine(true, false, true, path));
    EXPECT_FALSE(kyn::shouldJoinLine(true, false, false, path));
    EXPECT_FALSE(kyn::shouldJoinLine(false, true, false, path));
    EXPECT_FALSE(kyn::shouldJoinLine(true, true, false, hdi::core::kNoArt));
}

// A join wins even at length 1. Otherwise a length of 2 keeps the line and 1 deletes it. Only
// Deleted makes the remembered last art kNoArt.
TEST(LineConstraint, RefusedJoinKeepsTheLineAndShortLinesAreForgotten) {
    const hdi::core::ArtHandle line = 7;
    EXPECT_EQ(kyn::lineCommit(true, 1.0), LineCommit::Joined);
    EXPECT_EQ(kyn::lineCommit(false, 100.0), LineCommit::Line);
    EXPECT_EQ(kyn::lineCommit(false, 2.0), LineCommit::Line);
    EXPECT_EQ(kyn::lineCommit(false, 1.0), LineCommit::Deleted);
    EXPECT_EQ(kyn::lastArtAfterCommit(LineCommit::Deleted, line), hdi::core::kNoArt);
    EXPECT_EQ(kyn::lastArtAfterCommit(LineCommit::Line, line), line);
    EXPECT_EQ(kyn::lastArtAfterCommit(LineCommit::Joined, line), line);
}

TEST(LineConstraint, ClicksToggleBetweenDetailAndOutlineWeights) {
    // 0.5 is neither weight, and the first toggle from it gives 0.25. After that, each toggle
    // swaps between 0.25 and 0.75.
    double weight = 0.5;
    const double want[] = {0.25, 0.75, 0.25, 0.75};
    const char* texts[] = {"Stroke wt. 0.25 pt", "Stroke wt. 0.75 pt", "Stroke wt. 0.25 pt",
                           "Stroke wt. 0.75 pt"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        weight = kyn::toggledStrokeWeight(weight, 0.25, 0.75);
        EXPECT_EQ(weight, want[i]);
        // strokeUnit(false) must supply the "pt" seen in the expected texts.
        EXPECT_EQ(kyn::strokeWeightText(weight, kyn::strokeUnit(false)), texts[i]);
    }
    EXPECT_EQ(kyn::strokeUnit(true), "mm");
}

// The rows pass a tool weight of 0.25, a style width of 1 and a hit path width of 3. Without Alt,
// the annotation shows the tool weight with a toggle hint when applyWt is set, and otherwise the
// style width with a bare trailing newline. With Alt, the hit decides the text: help only for no
// hit, the hit path's width for a stroked path, and nothing for an unstroked one.
TEST(LineConstraint, TrackTexts) {
    struct Row {
        const char* name;
        bool alt, applyWt;
        PickUpHit hit;
        std::optional<std::string> help, annotation;
    };
    const std::string drawHelp =
        "Drag to draw axonometric constrained line\nAlt-click on path to pick up path style\n";
    const Row rows[] = {
        {"drawing with the tool weight", false, true, PickUpHit::None, drawHelp,
         "Stroke wt. 0.25 pt\nClick to toggle width"},
        {"drawing with the style's width", false, false, PickUpHit::None, drawHelp,
         "Stroke wt. 1 pt\n"},
        {"pick-up over empty canvas", true, true, PickUpHit::None,
         "Find a stroked path to pick up its style", std::nullopt},
        {"pick-up over a stroked path", true, false, PickUpHit::Stroked, std::nullopt,
         "Stroke wt. 3 pt"},
        {"pick-up over a path without stroke", true, false, PickUpHit::Unstroked, std::nullopt,
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::ToolTexts texts =
            kyn::lineToolTrackTexts(row.alt, row.applyWt, 0.25, 1.0, row.hit, 3.0, "pt");
        EXPECT_EQ(texts.helpText, row.help);
        EXPECT_EQ(texts.annotationText, row.annotation);
    }
}

// The two calls differ in both flags at once. The second adds a leading weight line and a trailing
// auto-concatenate line, and puts a newline after the last drag hint.
TEST(LineConstraint, DragHelp) {
    EXPECT_EQ(kyn::lineToolDragHelp(false, 0.25, "pt", false),
              "Drag to draw axonometric constrained line\nShift drag to constrain to 45\u00b0\n"
              "Alt-drag to draw unconstrained lines");
    EXPECT_EQ(kyn::lineToolDragHelp(true, 0.75, "pt", true),
              "Stroke wt. 0.75 pt\nDrag to draw axonometric constrained line\n"
              "Shift drag to constrain to 45\u00b0\nAlt-drag to draw unconstrained lines\n"
              "Auto-concatenate enabled");
}

} // namespace
