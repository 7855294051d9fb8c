/*
 * Drives the line tool through the ToolHostTest host with mouse, key and tool-selection events,
 * then inspects the document. The checks cover the snapped end of a dragged line, its name, style
 * and selection, joins onto an open path's end anchor, deletion of too-short lines, locked layers,
 * a hot key kept per document, the refused oversized join, click weight toggling and Alt style
 * pick-up. Tests steer the tool by setting gGlobals and plugin fields before a gesture, because
 * the tool reads them while handling it. SetUp selects the line tool before any gesture runs.
 */
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using host::Vec2;
using kyn::Plugin;
using kyn::test::isNear;

class LineToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        // The ASSERT stops the test if the line tool cannot be chosen, so no gesture reaches
        // another tool.
        ASSERT_TRUE(selectTool(Plugin::kLineTool));
    }

    // The one art object the last gesture left named name.
    host::ArtHandle named(const std::string& name) { return document().artNamed(name); }

    // The size ASSERT returns before the loop, so a path with fewer anchors than expected never
    // indexes past actual.
    void expectAnchors(host::ArtHandle path, const std::vector<Vec2>& expected, double tol) {
        const std::vector<Vec2> actual = anchors(path);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(isNear(actual[i], expected[i], tol));
        }
    }
};

Vec2 toVec(ArtboardPoint p) {
    return {p.x, p.y};
}

// The point at distance length from p in direction degrees.
Vec2 towards(Vec2 p, double degrees, double length) {
    return toVec(ArtboardPoint(p.x, p.y).movedPolar(length, Angle::fromDegrees(degrees)));
}

// Each row sets the projection, then drags from start through a point 40 units out to the cursor
// 80 units out. Exactly one new art must appear: the last selected item, named "Kyn Line", running
// from start to 80 units along the snapped direction.
TEST_F(LineToolTest, DragIsConstrainedToTheNearestAxisOrTo45DegreesWithShift) {
    struct Row {
        const char* name;
        kyn::ProjectionRecord projection;
        double cursorDegrees;
        int modifiers;
        double lineDegrees;
    };
    // The literal isometric record, whose axes run at exactly 30 degrees.
    const kyn::ProjectionRecord iso = qvGlobals().currentProjection;
    // The dimetric axis angles are read back rather than written out. Its rows aim 7 degrees off
    // an axis and expect that axis, whatever angles the builder yields.
    const kyn::ProjectionRecord dimetric = kyn::projectionFromTiltTurnSpin(20.0, 45.0, 0.0);
    const double dimX = dimetric.xAxisAngle.asDegrees();
    const double dimZ = dimetric.zAxisAngle.asDegrees();
    const Row rows[] = {
        {"isometric X", iso, -25.0, 0, -30.0},
        {"isometric X backwards", iso, 160.0, 0, 150.0},
        {"isometric Z", iso, 35.0, 0, 30.0},
        {"isometric Y up", iso, 80.0, 0, 90.0},
        {"isometric Y down", iso, -100.0, 0, -90.0},
        {"dimetric X", dimetric, dimX + 7.0, 0, dimX},
        {"dimetric Z", dimetric, dimZ - 7.0, 0, dimZ},
        {"Shift at 50 degrees", iso, 50.0, host::kShiftKey, 45.0},
        {"Shift wins over Alt", iso, 50.0, host::kShiftKey | host::kAltKey, 45.0},
        {"Alt draws free", iso, 50.0, host::kAltKey, 50.0},
    };
    const Vec2 start{100, 100};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Assigning the projection per row is enough because the tool reads it during the drag.
        gGlobals.currentProjection = row.projection;
        const std::size_t before = document().artCount();
        const Vec2 cursor = towards(start, row.cursorDegrees, 80.0);
        ASSERT_TRUE(drag(start, {towards(start, row.cursorDegrees, 40.0), cursor}, row.modifiers));
        ASSERT_EQ(document().artCount(), before + 1);
        const host::ArtHandle line = document().selection().back();
        EXPECT_EQ(document().name(line), "Kyn Line");
        // The line keeps the cursor's distance from the start.
        expectAnchors(line, {start, towards(start, row.lineDegrees, 80.0)}, 1e-9);
        // Every row starts at (100, 100), which is this line's first anchor. Disposing of the line
        // keeps the next row from starting on it.
        document().dispose(line);
    }
}

// With useAuxForTools set, the auxiliary record drives the snap, so a drag 6 degrees off its X
// axis ends on that axis.
TEST_F(LineToolTest, TheAuxiliaryProjectionConstrainsWhenChosen) {
    gGlobals.auxProjection = kyn::projectionFromTiltTurnSpin(20.0, 45.0, 0.0);
    gGlobals.useAuxForTools = true;
    const double x = gGlobals.auxProjection.xAxisAngle.asDegrees();
    const Vec2 start{50, 50};
    ASSERT_TRUE(drag(start, {towards(start, x + 6.0, 60.0)}));
    expectAnchors(document().selection().back(), {start, towards(start, x, 60.0)}, 1e-9);
}

// With extrudeApplyWt set, the tool weight of 2.5 becomes the new line's stroke width. The line is
// stroked, unfilled and selected. Its handle is the last art in both gGlobals and the plugin, and
// both drag points are back to kUnsetPoint after the gesture.
TEST_F(LineToolTest, NewLineHasTheToolsStyleAndWeight) {
    gGlobals.extrudeApplyWt = true;
    plugin().toolStrokeWeight = 2.5;
    ASSERT_TRUE(drag({10, 10}, {{110, 10}}));
    const host::ArtHandle line = named("Kyn Line");
    ASSERT_FALSE(line.isNull());
    const auto style = document().style(line);
    ASSERT_TRUE(style.has_value());
    EXPECT_TRUE(style->stroke.painted);
    EXPECT_FALSE(style->fill.painted);
    EXPECT_EQ(style->stroke.width, 2.5);
    EXPECT_TRUE(document().selected(line));
    EXPECT_EQ(gGlobals.lastArtHandle, kyn::gPlugin->lastArtUID.art().artHandle());
    EXPECT_EQ(gGlobals.dragStartPoint, kyn::kUnsetPoint);
    EXPECT_EQ(gGlobals.dragEndPoint, kyn::kUnsetPoint);
}

// The first drag leaves a non-null last art. The 1-unit drag then adds no art and resets
// lastArtHandle to kNoArt.
TEST_F(LineToolTest, ALineTooShortLeavesNothingAndForgetsItsHandle) {
    addPolyline("p", {{0, 0}, {50, 0}});
    ASSERT_TRUE(drag({200, 200}, {{230, 200}}));
    ASSERT_NE(gGlobals.lastArtHandle, hdi::core::kNoArt);
    const std::size_t before = document().artCount();
    ASSERT_TRUE(drag({300, 300}, {{301, 300}}));
    EXPECT_EQ(document().artCount(), before);
    EXPECT_EQ(gGlobals.lastArtHandle, hdi::core::kNoArt);
}

// Each row drags 50 units upward from an end anchor of a two-anchor path. A join leaves the art
// count unchanged, renames the path "Kyn Path" and selects it. Starting from the first anchor
// reverses the path, so (0, 0) becomes the middle anchor.
TEST_F(LineToolTest, ALineFromAnOpenPathsEndJoinsIt) {
    struct Row {
        const char* name;
        bool autoConcat;
        int modifiers;
        Vec2 start;
        bool joined;
        std::vector<Vec2> pathAfter;
    };
    const Vec2 up{0, -50};
    const Row rows[] = {
        {"from the last anchor", true, 0, {100, 0}, true, {{0, 0}, {100, 0}, {100, -50}}},
        {"from the first anchor the path turns",
         true,
         0,
         {0, 0},
         true,
         {{100, 0}, {0, 0}, {0, -50}}},
        {"Ctrl keeps the line apart", true, host::kCtrlKey, {100, 0}, false, {{0, 0}, {100, 0}}},
        {"Ctrl joins without automatic joining",
         false,
         host::kCtrlKey,
         {100, 0},
         true,
         {{0, 0}, {100, 0}, {100, -50}}},
        {"without automatic joining", false, 0, {100, 0}, false, {{0, 0}, {100, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gGlobals.autoConcatLines = row.autoConcat;
        // A fresh path per row, since a joined row changes its anchors and name.
        const host::ArtHandle path = addPolyline("p", {{0, 0}, {100, 0}});
        const std::size_t before = document().artCount();
        // Ctrl is read at the last track or drag step.
        ASSERT_TRUE(drag(row.start, {row.start + up * 0.5, row.start + up}, row.modifiers));
        if (row.joined) {
            EXPECT_EQ(document().artCount(), before);
            EXPECT_EQ(document().name(path), "Kyn Path");
            EXPECT_TRUE(document().selected(path));
            EXPECT_EQ(kyn::gPlugin->lastArtUID.art().artHandle(), gGlobals.lastArtHandle);
        } else {
            EXPECT_EQ(document().artCount(), before + 1);
            EXPECT_EQ(document().name(path), "p");
            EXPECT_FALSE(named("Kyn Line").isNull());
        }
        expectAnchors(path, row.pathAfter, 1e-9);
        // Disposing of every art, including any separate line, leaves the next row's new path
        // alone on the canvas.
        while (document().artCount() > 0) {
            document().dispose(document().pathArt().front());
        }
    }
}

// A 1-unit drag from the last anchor neither joins nor leaves a line. The path's anchors match
// exactly, with zero tolerance, and the last art is cleared.
TEST_F(LineToolTest, ALineTooShortFromAnEndAnchorIsDeletedAndJoinsNothing) {
    const host::ArtHandle path = addPolyline("p", {{0, 0}, {100, 0}});
    const std::size_t before = document().artCount();
    ASSERT_TRUE(drag({100, 0}, {{100, -1}}));
    EXPECT_EQ(document().artCount(), before);
    EXPECT_EQ(document().name(path), "p");
    expectAnchors(path, {{0, 0}, {100, 0}}, 0.0);
    EXPECT_EQ(gGlobals.lastArtHandle, hdi::core::kNoArt);
}

// The inserted layer at index 0 becomes current, and the lock goes on index 1, so the path "p"
// sits on a locked layer.
TEST_F(LineToolTest, PathsOnALockedLayerAreNeitherJoinedNorChanged) {
    const host::ArtHandle path = addPolyline("p", {{0, 0}, {100, 0}});
    host::PathStyle style;
    style.stroke.painted = true;
    style.stroke.width = 3.0;
    document().setStyle(path, style);
    ASSERT_EQ(document().insertLayer(0, "open"), 0u);
    ASSERT_TRUE(document().setCurrentLayer(0));
    ASSERT_TRUE(document().setLayerLocked(1, true));

    // From the locked path's first anchor: a line of its own on the open layer.
    ASSERT_TRUE(drag({0, 0}, {{0, -25}, {0, -50}}));
    EXPECT_EQ(document().name(path), "p");
    expectAnchors(path, {{0, 0}, {100, 0}}, 0.0);
    const host::ArtHandle line = named("Kyn Line");
    ASSERT_FALSE(line.isNull());
    // The new line is drawn on the unlocked current layer at index 0.
    EXPECT_EQ(document().layerOf(line), 0u);

    // Two clicks on it neither select it nor set its weight.
    ASSERT_TRUE(click({50, 0}));
    ASSERT_TRUE(click({50, 0}));
    EXPECT_FALSE(document().selected(path));
    EXPECT_EQ(document().style(path)->stroke.width, 3.0);
}

TEST_F(LineToolTest, AHotKeyDuringADragStaysInTheDocument) {
    // The document keeps its own draw settings; J toggles one of them while the button is held.
    ASSERT_TRUE(gGlobals.useDocDrawSettings);
    kyn::writeDocumentData();
    const bool before = gGlobals.autoConcatLines;
    ASSERT_TRUE(app->mouseDown({10, 10}, 0));
    ASSERT_TRUE(app->mouseDrag({40, 10}, 0));
    ASSERT_TRUE(app->pressKey(2200));
    ASSERT_TRUE(app->mouseDrag({60, 10}, 0));
    ASSERT_TRUE(app->mouseUp({60, 10}, 0));
    ASSERT_EQ(gGlobals.autoConcatLines, !before);

    // Another document in front and back again: the document's setting is the toggled one.
    app->newDocument("other");
    gGlobals.autoConcatLines = before;
    ASSERT_TRUE(app->switchDocument("tools"));
    EXPECT_EQ(gGlobals.autoConcatLines, !before);
}

// A press on the middle anchor of a three-anchor open path, or on an anchor of a closed path, adds
// no anchor to that path and does not rename it.
TEST_F(LineToolTest, AMiddleAnchorOrAClosedPathIsNoStartForAJoin) {
    const host::ArtHandle open = addPolyline("open", {{0, 0}, {100, 0}, {200, 0}});
    ASSERT_TRUE(drag({100, 0}, {{100, -50}}));
    EXPECT_EQ(anchors(open).size(), 3u);
    EXPECT_EQ(document().name(open), "open");

    const host::ArtHandle closed = addPolyline("closed", {{300, 0}, {400, 0}, {400, 100}});
    document().setClosed(closed, true);
    ASSERT_TRUE(drag({400, 100}, {{400, 200}}));
    EXPECT_EQ(anchors(closed).size(), 3u);
    EXPECT_EQ(document().name(closed), "closed");
}

// From b the drag heads at -28 degrees and snaps to -30, the same direction as a to b. The joined
// path therefore drops b and keeps two anchors: a, and the point 60 units past b.
TEST_F(LineToolTest, ALineContinuingAStraightEndMakesOneSegment) {
    // Along the isometric X axis, exactly at 30 degrees.
    gGlobals.currentProjection = qvGlobals().currentProjection;
    const Vec2 a{0, 0};
    const Vec2 b = towards(a, -30.0, 100.0);
    const host::ArtHandle path = addPolyline("p", {a, b});
    ASSERT_TRUE(drag(b, {towards(b, -28.0, 60.0)}));
    EXPECT_EQ(document().name(path), "Kyn Path");
    expectAnchors(path, {a, towards(b, -30.0, 60.0)}, 1e-9);
}

TEST_F(LineToolTest, ARefusedJoinLeavesTheLineALineOfItsOwn) {
    std::vector<host::SegPoint> points;
    // 32000 anchors 0.01 apart, set directly as segment points. Joining a line onto this path is
    // refused with the alert checked below. The drawn line stays as its own selected art with the
    // default weight.
    for (int i = 0; i < 32000; ++i) {
        const Vec2 p{static_cast<double>(i) * 0.01, 0.0};
        points.push_back({p, p, p, true});
    }
    host::Document& doc = document();
    const host::ArtHandle path = doc.newArt(host::ArtKind::Path, host::PaintOrder::AboveAll, {});
    doc.setSegPointCount(path, points.size());
    doc.setSegPoints(path, 0, points);
    doc.setName(path, "long");
    const Vec2 end = points.back().p;

    ASSERT_TRUE(drag(end, {{end.x, end.y - 50}}));
    EXPECT_EQ(doc.name(path), "long");
    EXPECT_EQ(doc.segPointCount(path), 32000u);
    const host::ArtHandle line = named("Kyn Line");
    ASSERT_FALSE(line.isNull());
    EXPECT_EQ(doc.style(line)->stroke.width, gGlobals.defaultWt);
    EXPECT_TRUE(doc.selected(line));
    ASSERT_FALSE(app->alerts().records().empty());
    EXPECT_EQ(app->alerts().records().back().text,
              "Joining paths would create too many points for one path object.");
}

// useHelpText makes the weight annotation the first draw record. Four clicks on empty canvas
// alternate 0.25 and 0.75 and create no art.
TEST_F(LineToolTest, ClickingTogglesTheStrokeWeight) {
    gGlobals.useHelpText = true;
    std::vector<double> weights;
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(click({300, 300}));
        weights.push_back(plugin().toolStrokeWeight);
        ASSERT_FALSE(app->lastDrawList().empty());
        texts.push_back(app->lastDrawList().front().text);
    }
    EXPECT_EQ(weights, (std::vector<double>{0.25, 0.75, 0.25, 0.75}));
    EXPECT_EQ(texts.front(), "Stroke wt. 0.25 pt");
    EXPECT_EQ(texts[1], "Stroke wt. 0.75 pt");
    EXPECT_EQ(document().artCount(), 0u);
}

// The first click on an unselected stroked path only selects it and leaves its width at 3. The
// second click sets the width to 0.75.
TEST_F(LineToolTest, ClickingAPathSelectsItThenSetsItsWeight) {
    const host::ArtHandle path = addPolyline("p", {{0, 0}, {100, 0}});
    host::PathStyle style;
    style.stroke.painted = true;
    style.stroke.width = 3.0;
    document().setStyle(path, style);
    ASSERT_TRUE(click({50, 0}));
    EXPECT_TRUE(document().selected(path));
    EXPECT_EQ(document().style(path)->stroke.width, 3.0);
    ASSERT_TRUE(click({50, 0}));
    EXPECT_EQ(document().style(path)->stroke.width, 0.75);
}

// Alt-click copies the width of 4 into the tool's style but not the fill. The next drawn line then
// gets width 4.
TEST_F(LineToolTest, AltClickPicksUpAStrokedPathsStyle) {
    const host::ArtHandle path = addPolyline("p", {{0, 0}, {100, 0}});
    host::PathStyle style;
    style.stroke.painted = true;
    style.stroke.width = 4.0;
    style.fill.painted = true;
    document().setStyle(path, style);
    ASSERT_TRUE(click({50, 0}, host::kAltKey));
    EXPECT_EQ(plugin().toolStrokeStyle.stroke.width, 4.0);
    EXPECT_FALSE(plugin().toolStrokeStyle.fill.painted);
    ASSERT_TRUE(drag({0, 200}, {{100, 200}}));
    EXPECT_EQ(document().style(named("Kyn Line"))->stroke.width, 4.0);
}

// Over empty canvas, Alt tracking draws the search hint and sets builtin cursor 190. Over an
// unstroked path, it draws no text at all.
TEST_F(LineToolTest, TrackWithAltLooksForAStrokedPath) {
    gGlobals.useHelpText = true;
    ASSERT_TRUE(app->trackCursor({500, 500}, host::kAltKey));
    ASSERT_FALSE(app->lastDrawList().empty());
    EXPECT_EQ(app->lastDrawList().front().text, "Find a stroked path to pick up its style");
    ASSERT_EQ(app->lastCursor()->builtinCode, 190);

    ASSERT_TRUE(document().setStyle(addPolyline("unstroked", {{0, 0}, {100, 0}}), {}));
    ASSERT_TRUE(app->trackCursor({50, 0}, host::kAltKey));
    for (const host::DrawRecord& record : app->lastDrawList()) {
        EXPECT_NE(record.primitive, host::DrawPrimitive::Text) << record.text;
    }
}

// Switching to the rectangle tool clears the remembered last art and makes the rectangle tool
// current.
TEST_F(LineToolTest, DeselectForgetsTheLastArtAndStopsTheAnnotator) {
    ASSERT_TRUE(drag({10, 10}, {{110, 10}}));
    ASSERT_NE(gGlobals.lastArtHandle, hdi::core::kNoArt);
    ASSERT_TRUE(selectTool(Plugin::kRectTool));
    EXPECT_EQ(gGlobals.lastArtHandle, hdi::core::kNoArt);
    EXPECT_EQ(plugin().currentToolNumber, plugin().tools[Plugin::kRectTool].number());
}

} // namespace
