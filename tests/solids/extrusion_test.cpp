/*
 * Tests extrusion of art in axonometric projections by calling the extrusion functions directly
 * and looking at the groups they build. The named() helper finds the base, panels, caps, surfaces
 * and edges by their names. The fixture fixes the draw settings and the current projection. onFace
 * then builds the active face projection and the light projection from current, so a test that
 * changes current or the face must call onFace again before it extrudes. The geometric checks use
 * the active face's z axis angle: the far end of a solid is the base moved by distance d along
 * that angle. prepareExtrusionPath, which splits and merges curves before the sweep, is also
 * tested on its own.
 */
#include "projection/face_projection.h"
#include "projection/path_geometry.h"
#include "projection/project_art.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "solids/extrusion.h"
#include "solids/shading.h"
#include "tests/support/art_anchors.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "host/document.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using hdi::core::ArtColor;
using hdi::core::ArtType;
using kyn::FaceCode;
using kyn::ProjectionRecord;
using kyn::test::isNear;

// Wall corners are compared with silhouette points to 0.01, looser than the 1e-6 used elsewhere,
// because the silhouettes are found numerically on a 400-step grid.
constexpr double kSilhouetteTolerance = 0.01;

// Every art below root (root included) named name, in tree order.
void collectNamed(const Art& root, std::string_view name, std::vector<Art>& out) {
    // The walk is depth first, parent before children, so results come in tree order, and root
    // itself can match.
    if (root.uniqueID().name() == name) {
        out.push_back(root);
    }
    // The iterator walks root's children as siblings from the first one, and recursion reaches
    // deeper levels.
    for (hdi::core::ArtIterator it(root.firstChild()); !it.atEnd(); ++it) {
        collectNamed(*it, name, out);
    }
}

std::vector<Art> named(const Art& root, std::string_view name) {
    std::vector<Art> out;
    collectNamed(root, name, out);
    return out;
}

using kyn::test::anchors;

// Returns p moved by length along angle a; a negative length moves backward, which the tests use
// for extrusions with negative distances.
ArtboardPoint along(ArtboardPoint p, double length, Angle a) {
    return p.movedPolar(length, a);
}

// An inclusive test, widened by tol on every side; top() is the smaller y here, because it serves
// as the lower bound.
bool contains(const ArtboardRect& r, ArtboardPoint p, double tol) {
    return p.x >= r.left() - tol && p.x <= r.right() + tol && p.y >= r.top() - tol &&
           p.y <= r.bottom() + tol;
}

// The plug-in started with one open document and the draw settings at their defaults.
class ExtrusionTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
        // Fill mode 2, no back faces, joined segments and no stroke weights, so panel counts
        // reflect only the visible faces, each smooth run of which makes one panel.
        gGlobals.extrudeFillMode = 2;
        gGlobals.extrudeBackFaces = false;
        gGlobals.extrudeSeparateSegments = false;
        gGlobals.extrudeApplyWt = false;
        gGlobals.useVariedWidth = true;
        gGlobals.stepDist = 0.1;
        // Stored both in current and in gGlobals, because onFace builds from the member while the
        // extrusion code reads the global projection.
        current = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
        gGlobals.currentProjection = current;
        onFace(FaceCode::ProjectLeft);
    }

    void onFace(FaceCode face) {
        // Both face projections come from current, so after changing current a test must call
        // onFace to keep them in step.
        gGlobals.activeFaceProjection = kyn::faceProjection(current, face, Angle(), current);
        gGlobals.lightProjection =
            kyn::lightFaceProjection(current, 20.0, -30.0, face, Angle(), current);
    }

    // A rectangle with a fill and a stroke.
    static Art paintedRect(double x, double y, double w, double h) {
        // Fill and stroke are both painted, so the tests can compare the panels' styles with the
        // base's style in full.
        Art r = hdi::core::newRectArt(ArtboardPoint{x, y}, w, h);
        hdi::core::PathStyle s;
        s.fill.painted = true;
        s.fill.color = ArtColor::fromRgb(0.8, 0.3, 0.2);
        s.stroke.painted = true;
        s.stroke.color = ArtColor::black();
        r.path().setStyle(s);
        return r;
    }

    // The projection that onFace builds on; tests that change it also copy it into
    // gGlobals.currentProjection.
    ProjectionRecord current;
};

TEST_F(ExtrusionTest, ClosedRectangleKeepsItsVisiblePanelsAndBaseOnTop) {
    const Art rect = paintedRect(100, 100, 80, 60);
    const hdi::core::PathStyle style = rect.path().style();
    const std::vector<ArtboardPoint> corners = anchors(rect);
    const Art solid = Art::Art_handle(kyn::extrudePath(rect, 30.0, false));

    EXPECT_EQ(solid.uniqueID().name(), "Kyn Extrusion");
    EXPECT_EQ(solid.artType(), ArtType::Group);
    // The base is the cap, and the cap group that held only it is gone.
    EXPECT_EQ(solid.firstChild(), rect);
    EXPECT_EQ(rect.uniqueID().name(), "Kyn base");
    EXPECT_TRUE(named(solid, "Kyn cap").empty());
    EXPECT_EQ(rect.path().style(), style);

    // Seen along the isometric left plane's depth, two sides of four show.
    const std::vector<Art> panels = named(solid, "Kyn panel");
    // Seen from this face, two of the rectangle's four sides are visible, and back faces are off,
    // so only those two become panels.
    ASSERT_EQ(panels.size(), 2u);
    for (const Art& panel : panels) {
        EXPECT_EQ(panel.path().style(), style);
        EXPECT_EQ(panel.parent(), solid) << "a surface group's one panel moves to the solid";
        EXPECT_TRUE(panel.path().closed());
    }
    // Surface groups carry one of the two names, so the count adds them up.
    EXPECT_EQ(named(solid, "Kyn Surface").size() + named(solid, "Kyn Surface**").size(), 2u);

    // The solid spans the base and the base moved by d along the z axis.
    const Angle a = gGlobals.activeFaceProjection.zAxisAngle;
    const ArtboardRect bounds = solid.bounds();
    // Each corner and its copy moved 30 along z must lie within the solid's bounds.
    for (ArtboardPoint c : corners) {
        EXPECT_TRUE(contains(bounds, c, 1e-6));
        EXPECT_TRUE(contains(bounds, along(c, 30.0, a), 1e-6));
    }
    // Every anchor of the base must still sit on one of the rectangle's original corners.
    for (ArtboardPoint p : anchors(rect)) {
        bool onCorner = false;
        for (ArtboardPoint c : corners) {
            onCorner = onCorner || isNear(p, c, 1e-6);
        }
        EXPECT_TRUE(onCorner) << "the base stays where the rectangle was";
    }
}

TEST_F(ExtrusionTest, TheSignsOfDistanceAndInclinationPickTheEndOfTheBase) {
    struct Row {
        const char* name;
        FaceCode face;
        double distance;
        bool baseAtStart;
    };
    // B is the sign of the face's z inclination. The base is at the start when d and B have the
    // same sign, and at the far end otherwise.
    const Row rows[] = {
        {"B > 0, d > 0", FaceCode::ProjectLeft, 30.0, true},
        {"B > 0, d < 0", FaceCode::ProjectLeft, -30.0, false},
        {"B < 0, d > 0", FaceCode::ProjectBottomLeft, 30.0, false},
        {"B < 0, d < 0", FaceCode::ProjectBottomLeft, -30.0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        onFace(row.face);
        const Art rect = paintedRect(100, 100, 80, 60);
        const ArtboardRect before = rect.bounds();
        const Angle z = gGlobals.activeFaceProjection.zAxisAngle;
        Art solid = Art::Art_handle(kyn::extrudePath(rect, row.distance, false));
        // The solid covers the stretch from the start to the start moved by d along z.
        const ArtboardPoint start{before.left(), before.top()};
        const ArtboardPoint end = along(start, row.distance, z);
        const ArtboardRect bounds = solid.bounds();
        EXPECT_TRUE(contains(bounds, start, 1e-6));
        EXPECT_TRUE(contains(bounds, end, 1e-6));
        // The solid is as wide as the base plus the horizontal part of the sweep: 80 + |30 cos z|.
        EXPECT_TRUE(isNear(bounds.right() - bounds.left(),
                           before.right() - before.left() +
                               std::fabs(row.distance * std::cos(z.asRadians())),
                           1e-6));
        const std::vector<Art> bases = named(solid, "Kyn base");
        ASSERT_EQ(bases.size(), 1u);
        const ArtboardRect base = bases.front().bounds();
        const ArtboardPoint expected = row.baseAtStart ? start : end;
        EXPECT_TRUE(isNear(ArtboardPoint{base.left(), base.top()}, expected, 1e-6));
        // Each solid is disposed of, so the rows do not pile up art in the document.
        solid.dispose();
    }
}

TEST_F(ExtrusionTest, AnOpenPathGivesPanelsWithoutACap) {
    onFace(FaceCode::ProjectLeft);
    Art line = hdi::core::newLineArtObject({100, 100}, {160, 140});
    const Art solid = Art::Art_handle(kyn::extrudePath(line, 30.0, false));
    // An open path has no base: the line itself is disposed of, and one panel is left without a
    // cap.
    EXPECT_FALSE(line.valid()) << "the base of an open path is disposed of";
    EXPECT_EQ(named(solid, "Kyn panel").size(), 1u);
    EXPECT_TRUE(named(solid, "Kyn base").empty());

    // With stroke widths the near edge comes back as a copy of the far edge, outline width.
    gGlobals.extrudeApplyWt = true;
    Art other = hdi::core::newLineArtObject({300, 100}, {360, 140});
    const Art withWidths = Art::Art_handle(kyn::extrudePath(other, 30.0, false));
    // With weights applied, the two edges named "Kyn path" are the far edge and its copy at the
    // near end.
    const std::vector<Art> edges = named(withWidths, "Kyn path");
    ASSERT_EQ(edges.size(), 2u);
    for (const Art& e : edges) {
        EXPECT_EQ(e.path().style().stroke.width, gGlobals.extrudeOutlineWt);
    }
    const auto far = anchors(edges[0]);
    const auto near = anchors(edges[1]);
    const Angle z = gGlobals.activeFaceProjection.zAxisAngle;
    ASSERT_EQ(far.size(), near.size());
    // Each pair of anchors lies 30 apart along z; both orders are accepted, because the test does
    // not fix which edge comes first.
    for (std::size_t i = 0; i < far.size(); ++i) {
        const bool apart = isNear(along(near[i], 30.0, z), far[i], 1e-6) ||
                           isNear(along(far[i], 30.0, z), near[i], 1e-6);
        EXPECT_TRUE(apart);
    }
}

TEST_F(ExtrusionTest, SeparateSegmentsGiveEachCurveItsOwnPanel) {
    // Back faces are on, so walls behind the solid are made too, and the joined case has one panel
    // in front and one behind.
    gGlobals.extrudeBackFaces = true;
    for (bool separate : {false, true}) {
        SCOPED_TRACE(separate ? "separate" : "joined");
        gGlobals.extrudeSeparateSegments = separate;
        Art circle = hdi::core::newEllipseArt({200, 200}, 120, 80, true);
        circle.rotate(Angle::fromDegrees(20.0), {200, 200});
        kyn::projectArt(circle, FaceCode::ProjectTopRight, current, kyn::kUnsetPoint, false);
        onFace(FaceCode::ProjectTopRight);
        // The outline as the sweep sees it: split where it turns level.
        Art prepared = circle.duplicate(hdi::core::PaintOrder::Above);
        // The duplicate is turned by minus the extrusion direction about the origin, which puts
        // the direction level, as the preparation step expects; it is then disposed of, and only
        // its curve count is kept.
        prepared.rotate(-kyn::extrusionDirection(gGlobals.activeFaceProjection), {0, 0});
        kyn::prepareExtrusionPath(prepared.path(), gGlobals.stepDist);
        const std::size_t curves = prepared.path().bezierCount();
        prepared.dispose();
        // More than four curves are needed, so that the separate and joined counts differ.
        ASSERT_GT(curves, 4u);
        Art solid = Art::Art_handle(kyn::extrudePath(circle, 30.0, false));
        // Smooth runs that face one way share a panel: one wall in front, one behind.
        EXPECT_EQ(named(solid, "Kyn panel").size(), separate ? curves : 2u);
        solid.dispose();
    }
}

// Points where a path's tangent is parallel to a direction, found by bisection on each curve.
std::vector<ArtboardPoint> silhouettes(const Art& path, Angle a) {
    std::vector<ArtboardPoint> out;
    const double ux = std::cos(a.asRadians());
    const double uy = -std::sin(a.asRadians());
    const hdi::core::ArtPath p = path.path();
    for (std::size_t k = 0; k < p.bezierCount(); ++k) {
        const hdi::core::Bezier c = p.bezier(k);
        // Equals sin(tangent − a), so it is zero where the tangent is parallel or antiparallel to
        // a.
        const auto cross = [&](double t) {
            const Angle d = c.tangentAt(t);
            return std::cos(d.asRadians()) * uy + std::sin(d.asRadians()) * ux;
        };
        // Points within 1e-6 of one already found are skipped, since a root at the end of one
        // curve also shows at the start of the next.
        const auto add = [&](ArtboardPoint found) {
            for (ArtboardPoint q : out) {
                if (isNear(q, found, 1e-6)) {
                    return;
                }
            }
            out.push_back(found);
        };
        // A zero exactly at a curve's start is added directly, because the scan below skips every
        // interval with an end at zero.
        if (std::fabs(cross(0.0)) < 1e-9) {
            add(c.start());
        }
        constexpr int kSteps = 400;
        for (int n = 0; n < kSteps; ++n) {
            double lo = static_cast<double>(n) / kSteps;
            double hi = static_cast<double>(n + 1) / kSteps;
            // Only intervals whose ends have strictly opposite signs are refined.
            if ((cross(lo) > 0) == (cross(hi) > 0) || std::fabs(cross(lo)) < 1e-9 ||
                std::fabs(cross(hi)) < 1e-9) {
                continue;
            }
            // Sixty halvings shrink the 1/400 bracket far below 1e-6; lo always keeps the sign of
            // the interval's left end.
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                ((cross(lo) > 0) == (cross(mid) > 0) ? lo : hi) = mid;
            }
            add(c.pointAt(lo));
        }
    }
    return out;
}

TEST_F(ExtrusionTest, TheVisibleWallOfARoundEndRunsFromSilhouetteToSilhouette) {
    struct Projection {
        const char* name;
        ProjectionRecord record;
    };
    const Projection projections[] = {
        {"isometric", kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0)},
        {"dimetric", kyn::projectionFromTiltTurnSpin(20.7048, 45.0, 0.0)},
    };
    // All six faces, each at the two tilts and the four widths below.
    const FaceCode faces[] = {FaceCode::ProjectTopLeft,    FaceCode::ProjectTopRight,
                              FaceCode::ProjectLeft,       FaceCode::ProjectRight,
                              FaceCode::ProjectBottomLeft, FaceCode::ProjectBottomRight};
    for (const Projection& projection : projections) {
        current = projection.record;
        gGlobals.currentProjection = current;
        for (FaceCode face : faces) {
            // Drawn either way round; a negative width runs the ellipse clockwise.
            for (double width : {80.0, 120.0, -80.0, -120.0}) {
                SCOPED_TRACE(std::string(projection.name) + ", face " +
                             std::to_string(static_cast<int>(face)) + ", width " +
                             std::to_string(width));
                onFace(face);
                Art round = hdi::core::newEllipseArt({300, 300}, width, 80, true);
                kyn::projectArt(round, face, current, kyn::kUnsetPoint, false);
                const Angle a = kyn::extrusionDirection(gGlobals.activeFaceProjection);
                const std::vector<ArtboardPoint> near = silhouettes(round, a);
                // A convex closed outline has exactly two tangent points for any direction, one on
                // each side.
                ASSERT_EQ(near.size(), 2u);
                Art solid = Art::Art_handle(kyn::extrudePath(round, 40.0, false));
                const std::vector<Art> panels = named(solid, "Kyn panel");
                ASSERT_EQ(panels.size(), 1u) << "one wall shows, whole";
                // Its corners are the silhouette points at either end of the solid.
                const std::vector<ArtboardPoint> pts = anchors(panels.front());
                // The first half of the wall's anchors is one edge and the second half the other,
                // so these four indices are its corners.
                const std::size_t half = pts.size() / 2;
                for (ArtboardPoint corner : {pts[0], pts[half - 1], pts[half], pts.back()}) {
                    bool found = false;
                    for (ArtboardPoint s : near) {
                        // A corner may lie at the silhouette point itself or at that point moved
                        // 40 either way, since the wall can run to either end of the solid.
                        for (double shift : {-40.0, 0.0, 40.0}) {
                            found =
                                found || isNear(corner, along(s, shift, a), kSilhouetteTolerance);
                        }
                    }
                    EXPECT_TRUE(found) << "corner (" << corner.x << ", " << corner.y << ")";
                }
                // The first edge's two ends must be apart, so the wall spans from one silhouette
                // to the other and is not a sliver.
                EXPECT_FALSE(isNear(pts[0], pts[half - 1], 1.0));
                solid.dispose();
            }
        }
    }
}

TEST_F(ExtrusionTest, PreparationMergesAShortClosingSegmentWithoutLosingTheOutline) {
    // The last point lies 0.05 from the first: the closing segment is the short one.
    Art path = Art::Art_new(ArtType::Path, hdi::core::PaintOrder::InsideOnTop);
    // The closing segment is 0.05 long, which is shorter than the stepDist of 0.1 passed to the
    // preparation step.
    const std::vector<hdi::core::ArtboardSegPoint> pts{
        {{0, 0}, {0, 0}, {0, 0}, true},          {{100, 0}, {100, 0}, {100, 0}, true},
        {{100, 50}, {100, 50}, {100, 50}, true}, {{0, 50}, {0, 50}, {0, 50}, true},
        {{0, 0.05}, {0, 0.05}, {0, 0.05}, true},
    };
    path.path().setSegPoints(0, pts);
    path.path().setClosed(true);
    kyn::prepareExtrusionPath(path.path(), gGlobals.stepDist);
    std::vector<ArtboardPoint> after = anchors(path);
    // The five anchors become four after the merge.
    ASSERT_EQ(after.size(), 4u);
    // The outline keeps its four corners, the merged one halfway across the short segment.
    const ArtboardRect b = path.bounds();
    EXPECT_TRUE(isNear(b.left(), 0.0, 1e-9));
    EXPECT_TRUE(isNear(b.right(), 100.0, 1e-9));
    EXPECT_TRUE(isNear(b.bottom(), 50.0, 1e-9));
    // The merged corner lies between y 0 and y 0.05, so the top is allowed that much.
    EXPECT_TRUE(isNear(b.top(), 0.0, 0.05));
    // A closed path starts at its lowest point.
    EXPECT_TRUE(isNear(after.front().y, 50.0, 1e-9));
}

TEST_F(ExtrusionTest, PreparedCurvesEachFaceOneWayTheClosingCurveToo) {
    // Twenty-four turns, each with both heights; a negative height runs the ellipse the other way.
    for (double turn = 0.0; turn < 360.0; turn += 15.0) {
        for (double height : {60.0, -60.0}) {
            SCOPED_TRACE("turned " + std::to_string(turn) + ", height " + std::to_string(height));
            Art round = hdi::core::newEllipseArt({0, 0}, 140, height, true);
            round.rotate(Angle::fromDegrees(turn), {0, 0});
            kyn::prepareExtrusionPath(round.path(), gGlobals.stepDist);
            const hdi::core::ArtPath p = round.path();
            for (std::size_t k = 0; k < p.bezierCount(); ++k) {
                const hdi::core::Bezier c = p.bezier(k);
                const int first = kyn::classifyRightAngle(c.tangentAt(0.02));
                // Samples stay between 0.02 and 0.98, away from the ends, where a tangent at a
                // split point can fall into either class.
                for (double t = 0.02; t < 0.98; t += 0.02) {
                    EXPECT_EQ(kyn::classifyRightAngle(c.tangentAt(t)), first)
                        << "curve " << k << " at " << t;
                }
            }
            round.dispose();
        }
    }
}

TEST_F(ExtrusionTest, APathOfMoreThan32000PointsIsLeftWhole) {
    Art path = Art::Art_new(ArtType::Path, hdi::core::PaintOrder::InsideOnTop);
    std::vector<hdi::core::ArtboardSegPoint> pts;
    // 32010 zigzag points, 0.01 apart, more than the 32000 in the test's name.
    for (int i = 0; i < 32010; ++i) {
        const ArtboardPoint p{static_cast<double>(i) * 0.01, (i % 2) * 0.01};
        pts.push_back({p, p, p, true});
    }
    path.path().setSegPoints(0, pts);
    kyn::prepareExtrusionPath(path.path(), gGlobals.stepDist);
    EXPECT_EQ(path.path().segPointCount(), pts.size());
    // The path must come back unchanged, point for point.
    EXPECT_EQ(path.path().segPointsRange(0, pts.size()), pts);
}

TEST_F(ExtrusionTest, ACompoundPathWithAHoleKeepsItselfAsTheCap) {
    Art compound = Art::Art_new(ArtType::CompoundPath, hdi::core::PaintOrder::InsideOnTop);
    Art outer = paintedRect(100, 100, 100, 80);
    Art hole = hdi::core::newEllipseArt({150, 140}, 40, 40, true);
    outer.reorder(hdi::core::PaintOrder::InsideOnTop, compound);
    hole.reorder(hdi::core::PaintOrder::InsideOnBottom, compound);
    compound.select();

    const auto made = kyn::extrudeArtList(30.0, true, 30.0, true);
    ASSERT_EQ(made.size(), 1u);
    const Art result = Art::Art_handle(made.front());
    EXPECT_EQ(result.uniqueID().name(), "Kyn Compound Extrusion");
    // A hole gives the result one group named "Kyn Inversion".
    EXPECT_EQ(named(result, "Kyn Inversion").size(), 1u);
    EXPECT_EQ(compound.uniqueID().name(), "Kyn Compound");
    // The compound path stays whole as the cap, inside a group named "Kyn compound cap", and keeps
    // both members.
    EXPECT_EQ(compound.parent().uniqueID().name(), "Kyn compound cap");
    EXPECT_EQ(compound.childCount(), 2u);
    EXPECT_TRUE(result.selected());
    // The group made for nested members is left behind, empty.
    const Art layer = hdi::core::app->currentDocument()->currentLayer();
    // The group made for nested members stays on the layer, with no children.
    const std::vector<Art> left = named(layer, "Kyn Compound Group Extrusion");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().childCount(), 0u);
}

TEST_F(ExtrusionTest, ACompoundCapStaysWithItsMembersBases) {
    struct Row {
        const char* name;
        FaceCode face;
        double distance;
    };
    // The rows cover the three sign pairs other than B > 0 with d > 0.
    for (const Row& row : {Row{"B > 0, d < 0", FaceCode::ProjectLeft, -30.0},
                           Row{"B < 0, d > 0", FaceCode::ProjectBottomLeft, 30.0},
                           Row{"B < 0, d < 0", FaceCode::ProjectBottomLeft, -30.0}}) {
        SCOPED_TRACE(row.name);
        onFace(row.face);
        Art compound = Art::Art_new(ArtType::CompoundPath, hdi::core::PaintOrder::InsideOnTop);
        Art outer = paintedRect(100, 100, 100, 80);
        outer.reorder(hdi::core::PaintOrder::InsideOnTop, compound);
        hdi::core::newEllipseArt({150, 140}, 40, 40, true)
            .reorder(hdi::core::PaintOrder::InsideOnBottom, compound);
        const ArtboardPoint before{compound.bounds().left(), compound.bounds().top()};
        Art result = Art::Art_handle(kyn::extrudeCompoundPath(
            compound, kyn::extrusionDirection(gGlobals.activeFaceProjection), row.distance));
        const std::vector<Art> solids = named(result, "Kyn Extrusion");
        ASSERT_EQ(solids.size(), 1u);
        // The members' bases lie at the start when d and B have the same sign, else at the far
        // end; the cap lies with them.
        const bool atStart =
            (row.distance < 0.0) == (gGlobals.activeFaceProjection.zInclination < 0.0);
        const ArtboardPoint expected =
            atStart ? before
                    : along(before, row.distance, gGlobals.activeFaceProjection.zAxisAngle);
        const ArtboardRect cap = compound.bounds();
        EXPECT_TRUE(isNear(ArtboardPoint{cap.left(), cap.top()}, expected, 1e-6));
        result.dispose();
    }
}

TEST_F(ExtrusionTest, AGroupOfNestedPathsExtrudesEachMember) {
    Art group = Art::Art_new(ArtType::Group, hdi::core::PaintOrder::InsideOnTop);
    Art outer = paintedRect(100, 100, 100, 80);
    Art inner = paintedRect(130, 120, 30, 30);
    outer.reorder(hdi::core::PaintOrder::InsideOnTop, group);
    inner.reorder(hdi::core::PaintOrder::InsideOnTop, group);
    const Art result = Art::Art_handle(kyn::extrudeCompoundGroup(
        group, kyn::extrusionDirection(gGlobals.activeFaceProjection), 30.0));
    ASSERT_FALSE(result.isEmpty());
    EXPECT_EQ(result.uniqueID().name(), "Kyn Compound Group Extrusion");
    // The outer path alone, and the nested one inside its compound extrusion.
    EXPECT_EQ(named(result, "Kyn Extrusion").size(), 2u);
    EXPECT_EQ(named(result, "Kyn Compound Extrusion").size(), 1u);
    // The nested path became a compound path of its own, which is its cap.
    EXPECT_EQ(named(result, "Kyn Compound").size(), 1u);
    // An empty Art gives kNoArt.
    EXPECT_EQ(kyn::extrudeCompoundGroup(
                  Art(), kyn::extrusionDirection(gGlobals.activeFaceProjection), 30.0),
              hdi::core::kNoArt);
}

TEST_F(ExtrusionTest, ASelectedGroupGetsTheRecordAndItsMembersAreExtruded) {
    Art group = Art::Art_new(ArtType::Group, hdi::core::PaintOrder::InsideOnTop);
    paintedRect(100, 100, 40, 40).reorder(hdi::core::PaintOrder::InsideOnTop, group);
    paintedRect(200, 100, 40, 40).reorder(hdi::core::PaintOrder::InsideOnTop, group);
    group.select();
    // Two solids are made, one per member of the selected group, while the record dictionary is
    // written on the group itself.
    const auto made = kyn::extrudeArtList(20.0, true, 25.0, false);
    EXPECT_EQ(made.size(), 2u);
    hdi::core::ai::Dictionary record;
    EXPECT_TRUE(group.dictionary().getDictionary("qvKynArtDict", record));
    for (hdi::core::ArtHandle h : made) {
        EXPECT_TRUE(Art::Art_handle(h).selected());
    }
}

TEST_F(ExtrusionTest, PreviewsAreWireframesAndKeepTheContextBalanced) {
    Art rect = paintedRect(100, 100, 40, 30);
    rect.select();
    // The false second argument gives the wireframe preview form.
    const auto made = kyn::extrudeArtList(20.0, false, 20.0, true);
    ASSERT_EQ(made.size(), 1u);
    const Art frame = Art::Art_handle(made.front());
    // The outline, its far copy and one line per point.
    EXPECT_EQ(frame.childCount(), 2u + 4u);
    // A depth of 0 shows that every app context the preview opened was closed again.
    EXPECT_EQ(app->appContextDepth(), 0);

    const kyn::WireframeSettings wireframe{gGlobals.activeFaceProjection, gGlobals.extrudeDetailWt,
                                           gGlobals.stepDist};
    Art compound = Art::Art_new(ArtType::CompoundPath, hdi::core::PaintOrder::InsideOnTop);
    paintedRect(300, 100, 40, 30).reorder(hdi::core::PaintOrder::InsideOnTop, compound);
    paintedRect(310, 110, 10, 10).reorder(hdi::core::PaintOrder::InsideOnTop, compound);
    const Art wire =
        Art::Art_handle(kyn::extrudeObjectPreview(compound.artHandle(), 20.0, wireframe));
    EXPECT_EQ(wire.childCount(), 2u);
    // A missing object gives kNoArt.
    EXPECT_EQ(kyn::extrudeObjectPreview(hdi::core::kNoArt, 20.0, wireframe), hdi::core::kNoArt);
    EXPECT_EQ(app->appContextDepth(), 0);
}

TEST_F(ExtrusionTest, FillModesPaintThePanels) {
    struct Row {
        const char* name;
        int mode;
    };
    // Mode 2, the SetUp default, is not among the rows; mode 3 gives a gradient.
    for (const Row& row : {Row{"none", 0}, Row{"white", 1}, Row{"shaded", 3}}) {
        SCOPED_TRACE(row.name);
        gGlobals.extrudeFillMode = row.mode;
        Art circle = hdi::core::newEllipseArt({200, 200}, 80, 80, true);
        // The circle takes the painted style of a small rectangle, so its panels have a fill
        // colour to shade.
        circle.path().setStyle(paintedRect(0, 0, 1, 1).path().style());
        kyn::projectArt(circle, FaceCode::ProjectTopRight, current, kyn::kUnsetPoint, false);
        onFace(FaceCode::ProjectTopRight);
        Art solid = Art::Art_handle(kyn::extrudePath(circle, 30.0, false));
        const std::vector<Art> panels = named(solid, "Kyn panel");
        ASSERT_FALSE(panels.empty());
        const hdi::core::FillStyle fill = panels.front().path().style().fill;
        // Mode 0 leaves the panels unpainted, mode 1 paints them white, and any other mode paints
        // a gradient.
        switch (row.mode) {
        case 0:
            EXPECT_FALSE(fill.painted);
            break;
        case 1:
            EXPECT_TRUE(fill.painted);
            EXPECT_EQ(fill.color, ArtColor::white());
            break;
        default:
            EXPECT_TRUE(fill.painted);
            EXPECT_EQ(fill.color.colorType(), hdi::core::ColorType::Gradient);
            break;
        }
        solid.dispose();
    }
    // The panels' swatches pass through and leave nothing behind; the ramp stays as a swatch.
    const host::Document* doc = app->currentDocument();
    bool rampGroup = false;
    // After the loop no "Extruded gradients" group remains, and "Kyn Gradients" holds exactly one
    // ramp, named for the circle's fill colour.
    for (std::size_t i = 0; i < doc->swatchGroupCount(); ++i) {
        EXPECT_NE(doc->swatchGroup(i)->name, "Extruded gradients");
        if (doc->swatchGroup(i)->name == "Kyn Gradients") {
            rampGroup = true;
            ASSERT_EQ(doc->swatchGroup(i)->swatches.size(), 1u);
            EXPECT_EQ(doc->swatchGroup(i)->swatches[0].name,
                      kyn::rampName(ArtColor::fromRgb(0.8, 0.3, 0.2)));
        }
    }
    EXPECT_TRUE(rampGroup);
}

} // namespace
