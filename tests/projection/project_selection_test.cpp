/*
 * Runs the project and flatten commands on selections in a hosted plug-in and checks the outcome.
 * Most tests pick a ProjectionRecord through gGlobals.currentProjection, select art, run a face
 * through the Arrange Transform/Axonometric menu or call gPlugin->projectSelection directly, and
 * then compare anchors with kyn::projectPoint about the expected centre. Other checks cover the
 * undo step, lastFaceCode and lastCopyFlag left on gPlugin, the projection record written into the
 * art's dictionary, common points, alerts, copies, gradient matrices and ellipse handling.
 * Flattening with the inverse face is used to show a projection round-trips.
 */
#include "projection/art_dictionary_io.h"
#include "projection/face_transform.h"
#include "projection/project_art.h"
#include "projection/projection_builders.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/art_anchors.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"
#include "tests/support/temp_folder.h"

#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;
using hdi::core::PaintOrder;
using kyn::FaceCode;
using kyn::ProjectionRecord;
using kyn::test::isNear;

constexpr double kExact = 1e-9;

// Faces without a case here, such as Freeform or Axonometric, get an empty title; the tests call
// those through projectSelection directly.
const char* menuName(FaceCode face) {
    switch (face) {
    case FaceCode::FlattenTopLeft:
        return "Unproject (flatten) from Top (Left)";
    case FaceCode::FlattenTopRight:
        return "Unproject (flatten) from Top (Right)";
    case FaceCode::FlattenLeft:
        return "Unproject (flatten) from Left";
    case FaceCode::FlattenRight:
        return "Unproject (flatten) from Right";
    case FaceCode::FlattenBottomLeft:
        return "Unproject (flatten) from Bottom (Left)";
    case FaceCode::FlattenBottomRight:
        return "Unproject (flatten) from Bottom (Right)";
    case FaceCode::ProjectTopLeft:
        return "Project to Top (Left)";
    case FaceCode::ProjectTopRight:
        return "Project to Top (Right)";
    case FaceCode::ProjectLeft:
        return "Project to Left";
    case FaceCode::ProjectRight:
        return "Project to Right";
    case FaceCode::ProjectBottomLeft:
        return "Project to Bottom (Left)";
    case FaceCode::ProjectBottomRight:
        return "Project to Bottom (Right)";
    default:
        return "";
    }
}

using kyn::test::anchors;

// With cross zero the two vectors are parallel, so the absolute dot product with a unit axis is
// the edge's length along that axis.
double dot(ArtboardPoint a, ArtboardPoint b) {
    return a.x * b.x + a.y * b.y;
}

double cross(ArtboardPoint a, ArtboardPoint b) {
    return a.x * b.y - a.y * b.x;
}

// The plug-in started, one open document, the settings as start-up leaves them.
class ProjectSelectionTest : public kyn::test::PluginHostTest {
protected:
    // The open document is kept in doc; the test fails here if none became current.
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
        doc = hdi::core::app->currentDocument();
        ASSERT_NE(doc, nullptr);
    }

    // Returns the result so callers can ASSERT on it; the host's error text is printed when the
    // item cannot be chosen.
    bool choose(FaceCode face) {
        std::string error;
        const bool ok = app->chooseMenuItem(
            std::string("Arrange Transform/Axonometric/") + menuName(face), error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    // Deselects everything first so art selected by an earlier step is not carried into the next
    // command.
    void selectOnly(std::initializer_list<Art> arts) {
        app->currentDocument()->deselectAll();
        for (Art a : arts) {
            a.select();
        }
    }

    // Empty when the document has no undo steps; otherwise the newest step's undo text.
    [[nodiscard]] std::string lastUndo() {
        const auto& steps = app->currentDocument()->undo().steps();
        return steps.empty() ? std::string() : steps.back().undoText;
    }

    hdi::core::CurrentDocument* doc = nullptr;
};

struct NamedProjection {
    const char* name;
    ProjectionRecord record;
};

enum class Axis { X, Y, Z };

// Picks the record's screen angle for an axis, used to build the unit vector the projected edges
// must follow.
Angle axisAngle(const ProjectionRecord& r, Axis a) {
    return a == Axis::X ? r.xAxisAngle : (a == Axis::Y ? r.yAxisAngle : r.zAxisAngle);
}

// Picks the record's length factor for an axis, which a projected unit edge must match.
double axisScaler(const ProjectionRecord& r, Axis a) {
    return a == Axis::X ? r.xScaler : (a == Axis::Y ? r.yScaler : r.zScaler);
}

TEST_F(ProjectSelectionTest, UnitSquaresProjectOntoThePlaneAxesAndFlattenBackThroughTheMenus) {
    const NamedProjection projections[] = {
        {"isometric", kyn::projectionFromTiltTurnSpin(35.26439, 45, 0)},
        {"dimetric", kyn::projectionFromTiltTurnSpin(20, 45, 0)},
        {"trimetric with spin", kyn::projectionFromTiltTurnSpin(20, 30, 10)},
        {"from below", kyn::projectionFromTiltTurnSpin(-30, 40, 0)},
    };
    struct Plane {
        FaceCode project;
        Axis horizontal;
        Axis vertical;
        bool seenFromBelow;
    };
    // Each plane names the axes its square's horizontal and vertical edges must follow, and
    // whether it is seen from below.
    const Plane planes[] = {
        {FaceCode::ProjectTopLeft, Axis::X, Axis::Z, false},
        {FaceCode::ProjectTopRight, Axis::Z, Axis::X, false},
        {FaceCode::ProjectLeft, Axis::X, Axis::Y, false},
        {FaceCode::ProjectRight, Axis::Z, Axis::Y, false},
        {FaceCode::ProjectBottomLeft, Axis::X, Axis::Z, true},
        {FaceCode::ProjectBottomRight, Axis::Z, Axis::X, true},
    };
    // With the view's and the axonometric common point on one spot, both commands turn about
    // that spot and move nothing, so flattening undoes projecting exactly.
    gGlobals.useRefPts = true;
    gGlobals.commonPoints.fill(ArtboardPoint{300, 400});

    // Every projection is tried on every plane: 4 times 6 squares, each made, projected, checked,
    // flattened and disposed.
    for (const NamedProjection& proj : projections) {
        for (const Plane& plane : planes) {
            SCOPED_TRACE(testing::Message()
                         << proj.name << ", face " << static_cast<int>(plane.project));
            gGlobals.currentProjection = proj.record;
            // A 1 by 1 square near the shared common point, so its projected edges are the axis
            // vectors scaled by the record.
            Art square = hdi::core::newRectArt(ArtboardPoint{310, 380}, 1, 1);
            selectOnly({square});
            const std::vector<ArtboardPoint> flat = anchors(square);
            ASSERT_EQ(flat.size(), 4U);

            ASSERT_TRUE(choose(plane.project));
            const std::vector<ArtboardPoint> projected = anchors(square);
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(isNear(
                    projected[i],
                    *kyn::projectPoint(flat[i], {300, 400}, plane.project, proj.record), kExact));
            }
            // For planes seen from below the axis checks run only with a negative tilt, as in the
            // from-below projection.
            if (!plane.seenFromBelow || proj.record.tilt < 0) {
                // newRectArt runs clockwise on screen from the top left.
                const ArtboardPoint right = projected[1] - projected[0];
                const ArtboardPoint up = projected[0] - projected[3];
                const ArtboardPoint h =
                    ArtboardPoint{}.movedPolar(1, axisAngle(proj.record, plane.horizontal));
                const ArtboardPoint v =
                    ArtboardPoint{}.movedPolar(1, axisAngle(proj.record, plane.vertical));
                EXPECT_TRUE(isNear(cross(right, h), 0, kExact));
                EXPECT_TRUE(isNear(std::abs(dot(right, h)),
                                   axisScaler(proj.record, plane.horizontal), kExact));
                EXPECT_TRUE(isNear(cross(up, v), 0, kExact));
                EXPECT_TRUE(
                    isNear(std::abs(dot(up, v)), axisScaler(proj.record, plane.vertical), kExact));
            }

            // The inverse face flattens the square back; with both common points on one spot the
            // corners must return to the flat ones to kExact.
            ASSERT_TRUE(choose(*kyn::inverseFace(plane.project)));
            const std::vector<ArtboardPoint> back = anchors(square);
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(isNear(back[i], flat[i], kExact)) << "corner " << i;
            }
            // Disposing the square keeps each iteration's art and selection to its own square.
            square.dispose();
        }
    }
}

TEST_F(ProjectSelectionTest, SeparateShapesTurnAboutTheCentreOfTheWholeSelection) {
    gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    Art a = hdi::core::newRectArt(ArtboardPoint{0, 0}, 10, 10);
    Art b = hdi::core::newRectArt(ArtboardPoint{100, 50}, 20, 10);
    Art c = hdi::core::newLineArt({40, 200}, {60, 180});
    selectOnly({a, b, c});
    // The centre of the combined bounds: x runs 0 to 120 and y 0 to 200, so (60, 100); every shape
    // is projected about that one point, not its own centre.
    const ArtboardPoint centre = hdi::core::ArtboardRect::fromEdges(0, 0, 120, 200).center();
    std::vector<std::vector<ArtboardPoint>> before = {anchors(a), anchors(b), anchors(c)};

    ASSERT_TRUE(choose(FaceCode::ProjectLeft));

    const Art arts[] = {a, b, c};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<ArtboardPoint> after = anchors(arts[k]);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(isNear(after[i],
                               *kyn::projectPoint(before[k][i], centre, FaceCode::ProjectLeft,
                                                  gGlobals.currentProjection),
                               kExact));
        }
    }
    // The command leaves one undo step with this text and records its face and a false copy flag
    // on gPlugin.
    EXPECT_EQ(lastUndo(), "Undo Kyn Project");
    EXPECT_EQ(kyn::gPlugin->lastFaceCode, FaceCode::ProjectLeft);
    EXPECT_FALSE(kyn::gPlugin->lastCopyFlag);
}

TEST_F(ProjectSelectionTest, CommonPointsCarryTheProjectionFromTheViewToTheAxonometricView) {
    gGlobals.useRefPts = true;
    // Only the Left view and the axonometric view get common points; every other entry is unset.
    gGlobals.commonPoints.fill(kyn::kUnsetPoint);
    gGlobals.commonPoints[static_cast<std::size_t>(kyn::ViewIndex::Left)] = {50, 60};
    gGlobals.commonPoints[static_cast<std::size_t>(kyn::ViewIndex::Axonometric)] = {500, 700};
    Art line = hdi::core::newLineArt({50, 60}, {80, 60});
    selectOnly({line});
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    // The line starts on the Left common point (50, 60), so that anchor lands exactly on the
    // axonometric point (500, 700).
    EXPECT_TRUE(isNear(anchors(line)[0], ArtboardPoint{500, 700}, kExact));

    // Without the view's point the selection's centre lands on the axonometric point.
    gGlobals.commonPoints[static_cast<std::size_t>(kyn::ViewIndex::Left)] = kyn::kUnsetPoint;
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    selectOnly({rect});
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    // With the view's point unset, the centre of the 40 by 20 rectangle, (20, 10), is carried to
    // (500, 700).
    EXPECT_TRUE(isNear(rect.bounds().center(), ArtboardPoint{500, 700}, 1e-6));
}

TEST_F(ProjectSelectionTest, FlattenRefusesPlanesSeenEdgeOnWithTheAlert) {
    struct Row {
        double tilt;
        double turn;
        FaceCode face;
        bool refused;
    };
    // Each row pairs a tilt and turn with a flatten face and whether that face must be refused.
    const Row rows[] = {
        {30, 0.5, FaceCode::FlattenLeft, true},
        {30, 0.5, FaceCode::FlattenRight, true},
        {89, 89, FaceCode::FlattenLeft, false},
        {90, 45, FaceCode::FlattenTopLeft, true},
        {0, 45, FaceCode::FlattenTopLeft, true},
        {0.5, 45, FaceCode::FlattenBottomRight, true},
        {-20, 45, FaceCode::FlattenBottomLeft, false},
        {20, 45, FaceCode::FlattenTopRight, false},
    };
    Art line = hdi::core::newLineArt({0, 0}, {30, 10});
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tilt " << row.tilt << ", turn " << row.turn << ", face "
                                        << static_cast<int>(row.face));
        gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(row.tilt, row.turn, 0);
        selectOnly({line});
        // Alerts are cleared and the undo count taken per row, so each row's check sees only its
        // own command.
        app->alerts().clear();
        const auto steps = app->currentDocument()->undo().steps().size();
        const std::vector<ArtboardPoint> before = anchors(line);
        // The menu item runs even when the command refuses, so choose still succeeds.
        ASSERT_TRUE(choose(row.face));
        const auto& alerts = app->alerts().records();
        if (row.refused) {
            // A refusal shows exactly one alert with this text and leaves both the anchors and the
            // undo history unchanged.
            ASSERT_EQ(alerts.size(), 1U);
            EXPECT_EQ(alerts[0].text, "Cannot flatten art using this projection");
            EXPECT_EQ(anchors(line), before);
            EXPECT_EQ(app->currentDocument()->undo().steps().size(), steps);
        } else {
            EXPECT_TRUE(alerts.empty());
            EXPECT_EQ(lastUndo(), "Undo Kyn Project");
        }
    }
}

TEST_F(ProjectSelectionTest, CopiesStayFlatBelowTheProjectedArt) {
    gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(20, 30, 0);
    Art path = hdi::core::newRectArt(ArtboardPoint{0, 0}, 10, 10);
    Art other = hdi::core::newLineArt({50, 0}, {60, 0});
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    ASSERT_TRUE(path.reorder(PaintOrder::InsideOnTop, group));
    ASSERT_TRUE(other.reorder(PaintOrder::InsideOnBottom, group));
    const std::vector<ArtboardPoint> flat = anchors(path);
    // A path in a partly selected group: one copy directly below it, in the same group.
    selectOnly({path});
    gGlobals.copyArt = true;
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    // The group held path and other; the flat copy makes three, placed as path's next sibling.
    EXPECT_EQ(group.childCount(), 3U);
    const Art copy = path.nextSibling();
    // The copy keeps the flat anchors and is left unselected, while the original stays selected
    // and is projected.
    EXPECT_EQ(anchors(copy), flat);
    EXPECT_FALSE(copy.selected());
    EXPECT_TRUE(path.selected());
    EXPECT_NE(anchors(path), flat);
    EXPECT_TRUE(kyn::gPlugin->lastCopyFlag) << "copyArt passes on as the menu's copy argument";

    // The copy argument alone copies as well, and only it becomes lastCopyFlag.
    gGlobals.copyArt = false;
    kyn::gPlugin->projectSelection(FaceCode::ProjectRight, true, kyn::kUnsetPoint,
                                   gGlobals.currentProjection);
    EXPECT_EQ(group.childCount(), 4U);
    EXPECT_TRUE(kyn::gPlugin->lastCopyFlag);
    gGlobals.copyArt = true;
    kyn::gPlugin->projectSelection(FaceCode::ProjectRight, false, kyn::kUnsetPoint,
                                   gGlobals.currentProjection);
    EXPECT_EQ(group.childCount(), 5U);
    EXPECT_FALSE(kyn::gPlugin->lastCopyFlag);
}

TEST_F(ProjectSelectionTest, ACopiedTransformationObjectCarriesItsOwnRecord) {
    // Two transformation objects, each with its own record and one path in its edit group.
    const auto makeObject = [](std::int64_t id, ArtboardPoint at) {
        Art object = Art::Art_new(ArtType::PluginGroup, PaintOrder::InsideOnTop);
        hdi::core::ai::Dictionary record;
        record.setInteger("id", id);
        object.dictionary().setDictionary(kyn::kTransformationObjectDictKey, record);
        Art member = hdi::core::newRectArt(at, 10, 10);
        member.reorder(PaintOrder::InsideOnTop, object.pluginGroup().editArt());
        return object;
    };
    const Art source = makeObject(1, {0, 0});
    const Art edited = makeObject(2, {100, 0});
    ASSERT_TRUE(kyn::carriesTransformationObject(source));
    // Marks the other object as being edited, so the test can show the copy does not take that
    // object's record.
    kyn::gPlugin->editedObject.art = edited.artHandle();
    const std::vector<ArtboardPoint> flat = anchors(source.pluginGroup().editArt().firstChild());
    selectOnly({source});

    kyn::gPlugin->projectSelection(FaceCode::ProjectLeft, true, kyn::kUnsetPoint,
                                   kyn::projectionFromTiltTurnSpin(20, 30, 0));
    // The copy of the source is found as the source's previous sibling and must be a new plugin
    // group, not the edited object.
    const Art copy = source.previousSibling();
    ASSERT_EQ(copy.artType(), ArtType::PluginGroup);
    ASSERT_NE(copy, edited);
    hdi::core::ai::Dictionary record;
    ASSERT_TRUE(copy.dictionary().getDictionary(kyn::kTransformationObjectDictKey, record));
    std::int64_t id = 0;
    EXPECT_TRUE(record.getInteger("id", id));
    EXPECT_EQ(id, 1) << "the source's record, not the edited object's";
    EXPECT_EQ(anchors(copy.pluginGroup().editArt().firstChild()), flat)
        << "the copy keeps the source's flat art";
}

// A fully selected group with a nested group, plus a line placed below it at the same depth, are
// all projected about one centre.
TEST_F(ProjectSelectionTest, AFullySelectedGroupIsTransformedOnceWithItsChildren) {
    const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    gGlobals.currentProjection = rec;
    Art a = hdi::core::newLineArt({0, 0}, {10, 0});
    Art b = hdi::core::newLineArt({0, 20}, {10, 30});
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    ASSERT_TRUE(a.reorder(PaintOrder::InsideOnTop, group));
    ASSERT_TRUE(b.reorder(PaintOrder::InsideOnBottom, group));
    Art inner = Art::Art_new(ArtType::Group, PaintOrder::InsideOnBottom, group);
    Art c = hdi::core::newLineArt({5, 5}, {6, 8});
    ASSERT_TRUE(c.reorder(PaintOrder::InsideOnTop, inner));
    // Listed after the group's members, at the group's own depth: transformed by itself.
    Art after = hdi::core::newLineArt({100, 100}, {120, 90});
    ASSERT_TRUE(after.reorder(PaintOrder::Below, group));
    selectOnly({group, after});
    // The centre of the whole selection, used for every line below, including c in the nested
    // group.
    const ArtboardPoint centre = kyn::selectionBounds();
    const Art lines[] = {a, b, c, after};
    std::vector<std::vector<ArtboardPoint>> before;
    for (const Art& l : lines) {
        before.push_back(anchors(l));
    }

    ASSERT_TRUE(choose(FaceCode::ProjectTopRight));

    // Each line, nested or not, must be projected exactly once about the shared centre.
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::vector<ArtboardPoint> now = anchors(lines[k]);
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_TRUE(isNear(
                now[i], *kyn::projectPoint(before[k][i], centre, FaceCode::ProjectTopRight, rec),
                kExact));
        }
    }
    // The record is written on the group, not on its members.
    double tilt = 0, turn = 0, spin = 0, extrusion = 1;
    bool foreshorten = false;
    EXPECT_TRUE(kyn::readArtDict(group, tilt, turn, spin, extrusion, foreshorten));
    EXPECT_FALSE(a.dictionary().containsKey("qvKynArtDict"));
}

// Without copying, the compound path's members are projected one by one; with copying, one flat
// copy of the whole compound path is made and the original carries the record.
TEST_F(ProjectSelectionTest, CompoundPathsGoThroughTheirMembersOrAsAWholeWithACopy) {
    const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(30, 40, 0);
    gGlobals.currentProjection = rec;
    Art compound = Art::Art_new(ArtType::CompoundPath, PaintOrder::InsideOnTop);
    Art outer = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 40);
    Art hole = hdi::core::newRectArt(ArtboardPoint{10, 10}, 20, 20);
    ASSERT_TRUE(outer.reorder(PaintOrder::InsideOnTop, compound));
    ASSERT_TRUE(hole.reorder(PaintOrder::InsideOnBottom, compound));
    const std::vector<ArtboardPoint> flatOuter = anchors(outer);
    const std::vector<ArtboardPoint> flatHole = anchors(hole);
    // The centre of the 40 by 40 outer rectangle, which bounds the whole compound path.
    const ArtboardPoint centre{20, 20};

    // Without copying each member is transformed about the selection's centre.
    selectOnly({compound});
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(isNear(anchors(outer)[i],
                           *kyn::projectPoint(flatOuter[i], centre, FaceCode::ProjectLeft, rec),
                           kExact));
        EXPECT_TRUE(isNear(anchors(hole)[i],
                           *kyn::projectPoint(flatHole[i], centre, FaceCode::ProjectLeft, rec),
                           kExact));
    }
    // Flattening back before the copy case, so the second projection starts from flat art again.
    ASSERT_TRUE(choose(FaceCode::FlattenLeft));

    // With copying: one flat copy of the whole compound path below it, the original projected
    // as a whole (its members once each) and its record written on it.
    gGlobals.copyArt = true;
    const std::vector<ArtboardPoint> flatNow = anchors(outer);
    // Taken after flattening, as the centre the copied projection turns about.
    const ArtboardPoint centreNow = compound.bounds().center();
    selectOnly({compound});
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    // The flat copy is the compound path's next sibling, with both members, unselected, and its
    // first member keeps the flat anchors.
    const Art copy = compound.nextSibling();
    ASSERT_EQ(copy.artType(), ArtType::CompoundPath);
    EXPECT_EQ(copy.childCount(), 2U);
    EXPECT_EQ(anchors(copy.firstChild()), flatNow);
    EXPECT_FALSE(copy.selected());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(isNear(anchors(outer)[i],
                           *kyn::projectPoint(flatNow[i], centreNow, FaceCode::ProjectLeft, rec),
                           kExact));
    }
    double tilt = 0, turn = 0, spin = 0, extrusion = 0;
    bool foreshorten = false;
    EXPECT_TRUE(kyn::readArtDict(compound, tilt, turn, spin, extrusion, foreshorten));
    // The record holds the projection's turn of 40; removing the record clears the qvKynArtDict
    // key.
    EXPECT_DOUBLE_EQ(turn, 40);
    EXPECT_TRUE(kyn::removeArtDict(compound));
    EXPECT_FALSE(compound.dictionary().containsKey("qvKynArtDict"));
}

TEST_F(ProjectSelectionTest, ProjectedArtCarriesItsRecordWithoutTheBoundsTurnTag) {
    const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(25, 35, 5);
    gGlobals.currentProjection = rec;
    Art path = hdi::core::newLineArt({0, 0}, {30, 40});
    // Naming the path lets the host document find it by name to set and read its tag.
    path.uniqueID().setName("p");
    host::Document& hostDoc = *app->currentDocument();
    // A BBAccumRotation tag is set before projecting; the command must remove it.
    ASSERT_TRUE(hostDoc.setTag(hostDoc.artNamed("p"), "BBAccumRotation", "0.5"));
    selectOnly({path});
    ASSERT_TRUE(choose(FaceCode::ProjectRight));
    // Starting values that differ from the expected ones, so the read must overwrite them.
    double tilt = 0, turn = 0, spin = 0, extrusion = 1;
    bool foreshorten = false;
    ASSERT_TRUE(kyn::readArtDict(path, tilt, turn, spin, extrusion, foreshorten));
    EXPECT_DOUBLE_EQ(tilt, 25);
    EXPECT_DOUBLE_EQ(turn, 35);
    EXPECT_DOUBLE_EQ(spin, 5);
    // The record keeps the projection's tilt, turn and spin, with extrusion 0 and foreshorten on.
    EXPECT_EQ(extrusion, 0);
    EXPECT_TRUE(foreshorten);
    EXPECT_FALSE(hostDoc.tag(hostDoc.artNamed("p"), "BBAccumRotation").has_value());
}

TEST_F(ProjectSelectionTest, AGradientFillTurnsAndScalesWithThePath) {
    const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    gGlobals.currentProjection = rec;
    Art path = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    hdi::core::PathStyle style = path.path().style();
    style.fill.painted = true;
    style.fill.color = hdi::core::ArtColor::fromGradient({});
    ASSERT_TRUE(path.path().setStyle(style));
    const hdi::core::TransformMatrix before = path.path().style().fill.color.gradient().matrix;
    selectOnly({path});
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    // The expected map is the Left face transform about the rectangle's centre (20, 10); the
    // gradient matrix must be the old one followed by that map, all six entries checked.
    const kyn::FaceMap map =
        kyn::faceMap(*kyn::faceTransform(rec, FaceCode::ProjectLeft), ArtboardPoint{20, 10});
    const hdi::core::TransformMatrix want = before * kyn::toTransformMatrix(map);
    const hdi::core::TransformMatrix got = path.path().style().fill.color.gradient().matrix;
    EXPECT_TRUE(isNear(got.a, want.a, kExact));
    EXPECT_TRUE(isNear(got.b, want.b, kExact));
    EXPECT_TRUE(isNear(got.c, want.c, kExact));
    EXPECT_TRUE(isNear(got.d, want.d, kExact));
    EXPECT_TRUE(isNear(got.tx, want.tx, kExact));
    EXPECT_TRUE(isNear(got.ty, want.ty, kExact));
}

TEST_F(ProjectSelectionTest, AFreeformFaceProjectsOntoTheLeftPlaneWithTheActiveFaceProjection) {
    gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(20, 30, 0);
    gGlobals.activeFaceProjection = kyn::projectionFromTiltTurnSpin(40, 20, 0);
    Art line = hdi::core::newLineArt({0, 0}, {30, 0});
    selectOnly({line});
    // A Freeform face projects onto the Left plane using activeFaceProjection, not the record
    // passed in, about the given point (0, 0).
    kyn::gPlugin->projectSelection(FaceCode::Freeform, false, ArtboardPoint{0, 0},
                                   gGlobals.currentProjection);
    EXPECT_TRUE(isNear(
        anchors(line)[1],
        *kyn::projectPoint({30, 0}, {0, 0}, FaceCode::ProjectLeft, gGlobals.activeFaceProjection),
        kExact));
    EXPECT_EQ(kyn::gPlugin->lastFaceCode, FaceCode::Freeform);
}

TEST_F(ProjectSelectionTest, CommonPointsBeyondTheCanvasLeaveFiniteArtThatSaves) {
    // A document whose common points lie at the end of the numbers, with reference points on.
    gGlobals.useRefPts = true;
    host::Document& hostDoc = *app->currentDocument();
    host::Dictionary data;
    data.setReal("commonLeftPt x", 1e308);
    data.setReal("commonLeftPt y", -1e308);
    host::Dictionary root = hostDoc.dictionary();
    root.setDictionary("qvKynDataDict", data);
    hostDoc.setDictionary(root);
    ASSERT_TRUE(app->fireNotifier(host::kNotifierDocumentChanged));

    Art wall = hdi::core::newLineArt({1000, 1000}, {1100, 1000});
    selectOnly({wall});
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    const std::vector<ArtboardPoint> now = anchors(wall);
    ASSERT_EQ(now.size(), 2u);
    // The wall's midpoint stays at (1050, 1000) while its anchors move, and the document still
    // saves.
    EXPECT_TRUE(isNear((now[0] + now[1]) * 0.5, ArtboardPoint{1050, 1000}, kExact))
        << "turned about its own centre";
    EXPECT_NE(now[0], (ArtboardPoint{1000, 1000}));
    kyn::test::TempFolder folder;
    std::string error;
    EXPECT_TRUE(app->saveDocument(folder / "wall.json", error)) << error;
}

// lastFaceCode is set beforehand so the test can show an empty selection does not overwrite it.
TEST_F(ProjectSelectionTest, NothingSelectedChangesNothing) {
    kyn::gPlugin->lastFaceCode = FaceCode::FlattenLeft;
    Art line = hdi::core::newLineArt({0, 0}, {30, 0});
    app->currentDocument()->deselectAll();
    const auto steps = app->currentDocument()->undo().steps().size();
    // The menu item runs, but no undo step is added and the line keeps its anchors.
    ASSERT_TRUE(choose(FaceCode::ProjectLeft));
    EXPECT_EQ(app->currentDocument()->undo().steps().size(), steps);
    EXPECT_EQ(kyn::gPlugin->lastFaceCode, FaceCode::FlattenLeft);
    EXPECT_EQ(anchors(line), (std::vector<ArtboardPoint>{{0, 0}, {30, 0}}));
}

TEST_F(ProjectSelectionTest, EllipsesAreReorientedOnlyWhenAsked) {
    const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(35.26439, 45, 0);
    gGlobals.currentProjection = rec;
    // The same circle is projected once without and once with ellipse re-orientation.
    for (const bool rotate : {false, true}) {
        SCOPED_TRACE(rotate);
        gGlobals.rotateEllipses = rotate;
        Art circle = hdi::core::newEllipseArt({100, 100}, 40, 40, true);
        const std::vector<ArtboardPoint> flat = anchors(circle);
        selectOnly({circle});
        ASSERT_TRUE(choose(FaceCode::ProjectTopLeft));
        const std::vector<ArtboardPoint> projected = anchors(circle);
        // A circle of 40 by 40 built here has four anchors.
        ASSERT_EQ(projected.size(), 4U);
        if (!rotate) {
            // Without re-orientation the anchors are projected like any other points about the
            // circle's centre (100, 100).
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(
                    isNear(projected[i],
                           *kyn::projectPoint(flat[i], {100, 100}, FaceCode::ProjectTopLeft, rec),
                           kExact));
            }
        } else {
            // Anchors on the ellipse's axes: the two diameters are perpendicular.
            const ArtboardPoint d1 = projected[2] - projected[0];
            const ArtboardPoint d2 = projected[3] - projected[1];
            EXPECT_TRUE(isNear(dot(d1, d2), 0, 1e-6));
        }
        // Flattening with re-orientation levels the first and third anchors, first on the right.
        gGlobals.rotateEllipses = true;
        ASSERT_TRUE(choose(FaceCode::FlattenTopLeft));
        const std::vector<ArtboardPoint> back = anchors(circle);
        EXPECT_TRUE(isNear(back[0].y, back[2].y, 1e-6));
        EXPECT_GT(back[0].x, back[2].x);
        EXPECT_TRUE(isNear(circle.bounds().width(), 40, 1e-6));
        EXPECT_TRUE(isNear(circle.bounds().height(), 40, 1e-6));
        // Disposing the circle keeps the second run's selection and anchors to its own circle.
        circle.dispose();
    }
}

// An ellipse of unequal sides is neither turned before it is projected nor levelled after it
// is flattened: projected and flattened back it is the ellipse it was, anchors and all.
TEST_F(ProjectSelectionTest, EllipsesOfUnequalSidesComeBackAsTheyWere) {
    // Re-orientation is on, yet a 60 by 30 ellipse turned 30 degrees must not be re-oriented.
    gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(35.26439, 45, 0);
    gGlobals.rotateEllipses = true;
    Art ellipse = hdi::core::newEllipseArt({100, 100}, 60, 30, true);
    ellipse.rotate(hdi::core::Angle::fromDegrees(30), {100, 100});
    const std::vector<ArtboardPoint> flat = anchors(ellipse);
    selectOnly({ellipse});
    // Two planes in turn, each projected and flattened; the ellipse stays selected across both.
    for (const auto& [project, flatten] :
         {std::pair{FaceCode::ProjectTopLeft, FaceCode::FlattenTopLeft},
          std::pair{FaceCode::ProjectLeft, FaceCode::FlattenLeft}}) {
        ASSERT_TRUE(choose(project));
        ASSERT_TRUE(choose(flatten));
        const std::vector<ArtboardPoint> back = anchors(ellipse);
        ASSERT_EQ(back.size(), flat.size());
        // Every anchor must come back to its flat place within 1e-6, so any turn or levelling
        // would show.
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_TRUE(isNear(back[i], flat[i], 1e-6)) << static_cast<int>(project) << ", " << i;
        }
    }
}

} // namespace
