/*
 * Tests transformation objects: plugin groups that wrap the selected art and keep an operation
 * list and an orientation, from which the host regenerates a result art through pending updates.
 * The fixture creates objects through the panel's create button and rewrites their records the way
 * the panel does. Every record write must be followed by `runPendingUpdates` before the result is
 * read, because the result only changes when the update runs. The tests cover creation,
 * projection, moves, update counting, Edit Original isolation, Expand, extrusion, Release, saving
 * and reopening, and the edge-on threshold.
 */
#include "projection/art_dictionary_io.h"
#include "projection/project_art.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/object_placement.h"
#include "solids/selected_objects.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;
using kyn::FaceCode;
using kyn::TransformationObject;
using kyn::TransformationOp;
using kyn::test::isNear;

// Tolerance for doubles that the tests expect to match exactly, apart from rounding.
constexpr double kExact = 1e-9;
// Label of the panel button that wraps the current selection into a new object; an Alt-click
// creates it with a copy and leaves the art in place.
constexpr const char* kCreate = "Create Transformation Object";

// Collects each anchor that the segment range yields, in path order, so that whole paths can be
// compared with `EXPECT_EQ` against point lists.
std::vector<ArtboardPoint> anchorsOf(const Art& path) {
    std::vector<ArtboardPoint> out;
    for (const auto& s : path.path().segPointsRange(0, 64)) {
        out.push_back(s.p);
    }
    return out;
}

class TransformationObjectTest : public kyn::test::ToolHostTest {
protected:
    // A square selected alone and wrapped into a new object, brought up to date.
    Art makeObject(ArtboardPoint at = {100, 100}, double side = 40) {
        // The square runs from `at` to `at + side`; the defaults give anchors from (100, 100) to
        // (140, 140).
        Art square = hdi::core::newRectArt(at, side, side);
        // Create wraps the whole selection, so the square must be the only selected art.
        selectOnly(square);
        EXPECT_TRUE(app->clickButton(kCreate));
        app->runPendingUpdates();
        // After a create, `editedObject.art` holds the new object's handle.
        return Art::Art_handle(plugin().editedObject.art);
    }

    void selectOnly(Art art) {
        // Clears every other selection first, since create and projection act on all selected art.
        document().deselectAll();
        art.select();
    }

    // Replaces the object's operations as the panel would, and brings it up to date.
    void setOperations(const Art& object, std::vector<TransformationOp> ops,
                       std::int64_t orientation = 1) {
        // Starts from the stored record so that its other fields, such as extrusion, survive; only
        // operations and orientation are replaced.
        TransformationObject record = plugin().readTransformationObject(object);
        record.operations = std::move(ops);
        record.orientation = orientation;
        // `ASSERT_TRUE` in a void helper only leaves the helper, and the calling test continues.
        ASSERT_TRUE(plugin().writeTransformationObject(record, object.artHandle()));
        // The write leaves an update pending; running it here makes the result show the new
        // operations.
        app->runPendingUpdates();
    }

    // Counts only the sent messages named "Message"; callers compare the count before and after an
    // action.
    std::size_t updatesDelivered() {
        const auto& sent = app->sentMessages();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), "Message"));
    }

    // For a one-path object, the first child of the result art is the regenerated path.
    static Art resultPath(const Art& object) {
        return object.pluginGroup().resultArt().firstChild();
    }
};

TEST_F(TransformationObjectTest, CreateWrapsTheSelectionAndRegeneratesFlatFront) {
    const Art object = makeObject();
    ASSERT_EQ(object.artType(), ArtType::PluginGroup);
    EXPECT_TRUE(kyn::carriesTransformationObject(object));
    const Art member = object.pluginGroup().editArt().firstChild();
    EXPECT_EQ(anchorsOf(member),
              (std::vector<ArtboardPoint>{{100, 100}, {140, 100}, {140, 140}, {100, 140}}));
    // No operations, orientation 1: the result is the contents as they are.
    EXPECT_EQ(anchorsOf(resultPath(object)), anchorsOf(member));
    // `depth` starts at 1 so that the later check proves `readArtDict` wrote 0 into it.
    double tilt = 0, turn = 0, spin = 0, depth = 1;
    bool foreshorten = false;
    EXPECT_TRUE(kyn::readArtDict(object, tilt, turn, spin, depth, foreshorten));
    const kyn::ProjectionRecord flat = kyn::flatProjection();
    // Creating an object leaves the plugin's work projection equal to the flat front projection.
    EXPECT_EQ(plugin().workProjection, flat);
    EXPECT_EQ(flat.zInclination, 90.0);
    EXPECT_EQ(depth, 0.0);
}

TEST_F(TransformationObjectTest, CreateWithCopyLeavesTheArtAndStopsOnALockedLayer) {
    Art square = hdi::core::newRectArt({0, 0}, 10, 10);
    selectOnly(square);
    ASSERT_TRUE(app->clickButton(kCreate, host::kAltKey));
    const Art object = Art::Art_handle(plugin().editedObject.art);
    // With Alt held, the original square stays on the current layer while a copy goes into the
    // object.
    EXPECT_EQ(square.parent(), hdi::core::app->currentDocument()->currentLayer());
    EXPECT_EQ(object.pluginGroup().editArt().childCount(), 1U);

    // A layer that refuses the object keeps its art where it was.
    Art other = hdi::core::newRectArt({50, 0}, 10, 10);
    selectOnly(other);
    // Locking layer 0 makes create fail, and the art must not be moved out of its layer.
    document().setLayerLocked(0, true);
    EXPECT_FALSE(plugin().createTransformationObject(false));
    EXPECT_EQ(other.parent(), hdi::core::app->currentDocument()->currentLayer());
}

// Projecting a transformation object re-orients it rather than transforming it as art: its
// contents stay flat, its orientation follows the face, and its update shows the projection.
TEST_F(TransformationObjectTest, ProjectingAnObjectSetsItsOrientation) {
    // Each row pairs a projection face with the orientation code the object is expected to store.
    struct Row {
        FaceCode face;
        std::int64_t orientation;
    };
    for (const Row row : {Row{FaceCode::ProjectLeft, 5}, Row{FaceCode::ProjectRight, 6},
                          Row{FaceCode::ProjectTopRight, 8}}) {
        // Tags any failure with the face's numeric value, so a failing row can be identified.
        SCOPED_TRACE(static_cast<int>(row.face));
        // A fresh object for each row keeps orientations from building up across rows.
        const Art object = makeObject();
        const Art member = object.pluginGroup().editArt().firstChild();
        const std::vector<ArtboardPoint> flat = anchorsOf(member);
        // Projects the selection, which is the object `makeObject` just created.
        plugin().projectSelection(row.face, false, kyn::kUnsetPoint, gGlobals.currentProjection);
        app->runPendingUpdates();
        EXPECT_EQ(plugin().readTransformationObject(object).orientation, row.orientation);
        EXPECT_EQ(anchorsOf(member), flat);
        EXPECT_NE(anchorsOf(resultPath(object)), flat);
    }
}

TEST_F(TransformationObjectTest, AMoveGoesAlongItsAxisAsTheRotationsBeforeItLeaveIt) {
    // The same two operations in both orders: `after` puts the 90-degree operation first, so the
    // 10-unit move is taken along the turned axis.
    const TransformationObject before{{{2, 3, 10.0, ""}, {1, 2, 90.0, ""}}, {}, {}, 0, "", 1, 0};
    const TransformationObject after{{{1, 2, 90.0, ""}, {2, 3, 10.0, ""}}, {}, {}, 0, "", 1, 0};
    const kyn::ProjectionRecord current = gGlobals.currentProjection;
    const kyn::ObjectPlacement first = kyn::placeObject(before, {50, 50}, current);
    const kyn::ObjectPlacement second = kyn::placeObject(after, {50, 50}, current);
    // Z points at the viewer in the flat front projection: a move along it goes nowhere.
    EXPECT_TRUE(isNear(first.moveSum, {0, 0}, kExact));
    // Turned about Y by 90 degrees Z lies in the page, along the line X ran on.
    EXPECT_TRUE(isNear(second.moveSum, {-10, 0}, kExact));
    // The markers run from the given point (50, 50) to the anchor shifted by the summed move.
    EXPECT_EQ(second.markerPoints, (std::vector<ArtboardPoint>{{50, 50}, second.anchor + second.moveSum}));

    // The regenerated art carries the same move, exactly.
    const Art object = makeObject({0, 0}, 20);
    setOperations(object, after.operations);
    const std::vector<ArtboardPoint> moved = anchorsOf(resultPath(object));
    ASSERT_EQ(moved.size(), 4U);
    // The square turned edge-on about Y: every x collapses onto the anchor's (10), then moves.
    for (const ArtboardPoint p : moved) {
        EXPECT_TRUE(isNear(p.x, 0.0, kExact)) << p.x;
    }
    // The edited object's record carries the same move offset that the placement computed.
    EXPECT_TRUE(isNear(plugin().editedObject.moveOffset, {-10, 0}, kExact));
}

// While no object is selected, regeneration must leave the edited record, the anchor point and the
// markers untouched.
TEST_F(TransformationObjectTest, AnUnselectedObjectRegeneratesWithoutTouchingTheEditedRecord) {
    const Art object = makeObject();
    document().deselectAll();
    // Snapshots the edited state before the write, for comparison after the update.
    const TransformationObject edited = plugin().editedObject;
    const ArtboardPoint anchor = gGlobals.anchorPoint;
    const auto markers = plugin().xformMarkerPoints;
    TransformationObject record = plugin().readTransformationObject(object);
    record.operations = {{2, 1, 15.0, "15 pt"}};
    ASSERT_TRUE(plugin().writeTransformationObject(record, object.artHandle()));
    app->runPendingUpdates();
    // The front anchor moves from (100, 100) by 15 in x, to (115, 100).
    EXPECT_TRUE(isNear(anchorsOf(resultPath(object)).front(), {115, 100}, kExact));
    EXPECT_EQ(plugin().editedObject, edited);
    EXPECT_EQ(gGlobals.anchorPoint, anchor);
    EXPECT_EQ(plugin().xformMarkerPoints, markers);
}

TEST_F(TransformationObjectTest, OneUpdatePerMarkedObjectPerTurn) {
    Art a = makeObject({0, 0});
    Art b = hdi::core::newRectArt({200, 0}, 10, 10);
    selectOnly(b);
    ASSERT_TRUE(app->clickButton(kCreate));
    const Art objectB = Art::Art_handle(plugin().editedObject.art);
    app->runPendingUpdates();

    const std::size_t start = updatesDelivered();
    // Marking one object twice still queues a single update, so two objects give two pending
    // updates.
    a.pluginGroup().markDirty();
    a.pluginGroup().markDirty();
    objectB.pluginGroup().markDirty();
    EXPECT_EQ(app->pendingUpdateCount(), 2U);
    EXPECT_EQ(app->runPendingUpdates(), 2U);
    EXPECT_EQ(updatesDelivered() - start, 2U);
    // The selected object wrote its move offset during its update without marking itself.
    EXPECT_EQ(app->runPendingUpdates(), 0U) << "no endless series of updates";

    // Settings that mark the selected objects regenerate exactly those.
    a.select();
    std::vector<hdi::core::ArtHandle> listed;
    // The test expects the listing to find both selected objects and to leave each of them with
    // one pending update.
    kyn::selectedTransformationObjects(listed);
    EXPECT_EQ(listed.size(), 2U);
    EXPECT_EQ(app->runPendingUpdates(), 2U);
}

TEST_F(TransformationObjectTest, EditOriginalFreezesTheResultUntilIsolationEnds) {
    const Art object = makeObject();
    // The result before Edit Original, which later edits must not change while isolation lasts.
    const std::vector<ArtboardPoint> frozen = anchorsOf(resultPath(object));
    // Edit Original moves the contents out of the object into isolation and switches off the first
    // notifier and the object controls.
    plugin().editOriginalClick();
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    ASSERT_TRUE(doc->inIsolationMode());
    EXPECT_TRUE(plugin().isolationFlag);
    EXPECT_FALSE(plugin().notifiers[0].isEnabled());
    EXPECT_FALSE(plugin().objectControlsEnabled);
    EXPECT_EQ(object.pluginGroup().editArt().childCount(), 0U);
    Art loose = doc->isolatedArt().firstChild();
    ASSERT_EQ(loose.artType(), ArtType::Path);

    // Edits and marks while the contents are open leave the result as it was.
    loose.offsetFromTo({30, 0}, {0, 0});
    // `setOperations` runs the pending updates, yet the result stays frozen while the contents are
    // open.
    setOperations(object, {{2, 1, 10.0, ""}});
    EXPECT_EQ(anchorsOf(resultPath(object)), frozen);

    // Esc: the edited contents go back into the object, which regenerates from them.
    ASSERT_TRUE(doc->exitIsolationMode());
    app->runPendingUpdates();
    EXPECT_FALSE(plugin().isolationFlag);
    EXPECT_TRUE(plugin().notifiers[0].isEnabled());
    EXPECT_TRUE(plugin().objectControlsEnabled);
    // The same path handle returns to the object, not a copy of it.
    EXPECT_EQ(object.pluginGroup().editArt().firstChild(), loose);
    // After isolation ends, the front anchor reflects both the moved contents and the 10-unit
    // operation.
    EXPECT_TRUE(isNear(anchorsOf(resultPath(object)).front(), {140, 100}, kExact));
    EXPECT_FALSE(doc->inIsolationMode());
}

TEST_F(TransformationObjectTest, IsolatingTheObjectAnotherWayEndsInEditOriginal) {
    const Art object = makeObject();
    // At the host level, the object is the first child of layer 0's group.
    const host::ArtHandle hostObject = document().firstChild(document().layer(0)->group);
    const host::ArtHandle member =
        document().firstChild(document().pluginGroupEditArt(hostObject));
    ASSERT_FALSE(member.isNull());
    // Isolating a member directly through the host must put the plugin into the same Edit Original
    // state.
    ASSERT_TRUE(app->enterIsolation(member));
    EXPECT_TRUE(plugin().isolationFlag);
    EXPECT_TRUE(app->inIsolationMode());
    EXPECT_EQ(object.pluginGroup().editArt().childCount(), 0U);
    app->exitIsolation();
    EXPECT_EQ(object.pluginGroup().editArt().childCount(), 1U);
}

TEST_F(TransformationObjectTest, RefusedIsolationAndALostDocumentLeaveNothingSwitchedOff) {
    const Art object = makeObject();
    // Another art isolated first: the host refuses Edit Original's isolation.
    plugin().editedObject.art = hdi::core::kNoArt;
    Art other = hdi::core::newRectArt({300, 300}, 5, 5);
    // A group holding `other` gives the host something to isolate first.
    Art holder = Art::Art_new(ArtType::Group, hdi::core::PaintOrder::InsideOnTop);
    other.reorder(hdi::core::PaintOrder::InsideOnTop, holder);
    ASSERT_TRUE(hdi::core::app->currentDocument()->enterIsolationMode(holder));
    // Restores the edited object so that `editOriginalClick` acts on it.
    plugin().editedObject.art = object.artHandle();
    plugin().editOriginalClick();
    // When the host refuses isolation, the contents are put back and everything switched off is
    // switched on again.
    EXPECT_EQ(object.pluginGroup().editArt().childCount(), 1U) << "the contents came back";
    EXPECT_FALSE(plugin().isolationFlag);
    EXPECT_TRUE(plugin().notifiers[0].isEnabled());
    EXPECT_TRUE(plugin().annotator.isActive());
    // Ends the first isolation before the second case.
    hdi::core::app->currentDocument()->exitIsolationMode();

    // Edit Original open, then another document comes to the front.
    plugin().editedObject.art = object.artHandle();
    plugin().editOriginalClick();
    ASSERT_TRUE(plugin().isolationFlag);
    // Bringing another document to the front must end the plugin's isolation state.
    app->newDocument("other");
    EXPECT_FALSE(plugin().isolationFlag);
    EXPECT_TRUE(plugin().notifiers[0].isEnabled());
}

TEST_F(TransformationObjectTest, ExpandLeavesPlainProjectedArtWithoutAWrapper) {
    const Art object = makeObject({0, 0}, 20);
    setOperations(object, {{2, 1, 10.0, "10 pt"}});
    const std::vector<ArtboardPoint> shown = anchorsOf(resultPath(object));
    const Art layer = hdi::core::app->currentDocument()->currentLayer();
    // Expand replaces the object with one path, so the layer's child count stays the same.
    const std::size_t before = layer.childCount();
    ASSERT_TRUE(app->clickButton("Expand"));
    EXPECT_FALSE(object.valid());
    EXPECT_EQ(layer.childCount(), before) << "the art takes the object's place";
    const Art art = layer.firstChild();
    ASSERT_EQ(art.artType(), ArtType::Path);
    EXPECT_EQ(anchorsOf(art), shown);
    // After Expand, the edited record no longer holds any operations.
    EXPECT_TRUE(plugin().editedObject.operations.empty());
}

TEST_F(TransformationObjectTest, ExtrusionShowsWireframesAndExpandsIntoSolids) {
    const Art object = makeObject({0, 0}, 20);
    TransformationObject record = plugin().readTransformationObject(object);
    // Extrusion alone, with no operations, is seen front on and adds no wireframe child.
    record.extrusion = 12.0;
    ASSERT_TRUE(plugin().writeTransformationObject(record, object.artHandle()));
    app->runPendingUpdates();
    EXPECT_EQ(object.pluginGroup().resultArt().childCount(), 1U)
        << "front on, the extrusion has no depth on the page";
    // Two rotations give the extrusion depth on the page, so a wireframe child appears.
    setOperations(object, {{1, 2, 30.0, "30°"}, {1, 1, 20.0, "20°"}});
    EXPECT_EQ(object.pluginGroup().resultArt().childCount(), 2U) << "the art and its wireframe";

    // A working projection set before Expand must be the same after it.
    const kyn::ProjectionRecord working = kyn::projectionFromTiltTurnSpin(10, 20, 0);
    gGlobals.activeFaceProjection = working;
    ASSERT_TRUE(app->clickButton("Expand"));
    EXPECT_FALSE(object.valid());
    EXPECT_FALSE(document().artNamed("Kyn Extrusion").isNull()) << "real solids";
    EXPECT_EQ(gGlobals.activeFaceProjection, working) << "the working projection is restored";
}

TEST_F(TransformationObjectTest, ReleaseGivesTheContentsBackInOrder) {
    Art top = hdi::core::newRectArt({0, 0}, 10, 10);
    Art bottom = hdi::core::newRectArt({50, 0}, 10, 10);
    // `bottom` is ordered below `top`, and both are wrapped into one object.
    bottom.reorder(hdi::core::PaintOrder::Below, top);
    document().deselectAll();
    top.select();
    bottom.select();
    ASSERT_TRUE(app->clickButton(kCreate));
    const Art object = Art::Art_handle(plugin().editedObject.art);
    app->runPendingUpdates();
    // The 45-degree operation changes only the result; Release gives back the contents
    // unprojected.
    setOperations(object, {{1, 2, 45.0, "45°"}});
    ASSERT_TRUE(app->clickButton("Release"));
    EXPECT_FALSE(object.valid());
    // The paint order of the contents survives Release.
    EXPECT_EQ(top.nextSibling(), bottom);
    EXPECT_EQ(anchorsOf(top),
              (std::vector<ArtboardPoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_TRUE(top.selected() && bottom.selected());
}

TEST_F(TransformationObjectTest, TheObjectSurvivesSaveAndOpenAndRegenerates) {
    const Art object = makeObject();
    setOperations(object, {{2, 2, 5.0, "5 pt"}});
    const std::vector<ArtboardPoint> shown = anchorsOf(resultPath(object));
    std::string error;
    // `dir` is the fixture's temporary folder.
    const auto file = dir.path() / "object.json";
    ASSERT_TRUE(app->saveDocument(file, error)) << error;
    ASSERT_TRUE(app->openDocument(file, error)) << error;

    // After opening, the test works with host handles on the newly opened document.
    host::Document& opened = document();
    const host::ArtHandle reopened = opened.firstChild(opened.layer(0)->group);
    ASSERT_EQ(opened.kind(reopened), host::ArtKind::PluginGroup);
    // Emptied here, so that only the update on opening can fill it again.
    const host::ArtHandle result = opened.pluginGroupResultArt(reopened);
    opened.dispose(opened.firstChild(result));
    // Opening the file leaves exactly one update pending for the object.
    EXPECT_EQ(app->pendingUpdateCount(), 1U);
    EXPECT_EQ(app->runPendingUpdates(), 1U);
    const host::ArtHandle path = opened.firstChild(result);
    ASSERT_FALSE(path.isNull());
    std::vector<ArtboardPoint> anchors;
    // Converts the host's segment points to artboard points so they can be compared with the saved
    // anchors.
    for (const host::SegPoint& s : opened.segPoints(path)) {
        anchors.push_back({s.p.x, s.p.y});
    }
    EXPECT_EQ(anchors, shown);
}

TEST_F(TransformationObjectTest, NearlyEdgeOnCountsAsEdgeOn) {
    kyn::ProjectionRecord p = kyn::flatProjection();
    // Inclinations within 1e-12 of +90 or -90 count as edge-on, while 89.9 does not.
    for (const double b : {90.0, 90.0 - 1e-12, -90.0 + 1e-12}) {
        p.zInclination = b;
        EXPECT_TRUE(kyn::seenEdgeOn(p)) << b;
    }
    p.zInclination = 89.9;
    EXPECT_FALSE(kyn::seenEdgeOn(p));
}

} // namespace
