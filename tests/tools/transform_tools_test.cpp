#include "projection/face_transform.h"
#include "projection/plane_turns.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "tests/support/flat_transforms.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"
#include "tools/anchor_tool.h"

#include "host/action_manager.h"
#include "host/served_suites.h"
#include "host/windows.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using host::Vec2;
using kyn::FaceCode;
using kyn::Plugin;
using kyn::test::isNear;
using Step = host::ModalStep;

constexpr double kExact = 1e-9;

double directionDegrees(ArtboardPoint from, ArtboardPoint to) {
    return std::atan2(-(to.y - from.y), to.x - from.x) * 180.0 / std::numbers::pi;
}

ArtboardPoint toPoint(Vec2 v) {
    return {v.x, v.y};
}

std::vector<ArtboardPoint> anchorsOf(const Art& art) {
    std::vector<ArtboardPoint> out;
    for (const auto& s : art.path().segPointsRange(0, art.path().segPointCount())) {
        out.push_back(s.p);
    }
    return out;
}

// The plane's faces written out: flattened into 4, 3, 2 or 6, drawn on 10, 9, 8 or 12.
FaceCode flattenFaceOf(std::int32_t plane, double tilt) {
    return plane == 1 ? FaceCode::FlattenRight
           : plane == 4 ? FaceCode::FlattenLeft
           : tilt < 0   ? FaceCode::FlattenBottomRight
                        : FaceCode::FlattenTopRight;
}

FaceCode applyFaceOf(std::int32_t plane, double tilt) {
    return plane == 1 ? FaceCode::ProjectRight
           : plane == 4 ? FaceCode::ProjectLeft
           : tilt < 0   ? FaceCode::ProjectBottomRight
                        : FaceCode::ProjectTopRight;
}

// The plug-in started with one document holding one selected rectangle, the host recording.
class TransformToolsTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        shape = hdi::core::newRectArt(ArtboardPoint{100, 100}, 60, 40);
        shape.select();
        start = anchorsOf(shape);
        actions().recording = true;
    }

    host::ActionManagerSuiteImpl& actions() { return app->servedSuites().actionManager; }

    void answer(const char* title, Step::Action action, const std::string& widget = "",
                const std::string& text = "") {
        app->windows().modalSteps.push_back({title, action, widget, text});
    }

    // Every anchor of the rectangle, as the flat-view change f maps it in the plane.
    void expectChangedInPlane(std::int32_t plane, ArtboardPoint anchor,
                              const std::function<ArtboardPoint(ArtboardPoint)>& f) {
        const kyn::ProjectionRecord& p = gGlobals.currentProjection;
        const double tilt = p.yInclination;
        const std::vector<ArtboardPoint> got = anchorsOf(shape);
        ASSERT_EQ(got.size(), start.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const ArtboardPoint flat =
                *kyn::projectPoint(start[i], anchor, flattenFaceOf(plane, tilt), p);
            const ArtboardPoint want =
                *kyn::projectPoint(f(flat), anchor, applyFaceOf(plane, tilt), p);
            EXPECT_TRUE(isNear(got[i], want, kExact)) << "point " << i;
        }
    }

    Art shape;
    std::vector<ArtboardPoint> start;
};

// A click places the anchor; a drag then changes the selection in the plane's flat view about
// it: scaled by the ratios of the distances from the anchor, turned by the change of direction
// seen from it, or sheared along the face's horizontal or vertical. Each plane, seen from above
// and from below.
TEST_F(TransformToolsTest, DragsChangeTheSelectionInThePlaneAboutTheClickedAnchor) {
    enum class Kind { Scale, Rotate, Shear };
    const Vec2 anchor{300, 300};
    const Vec2 press{350, 262};
    for (const double tilt : {35.26439, -30.0}) {
        for (const Kind kind : {Kind::Scale, Kind::Rotate, Kind::Shear}) {
            for (const std::int32_t plane : {1, 4, 7}) {
                SCOPED_TRACE(std::to_string(tilt) + " tool " + std::to_string(int(kind)) +
                             " plane " + std::to_string(plane));
                gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(tilt, 45, 0);
                const kyn::ProjectionRecord& p = gGlobals.currentProjection;
                shape.path().setSegPoints(0, [&] {
                    std::vector<hdi::core::ArtboardSegPoint> pts;
                    for (const ArtboardPoint q : start) {
                        pts.push_back({q, q, q, true});
                    }
                    return pts;
                }());
                const Plugin::ToolIndex tool = kind == Kind::Scale    ? Plugin::kScaleTool
                                               : kind == Kind::Rotate ? Plugin::kRotateTool
                                                                      : Plugin::kShearTool;
                ASSERT_TRUE(selectTool(tool));
                plugin().currentPlane = plane;
                app->advanceClock(1.0);
                ASSERT_TRUE(click(anchor));
                ASSERT_TRUE(isNear(gGlobals.anchorPoint, toPoint(anchor), 0));
                // The shear drag runs along an axis of the plane (the vertical one, or X on the
                // horizontal plane), so that holding it to the nearest axis changes nothing.
                const hdi::core::Angle x = p.xAxisAngle;
                const Vec2 along = plane == 7 ? Vec2{70 * std::cos(x.asRadians()), -70 * std::sin(x.asRadians())}
                                              : Vec2{0, -70};
                const Vec2 to =
                    kind == Kind::Shear ? Vec2{press.x + along.x, press.y + along.y} : Vec2{392, 221};
                ASSERT_TRUE(drag(press, {{370, 240}, to}));

                const ArtboardPoint a = toPoint(anchor);
                const FaceCode flatten = flattenFaceOf(plane, tilt);
                const ArtboardPoint s = *kyn::projectPoint(toPoint(press), a, flatten, p);
                const ArtboardPoint c = *kyn::projectPoint(toPoint(to), a, flatten, p);
                switch (kind) {
                case Kind::Scale: {
                    const double h = std::fabs(c.x - a.x) / std::fabs(s.x - a.x);
                    const double v = std::fabs(c.y - a.y) / std::fabs(s.y - a.y);
                    expectChangedInPlane(plane, a, [&](ArtboardPoint q) {
                        return ArtboardPoint{a.x + (q.x - a.x) * h, a.y + (q.y - a.y) * v};
                    });
                    break;
                }
                case Kind::Rotate: {
                    const double turn = directionDegrees(a, c) - directionDegrees(a, s);
                    expectChangedInPlane(plane, a, [&](ArtboardPoint q) {
                        return kyn::test::turnedDirectly(q, turn, a);
                    });
                    break;
                }
                case Kind::Shear: {
                    const bool vertical = std::fabs(c.y - s.y) > std::fabs(c.x - s.x);
                    const double d = std::hypot(c.x - s.x, c.y - s.y);
                    const ArtboardPoint held =
                        vertical ? ArtboardPoint{s.x, s.y + std::copysign(d, c.y - s.y)}
                                 : ArtboardPoint{s.x + std::copysign(d, c.x - s.x), s.y};
                    const ArtboardPoint foot =
                        vertical ? ArtboardPoint{a.x, s.y} : ArtboardPoint{s.x, a.y};
                    double amount = directionDegrees(foot, s) - directionDegrees(foot, held);
                    while (amount > 90) {
                        amount -= 180;
                    }
                    while (amount < -90) {
                        amount += 180;
                    }
                    const double axis = vertical ? 270 : 0;
                    expectChangedInPlane(plane, a, [&](ArtboardPoint q) {
                        return kyn::test::shearedDirectly(q, amount, axis, a);
                    });
                    EXPECT_DOUBLE_EQ(plugin().lastShearAxisAngle, axis);
                    break;
                }
                }
                EXPECT_EQ(actions().recorded.size(), 1U);
                actions().recorded.clear();
            }
        }
    }
}

} // namespace
