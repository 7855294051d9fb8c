#include "projection/face_projection.h"
#include "projection/projection_builders.h"
#include "projection/selection.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "host/document.h"
#include "kit/art.h"
#include "kit/art_path.h"
#include "kit/artboard_rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using kyn::Plugin;
using kyn::test::isNear;

constexpr const char* kDialog = "Create Primitive Object";
// The window's centre, where every primitive stands.
constexpr ArtboardPoint kCenter{400.0, 300.0};
// The foreshortening of every isometric axis, sqrt(2/3).
const double kIso = std::sqrt(2.0 / 3.0);

// An on-page direction (degrees, counter-clockwise on screen) as an artboard vector.
ArtboardPoint onPage(double degrees) {
    const double a = degrees * M_PI / 180.0;
    return {std::cos(a), -std::sin(a)};
}

ArtboardPoint operator*(double k, ArtboardPoint p) {
    return {k * p.x, k * p.y};
}

void expectRect(const ArtboardRect& actual, const ArtboardRect& expected, double tol) {
    EXPECT_TRUE(isNear(actual.left(), expected.left(), tol));
    EXPECT_TRUE(isNear(actual.top(), expected.top(), tol));
    EXPECT_TRUE(isNear(actual.right(), expected.right(), tol));
    EXPECT_TRUE(isNear(actual.bottom(), expected.bottom(), tol));
}

// The plug-in started with an open document at zoom 1 about kCenter, in isometric, points as
// the scale units at 1:1.
class PrimitiveTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("primitives");
        gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(35.264389682754654, 45.0, 0.0);
        gGlobals.scaleFactor = 1.0;
        gGlobals.scaleUnits = "pt";
    }

    Plugin& plugin() { return *kyn::gPlugin; }

    void answer(host::ModalStep::Action action, const std::string& widget = "",
                const std::string& text = "") {
        app->windows().modalSteps.push_back(host::ModalStep{kDialog, action, widget, text, ""});
    }

    // The one selected object, which a build leaves selected.
    Art selectedSolid() {
        const std::vector<hdi::core::ArtHandle> selected = kyn::collectSelectedArt();
        EXPECT_EQ(selected.size(), 1u);
        return selected.empty() ? Art() : Art::Art_handle(selected.front());
    }
};

// Each kind stands centred in the window on its plane, as deep as it is wide along the plane's
// axis, against the isometric geometry worked out by hand: the square's corners go along the
// on-page X (-30 degrees) and Y (vertical) axes, the depth along Z (30 degrees), each
// foreshortened by sqrt(2/3).
TEST_F(PrimitiveTest, EachKindMatchesTheIsometricGeometry) {
    const double s = 72.0;
    // The cube: the base's corners and the same moved by the depth along Z.
    std::vector<ArtboardPoint> corners;
    for (const double a : {-0.5, 0.5}) {
        for (const double b : {-0.5, 0.5}) {
            const ArtboardPoint base =
                kCenter + (a * s * kIso) * onPage(-30) + (b * s * kIso) * onPage(90);
            corners.push_back(base);
            corners.push_back(base + (s * kIso) * onPage(30));
        }
    }
    ArtboardRect cube =
        ArtboardRect::fromEdges(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const ArtboardPoint p : corners) {
        cube = cube.united(ArtboardRect::fromEdges(p.x, p.y, p.x, p.y));
    }
    // A circle of diameter s on an upright plane shows as an ellipse s/sqrt(2) wide and
    // s*sqrt(5/6) high; on the top plane as one s wide and s/sqrt(3) high.
    const double halfW = s / (2.0 * std::sqrt(2.0));
    const double halfH = s / 2.0 * std::sqrt(5.0 / 6.0);
    // Each solid runs away from the viewer: off the Right plane along -X, off the Left plane
    // along Z, down from the Top plane.
    const ArtboardPoint alongX = (s * kIso) * onPage(150);
    const ArtboardPoint alongZ = (s * kIso) * onPage(30);
    const ArtboardRect upright = ArtboardRect::fromEdges(kCenter.x - halfW, kCenter.y - halfH,
                                                         kCenter.x + halfW, kCenter.y + halfH);
    const auto sweep = [](const ArtboardRect& r, ArtboardPoint d) {
        return r.united(ArtboardRect::fromEdges(r.left() + d.x, r.top() + d.y, r.right() + d.x,
                                                r.bottom() + d.y));
    };
    const double topHalfH = s / (2.0 * std::sqrt(3.0));
    const ArtboardRect top = ArtboardRect::fromEdges(kCenter.x - s / 2.0, kCenter.y - topHalfH,
                                                     kCenter.x + s / 2.0, kCenter.y + topHalfH);

    struct Row {
        std::int32_t type;
        ArtboardRect expected;
        double tol; // the Bezier circle strays a little from the true ellipse
    };
    const Row rows[] = {
        {1, cube, 1e-6},
        {2, sweep(upright, alongX), 0.05},
        {3, sweep(top, (s * kIso) * onPage(-90)), 0.05},
        {4, sweep(upright, alongZ), 0.05},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        gGlobals.useRefPts = true;
        gGlobals.rotateEllipses = true;
        const kyn::ProjectionRecord working = gGlobals.activeFaceProjection;
        plugin().primitiveSize = s;
        plugin().primitiveType = row.type;
        if (row.type == 1) {
            plugin().createBoxPrimitive();
        } else {
            plugin().createCylinderPrimitive();
        }
        const Art solid = selectedSolid();
        ASSERT_FALSE(solid.isEmpty());
        EXPECT_EQ(solid.uniqueID().name(), "Kyn Extrusion");
        expectRect(solid.bounds(), row.expected, row.tol);
        if (row.type == 1) {
            // Every anchor of every part of the cube is one of its eight corners.
            for (hdi::core::ArtIterator it(solid.firstChild()); !it.atEnd(); ++it) {
                if ((*it).artType() != hdi::core::ArtType::Path) {
                    continue;
                }
                const hdi::core::ArtPath path = (*it).path();
                for (const auto& sp : path.segPointsRange(0, path.segPointCount())) {
                    const bool onCorner =
                        std::any_of(corners.begin(), corners.end(),
                                    [&](ArtboardPoint c) { return isNear(sp.p, c, 1e-6); });
                    EXPECT_TRUE(onCorner) << sp.p.x << "," << sp.p.y;
                }
            }
        }
        EXPECT_EQ(plugin().primitiveType, 0);
        EXPECT_TRUE(gGlobals.useRefPts);
        EXPECT_TRUE(gGlobals.rotateEllipses);
        EXPECT_EQ(gGlobals.activeFaceProjection, working);
        Art(solid).setSelected(false);
    }
}

// The fills of every path in a solid, in paint order.
void collectFills(const Art& art, std::vector<hdi::core::ArtColor>& out) {
    if (art.artType() == hdi::core::ArtType::Path) {
        const hdi::core::ArtColor fill = art.path().style().fill.color;
        if (fill.colorType() != hdi::core::ColorType::Gradient) {
            out.push_back(fill);
        }
    }
    for (hdi::core::ArtIterator it(art.firstChild()); !it.atEnd(); ++it) {
        collectFills(*it, out);
    }
}

// A primitive is shaded by the light of its own plane, whatever light the operation before it
// left behind.
TEST_F(PrimitiveTest, ShadesDoNotDependOnTheLightLeftBefore) {
    gGlobals.extrudeFillMode = 3;
    host::PathStyle blue;
    blue.fill = {true, host::Color::rgb(0.2, 0.5, 0.9)};
    app->currentDocument()->setCurrentStyle(blue);
    const kyn::ProjectionRecord& p = gGlobals.currentProjection;
    for (const std::int32_t type : {1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        std::vector<std::vector<hdi::core::ArtColor>> fills;
        for (const kyn::FaceCode leftBehind :
             {kyn::FaceCode::ProjectLeft, kyn::FaceCode::ProjectTopLeft}) {
            gGlobals.lightProjection = kyn::lightFaceProjection(
                p, gGlobals.lightTilt, gGlobals.lightTurn, leftBehind, hdi::core::Angle(), p);
            plugin().primitiveSize = 72.0;
            plugin().primitiveType = type;
            if (type == 1) {
                plugin().createBoxPrimitive();
            } else {
                plugin().createCylinderPrimitive();
            }
            const Art solid = selectedSolid();
            ASSERT_FALSE(solid.isEmpty());
            collectFills(solid, fills.emplace_back());
            Art(solid).dispose();
        }
        EXPECT_EQ(fills[0], fills[1]);
    }
}

// OK reads the size in the scale units and the kind from the chosen radio; what the icons
// picked before does not count, and Cancel builds nothing.
TEST_F(PrimitiveTest, TheDialogShowsAndTakesTheSizeInScaleUnits) {
    gGlobals.scaleFactor = 0.5;
    gGlobals.scaleUnits = "in";
    plugin().primitiveSize = 72.0;
    answer(host::ModalStep::Action::Cancel);
    plugin().menuPrimitive();
    EXPECT_EQ(plugin().primitiveSizeField.text(), "2 in");
    EXPECT_EQ(plugin().primitiveType, 0);
    EXPECT_EQ(plugin().primitiveSize, 72.0);
    EXPECT_TRUE(kyn::collectSelectedArt().empty());

    answer(host::ModalStep::Action::Click, "Cylinder left icon");
    answer(host::ModalStep::Action::Click, "Cylinder top");
    answer(host::ModalStep::Action::Type, "Primitive size:", "1 in");
    answer(host::ModalStep::Action::Click, "OK");
    plugin().menuPrimitive();
    EXPECT_EQ(plugin().primitiveSize, 36.0);
    EXPECT_EQ(plugin().primitiveType, 0);
    EXPECT_TRUE(plugin().primitiveTypeRadios[2].isChecked());
    const Art solid = selectedSolid();
    ASSERT_FALSE(solid.isEmpty());
    // Upright on the top plane: as wide as the circle, 36 pt.
    EXPECT_TRUE(isNear(solid.bounds().width(), 36.0, 0.05));
}

// An unreadable or negative size keeps the last one; 0 builds a tenth of the screen's height.
TEST_F(PrimitiveTest, OnlyAReadableSizeOfZeroOrMoreIsKept) {
    struct Row {
        const char* typed;
        double kept;
    };
    const Row rows[] = {{"abc", 50.0}, {"", 50.0}, {"-10", 50.0}, {"30", 30.0}, {"0", 0.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        plugin().primitiveSize = 50.0;
        answer(host::ModalStep::Action::Click, "Cube");
        answer(host::ModalStep::Action::Type, "Primitive size:", row.typed);
        answer(host::ModalStep::Action::Click, "OK");
        plugin().menuPrimitive();
        EXPECT_EQ(plugin().primitiveSize, row.kept);
        const Art solid = selectedSolid();
        ASSERT_FALSE(solid.isEmpty());
        // An isometric cube of side s stands 2 s sqrt(2/3) high; 0 gives s = 108 on the
        // 1080-pixel screen at zoom 1.
        const double side = row.kept == 0.0 ? 0.1 * app->screenSize().y : row.kept;
        EXPECT_TRUE(isNear(solid.bounds().height(), 2.0 * side * kIso, 1e-6));
        Art(solid).setSelected(false);
    }
}

// On a locked layer the host makes no square: nothing is built, and the settings the build
// switched come back.
TEST_F(PrimitiveTest, ALockedLayerBuildsNothingAndRestoresTheSettings) {
    host::Document& doc = *app->currentDocument();
    ASSERT_TRUE(doc.setLayerLocked(doc.currentLayer(), true));
    const std::size_t artBefore = doc.artCount();
    gGlobals.useRefPts = true;
    gGlobals.rotateEllipses = true;
    const kyn::ProjectionRecord working = gGlobals.activeFaceProjection;
    for (const std::int32_t type : {1, 3}) {
        plugin().primitiveType = type;
        if (type == 1) {
            plugin().createBoxPrimitive();
        } else {
            plugin().createCylinderPrimitive();
        }
        EXPECT_EQ(doc.artCount(), artBefore);
        EXPECT_EQ(plugin().primitiveType, 0);
        EXPECT_TRUE(gGlobals.useRefPts);
        EXPECT_TRUE(gGlobals.rotateEllipses);
        EXPECT_EQ(gGlobals.activeFaceProjection, working);
    }
}

} // namespace
