/*
 * Drives the plug-in's selection transforms (move, rotate, shear and scale) on a host document and
 * checks the resulting anchors. Rotate, shear and scale act within one face's plane. Each expected
 * point comes from flattening the original into the face's flat view about the pivot, applying a
 * plain 2-D turn, shear or scale there, and projecting back with the same projection. The tests
 * also check what the plug-in remembers after an action (last face, copy flag, move distance,
 * shear amount). They check the undo step names and the copies left below the art, and that
 * refused or empty actions change nothing.
 */
#include "projection/axis_transforms.h"
#include "projection/face_transform.h"
#include "projection/plane_turns.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/art_anchors.h"
#include "tests/support/flat_transforms.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;
using hdi::core::PaintOrder;
using kyn::FaceCode;
using kyn::ProjectionRecord;
using kyn::test::isNear;

// Tolerance for comparing computed positions.
constexpr double kExact = 1e-9;

using kyn::test::anchors;

// The plug-in started and one open document.
class AxisTransformsTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        // Every test works in a fresh document.
        app->newDocument("t");
    }

    // Deselects everything first, so each test controls exactly what the transforms act on.
    void selectOnly(std::initializer_list<Art> arts) {
        app->currentDocument()->deselectAll();
        for (Art a : arts) {
            a.select();
        }
    }

    // One text per undo step, in the order steps() lists them.
    [[nodiscard]] std::vector<std::string> undoTexts() const {
        std::vector<std::string> texts;
        for (const auto& step : app->currentDocument()->undo().steps()) {
            texts.push_back(step.undoText);
        }
        return texts;
    }

    [[nodiscard]] std::size_t undoSteps() const {
        return app->currentDocument()->undo().steps().size();
    }

    // Sets the art's unique name so hostHandle can find the same object in the host document.
    Art named(Art art, const char* name) {
        art.uniqueID().setName(name);
        return art;
    }

    // Reaches host-level calls, such as selecting single segment points, that the wrapper is not
    // used for here.
    host::ArtHandle hostHandle(const char* name) { return app->currentDocument()->artNamed(name); }
};

struct NamedProjection {
    const char* name;
    ProjectionRecord record;
};

// Three projections, the last with a negative tilt so the bottom face is exercised.
const NamedProjection kProjections[] = {
    {"isometric", kyn::projectionFromTiltTurnSpin(35.26439, 45, 0)},
    {"dimetric", kyn::projectionFromTiltTurnSpin(20, 45, 0)},
    {"from below", kyn::projectionFromTiltTurnSpin(-30, 40, 0)},
};

// The faces the tools turn and shear on: the top face seen from above or the bottom face seen
// from below, the left and the right face.
std::vector<FaceCode> facesOf(const ProjectionRecord& r) {
    return {r.tilt < 0 ? FaceCode::ProjectBottomRight : FaceCode::ProjectTopRight,
            FaceCode::ProjectLeft, FaceCode::ProjectRight};
}

// Flattened from the plane about pivot, changed in the flat view, projected back.
ArtboardPoint throughFlatView(ArtboardPoint p, FaceCode face, ArtboardPoint pivot,
                              const ProjectionRecord& r,
                              const std::function<ArtboardPoint(ArtboardPoint)>& change) {
    // flattenFaceBeforeTurn gives the face whose projection maps a point in the plane into its
    // flat view. Both optionals are dereferenced, so only faces that have a flat view may be
    // passed.
    const ArtboardPoint flat = *kyn::projectPoint(p, pivot, *kyn::flattenFaceBeforeTurn(face), r);
    return *kyn::projectPoint(change(flat), pivot, face, r);
}

TEST_F(AxisTransformsTest, RotateAndShearTurnArtWithinEachPlaneAboutTheAnchor) {
    const ArtboardPoint pivot{130, 90};
    // An irregular four-corner shape, so a wrong turn direction or axis shows at some corner.
    const std::vector<ArtboardPoint> shape{{100, 80}, {190, 60}, {170, 140}, {90, 120}};
    for (const NamedProjection& proj : kProjections) {
        gGlobals.currentProjection = proj.record;
        for (const FaceCode face : facesOf(proj.record)) {
            SCOPED_TRACE(testing::Message() << proj.name << ", face " << static_cast<int>(face));
            // A two-point line is grown to four points and then given the shape's corners, with
            // handles on the anchors.
            Art path = hdi::core::newLineArt(shape[0], shape[1]);
            path.path().setSegPointCount(4);
            std::vector<hdi::core::ArtboardSegPoint> points;
            for (const ArtboardPoint p : shape) {
                points.push_back({p, p, p, true});
            }
            path.path().setSegPoints(0, points);
            selectOnly({path});
            // An explicit anchor becomes the pivot. The unset-anchor test below covers the other
            // case.
            gGlobals.anchorPoint = pivot;

            // Rotates 37 degrees without a copy, using the projection set for this pass.
            kyn::gPlugin->rotateSelection(face, 37, false, kyn::ProjectionSource::Current);
            std::vector<ArtboardPoint> got = anchors(path);
            std::vector<ArtboardPoint> turned;
            for (std::size_t i = 0; i < shape.size(); ++i) {
                // Each expected corner is the original turned 37 degrees about the pivot in the
                // flat view. These corners also feed the shear check.
                turned.push_back(throughFlatView(shape[i], face, pivot, proj.record, [&](auto p) {
                    return kyn::test::turnedDirectly(p, 37, pivot);
                }));
                EXPECT_TRUE(isNear(got[i], turned[i], kExact)) << "rotated corner " << i;
            }

            // The shear acts on the already rotated art, so its expected corners start from
            // turned, not from shape.
            kyn::gPlugin->shearSelection(face, -25, 30, false);
            got = anchors(path);
            for (std::size_t i = 0; i < shape.size(); ++i) {
                const ArtboardPoint want =
                    throughFlatView(turned[i], face, pivot, proj.record, [&](auto p) {
                        return kyn::test::shearedDirectly(p, -25, 30, pivot);
                    });
                EXPECT_TRUE(isNear(got[i], want, kExact)) << "sheared corner " << i;
            }
            // The plug-in remembers the last face it used.
            EXPECT_EQ(kyn::gPlugin->lastFaceCode, face);
            // Each pass starts with its own new path, and this one is removed.
            path.dispose();
        }
    }
}

TEST_F(AxisTransformsTest, ScaleScalesArtWithinEachPlaneAboutTheAnchor) {
    const ArtboardPoint pivot{130, 90};
    const std::vector<ArtboardPoint> shape{{100, 80}, {190, 60}, {170, 140}, {90, 120}};
    for (const NamedProjection& proj : kProjections) {
        gGlobals.currentProjection = proj.record;
        for (const FaceCode face : facesOf(proj.record)) {
            SCOPED_TRACE(testing::Message() << proj.name << ", face " << static_cast<int>(face));
            Art path = hdi::core::newLineArt(shape[0], shape[1]);
            path.path().setSegPointCount(4);
            std::vector<hdi::core::ArtboardSegPoint> points;
            for (const ArtboardPoint p : shape) {
                points.push_back({p, p, p, true});
            }
            path.path().setSegPoints(0, points);
            selectOnly({path});
            gGlobals.anchorPoint = pivot;
            // Scales by 1.5 along the flat view's x and 0.4 along its y, leaving a copy.
            kyn::gPlugin->scaleSelection(face, 1.5, 0.4, true, kyn::ProjectionSource::Current);
            const std::vector<ArtboardPoint> got = anchors(path);
            for (std::size_t i = 0; i < shape.size(); ++i) {
                const ArtboardPoint want =
                    throughFlatView(shape[i], face, pivot, proj.record, [&](ArtboardPoint p) {
                        // Plain scaling about the pivot in the flat view: a flat offset of (10, 5)
                        // from the pivot becomes (15, 2).
                        return pivot + ArtboardPoint{(p.x - pivot.x) * 1.5, (p.y - pivot.y) * 0.4};
                    });
                EXPECT_TRUE(isNear(got[i], want, kExact)) << "scaled corner " << i;
            }
            // The copy stays unscaled below the scaled art.
            EXPECT_EQ(anchors(path.nextSibling()), shape);
            EXPECT_EQ(kyn::gPlugin->lastFaceCode, face);
        }
    }
}

// Only the four planes scale: a flatten, project-left or freeform face changes nothing.
TEST_F(AxisTransformsTest, ScaleOnAnyOtherFaceChangesNothing) {
    Art path = hdi::core::newLineArt({10, 10}, {60, 30});
    selectOnly({path});
    gGlobals.anchorPoint = {0, 0};
    // A known last face, to show that the refused scales leave it alone.
    kyn::gPlugin->lastFaceCode = FaceCode::ProjectTopRight;
    // Each face here lies outside the four planes, so each call must leave both anchors where they
    // were.
    for (const FaceCode face :
         {FaceCode::Axonometric, FaceCode::FlattenTopRight, FaceCode::FlattenRight,
          FaceCode::ProjectTopLeft, FaceCode::ProjectBottomLeft, FaceCode::Freeform}) {
        kyn::gPlugin->scaleSelection(face, 2, 2, true, kyn::ProjectionSource::Current);
        EXPECT_EQ(anchors(path), (std::vector<ArtboardPoint>{{10, 10}, {60, 30}}))
            << static_cast<int>(face);
    }
    // No copy was made, although one was requested.
    EXPECT_EQ(path.parent().childCount(), 1U);
    EXPECT_EQ(kyn::gPlugin->lastFaceCode, FaceCode::ProjectTopRight);
}

TEST_F(AxisTransformsTest, TheSelectionsCentreIsThePivotWhenNoAnchorIsSet) {
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    selectOnly({rect});
    // With no anchor set, the pivot is the centre of the selection's bounds: (20, 10) for this 40
    // by 20 rectangle. A quarter turn therefore leaves that centre where it was.
    gGlobals.anchorPoint = kyn::kUnsetPoint;
    kyn::gPlugin->rotateSelection(FaceCode::ProjectLeft, 90, false, kyn::ProjectionSource::Current);
    EXPECT_TRUE(isNear(rect.bounds().center(), ArtboardPoint{20, 10}, kExact));
    // The shear also pivots on the centre, so it keeps the centre in place too.
    kyn::gPlugin->shearSelection(FaceCode::ProjectRight, 40, 0, false);
    EXPECT_TRUE(isNear(rect.bounds().center(), ArtboardPoint{20, 10}, kExact));
}

TEST_F(AxisTransformsTest, ACopyStaysUnturnedBelowTheTurnedArt) {
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    const std::vector<ArtboardPoint> before = anchors(rect);
    selectOnly({rect});
    kyn::gPlugin->rotateSelection(FaceCode::ProjectLeft, 90, true, kyn::ProjectionSource::Current);
    // The copy is the next sibling of the turned art. It holds the original anchors and is not
    // selected.
    const Art copy = rect.nextSibling();
    ASSERT_TRUE(copy.valid());
    EXPECT_EQ(anchors(copy), before);
    EXPECT_FALSE(copy.selected());
    EXPECT_NE(anchors(rect), before);
    EXPECT_TRUE(kyn::gPlugin->lastCopyFlag);
}

TEST_F(AxisTransformsTest, UndoTextsNameMoveAndRotateAndTheShearSharesTheRotation) {
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    selectOnly({rect});
    // A drag of (5, 5), so the move has something to do.
    gGlobals.dragStartPoint = {0, 0};
    gGlobals.dragEndPoint = {5, 5};
    // Cleared so each step can show that its action claimed the transform-again suite for this
    // plug-in.
    app->servedSuites().transformAgain.claimedBy = 0;
    // Each call stands for one user action, so each gets its own undo step.
    const auto step = [&](const std::function<void()>& operation) {
        app->currentDocument()->undo().beginStep();
        operation();
        app->currentDocument()->undo().endStep();
        EXPECT_EQ(app->servedSuites().transformAgain.claimedBy, app->pluginRef());
        app->servedSuites().transformAgain.claimedBy = 0;
    };
    step([] { kyn::gPlugin->moveSelection(false); });
    step([] {
        kyn::gPlugin->rotateSelection(FaceCode::ProjectLeft, 10, false,
                                      kyn::ProjectionSource::Current);
    });
    step([] { kyn::gPlugin->shearSelection(FaceCode::ProjectLeft, 10, 0, false); });
    // The shear is filed under the same undo name as the rotation.
    EXPECT_EQ(undoTexts(),
              (std::vector<std::string>{"Undo Kyn Move", "Undo Kyn Rotate", "Undo Kyn Rotate"}));
}

TEST_F(AxisTransformsTest, RefusedShearsAndEdgeOnPlanesChangeNothing) {
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    selectOnly({rect});
    const std::vector<ArtboardPoint> before = anchors(rect);
    // Known values that a refused action must not overwrite.
    kyn::gPlugin->lastShearAmount = 7;
    kyn::gPlugin->lastFaceCode = FaceCode::ProjectTopRight;
    // Each of these shear amounts is refused.
    for (const double amount : {90.0, -90.0, 0.0, 120.0}) {
        kyn::gPlugin->shearSelection(FaceCode::ProjectLeft, amount, 0, true);
    }
    // Turn 0: the left plane is seen edge-on, so there is no flat view to turn in.
    gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(30, 0, 0);
    // A rotation on the edge-on plane is refused as well.
    kyn::gPlugin->rotateSelection(FaceCode::ProjectLeft, 30, true, kyn::ProjectionSource::Current);
    kyn::gPlugin->shearSelection(FaceCode::ProjectLeft, 30, 0, true);

    EXPECT_EQ(anchors(rect), before);
    EXPECT_EQ(rect.parent().childCount(), 1U) << "no copy";
    // Nothing reached the undo texts.
    EXPECT_TRUE(app->servedSuites().undo.texts.empty());
    EXPECT_EQ(kyn::gPlugin->lastShearAmount, 7);
    EXPECT_EQ(kyn::gPlugin->lastFaceCode, FaceCode::ProjectTopRight);
}

TEST_F(AxisTransformsTest, CommonPointsAndAlwaysCopyAreBackOnAfterATurn) {
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    selectOnly({rect});
    // Settings as a user might have left them. The anchor (20, 10) is the rectangle's centre, so a
    // correct turn keeps the centre there.
    gGlobals.useRefPts = true;
    gGlobals.copyArt = true;
    gGlobals.commonPoints.fill(ArtboardPoint{500, 500});
    gGlobals.anchorPoint = {20, 10};
    kyn::gPlugin->rotateSelection(FaceCode::ProjectLeft, 90, false, kyn::ProjectionSource::Current);
    // Common points would have carried the art to (500, 500); copyArt would have copied it.
    EXPECT_TRUE(isNear(rect.bounds().center(), ArtboardPoint{20, 10}, kExact));
    EXPECT_EQ(rect.parent().childCount(), 1U);
    // The turn leaves both settings as it found them, and the shear below does the same.
    EXPECT_TRUE(gGlobals.useRefPts);
    EXPECT_TRUE(gGlobals.copyArt);
    kyn::gPlugin->shearSelection(FaceCode::ProjectLeft, 20, 0, false);
    EXPECT_TRUE(gGlobals.useRefPts);
    EXPECT_TRUE(gGlobals.copyArt);
}

TEST_F(AxisTransformsTest, AMixedSelectionMovesEachObjectOnce) {
    // The move vector, applied through the drag points below.
    const ArtboardPoint v{7, -3};
    // A fully selected group inside a fully selected group, holding a path.
    Art outer = named(Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop), "outer");
    // inner is created directly inside outer.
    Art inner = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop, outer);
    Art nested = named(hdi::core::newRectArt(ArtboardPoint{0, 0}, 10, 10), "nested");
    ASSERT_TRUE(nested.reorder(PaintOrder::InsideOnTop, inner));
    // A compound path with two members.
    Art compound = Art::Art_new(ArtType::CompoundPath, PaintOrder::InsideOnTop);
    Art ring = named(hdi::core::newRectArt(ArtboardPoint{100, 0}, 30, 30), "ring");
    Art hole = named(hdi::core::newRectArt(ArtboardPoint{110, 10}, 10, 10), "hole");
    ASSERT_TRUE(ring.reorder(PaintOrder::InsideOnTop, compound));
    ASSERT_TRUE(hole.reorder(PaintOrder::InsideOnBottom, compound));
    // A plug-in group with a path in its edit group.
    Art plugin = Art::Art_new(ArtType::PluginGroup, PaintOrder::InsideOnTop);
    Art member = hdi::core::newRectArt(ArtboardPoint{200, 0}, 10, 10);
    ASSERT_TRUE(member.reorder(PaintOrder::InsideOnTop, plugin.pluginGroup().editArt()));
    // A path with two of its four points selected.
    Art partial = named(hdi::core::newRectArt(ArtboardPoint{300, 0}, 20, 20), "partial");
    // The containers are selected as wholes, along with the partly selected path.
    selectOnly({outer, compound, plugin, partial});
    host::Document& doc = *app->currentDocument();
    // Deselects segment points 1 and 2 of the partial path, leaving points 0 and 3 selected.
    ASSERT_TRUE(doc.setSegPointSelection(hostHandle("partial"), 1, 0));
    ASSERT_TRUE(doc.setSegPointSelection(hostHandle("partial"), 2, 0));

    const Art all[] = {nested, ring, hole, member, partial};
    std::vector<std::vector<ArtboardPoint>> before;
    for (const Art& a : all) {
        before.push_back(anchors(a));
    }
    gGlobals.dragStartPoint = {50, 50};
    gGlobals.dragEndPoint = ArtboardPoint{50, 50} + v;
    // Moves with a copy.
    kyn::gPlugin->moveSelection(true);

    // The first four objects lie inside selected containers. Each must move by v exactly once, not
    // once per selected container around it.
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::vector<ArtboardPoint> after = anchors(all[k]);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(isNear(after[i], before[k][i] + v, kExact));
        }
    }
    // Only the selected points 0 and 3 move.
    const std::vector<ArtboardPoint> partly = anchors(partial);
    EXPECT_TRUE(isNear(partly[0], before[4][0] + v, kExact));
    EXPECT_EQ(partly[1], before[4][1]);
    EXPECT_EQ(partly[2], before[4][2]);
    EXPECT_TRUE(isNear(partly[3], before[4][3] + v, kExact));
    // One copy of each whole object below it; none of the partly selected path.
    const Art outerCopy = outer.nextSibling();
    EXPECT_EQ(outerCopy.artType(), ArtType::Group);
    EXPECT_FALSE(outerCopy.selected());
    EXPECT_EQ(compound.nextSibling().artType(), ArtType::CompoundPath);
    EXPECT_EQ(plugin.nextSibling().artType(), ArtType::PluginGroup);
    // Four originals plus three copies: one each for outer, compound and the plug-in group, and
    // none for the partial path.
    EXPECT_EQ(outer.parent().childCount(), 7U);

    // The distance is the length of v, about 7.616.
    EXPECT_TRUE(isNear(kyn::gPlugin->lastMoveDistance, std::hypot(7, 3), kExact));
    // The direction takes y with the opposite sign: a drag of (7, -3) gives atan2(3, 7), about
    // 23.2 degrees.
    EXPECT_TRUE(kyn::test::isNearDegrees(kyn::gPlugin->lastDirectionAngle,
                                         std::atan2(3, 7) * 180 / std::numbers::pi, kExact));
    EXPECT_TRUE(kyn::gPlugin->lastCopyFlag);
}

TEST_F(AxisTransformsTest, AGradientFillMovesWithItsPathAndInsideAMovedGroup) {
    // Builds a 40 by 20 rectangle with a painted gradient fill, so the gradient's matrix can be
    // inspected after the move.
    const auto gradientPath = [](ArtboardPoint at) {
        Art path = hdi::core::newRectArt(at, 40, 20);
        hdi::core::PathStyle style = path.path().style();
        style.fill.painted = true;
        style.fill.color = hdi::core::ArtColor::fromGradient({});
        path.path().setStyle(style);
        return path;
    };
    Art lone = gradientPath({0, 0});
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    Art inGroup = gradientPath({100, 0});
    ASSERT_TRUE(inGroup.reorder(PaintOrder::InsideOnTop, group));
    selectOnly({lone, group});
    gGlobals.dragStartPoint = {0, 0};
    gGlobals.dragEndPoint = {12, 34};
    kyn::gPlugin->moveSelection(false);
    // Both the lone path's and the grouped path's gradient matrices end up translated by the drag
    // of (12, 34).
    for (const Art& a : {lone, inGroup}) {
        const hdi::core::TransformMatrix m = a.path().style().fill.color.gradient().matrix;
        EXPECT_TRUE(isNear(m.tx, 12, kExact));
        EXPECT_TRUE(isNear(m.ty, 34, kExact));
    }
}

TEST_F(AxisTransformsTest, AMoveWithNothingSelectedDoesNothing) {
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 20);
    selectOnly({});
    // A known last distance, which stays only if the move does nothing.
    kyn::gPlugin->lastMoveDistance = 3;
    gGlobals.dragEndPoint = {10, 10};
    kyn::gPlugin->moveSelection(false);
    EXPECT_EQ(kyn::gPlugin->lastMoveDistance, 3);
    EXPECT_TRUE(app->servedSuites().undo.texts.empty());
    EXPECT_EQ(anchors(rect)[0], (ArtboardPoint{0, 0}));
}

} // namespace
