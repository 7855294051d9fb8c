/*
 * Checks objectMarkers, which builds, for one axis of a projection, a three-point line through the
 * anchor and a five-point closed ring for the circle about that axis; the other two axes' slots
 * stay empty. The expected points come independently from the projection record through axisOf and
 * are compared within kTol. Axis numbers 0 and 4 give default markers, and an axis lying in the
 * picture plane gets its line but no circle.
 */
#include "projection/object_markers.h"
#include "projection/projection_builders.h"
#include "tests/support/projections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hdi::core::Point;
using kyn::ProjectionRecord;

constexpr double kTol = 1e-9;
// Marker size in points: the circle's radius across the line, and the line's half-length before
// the axis scaler.
constexpr double kSize = 108.0;
const Point kAnchor{400.0, 300.0};

// The independent reading of the markers: the axis's direction as a view vector (y down), its
// scaler and the circle's radius along the line.
struct Axis {
    double degrees;
    double scaler;
    double inclination;
};

// Axis 1 is x, 2 is y and any other number is z. The y angle is turned by 180 degrees so its
// along-vector matches the direction the marker line runs.
Axis axisOf(const ProjectionRecord& p, int axis) {
    switch (axis) {
    case 1:
        return {p.xAxisAngle.asDegrees(), p.xScaler, p.xInclination};
    case 2:
        return {p.yAxisAngle.asDegrees() + 180.0, p.yScaler, p.yInclination};
    default:
        return {p.zAxisAngle.asDegrees(), p.zScaler, p.zInclination};
    }
}

void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, kTol);
    EXPECT_NEAR(a.y, b.y, kTol);
}

TEST(ObjectMarkers, EachAxisInIsometricAndDimetric) {
    const ProjectionRecord projections[] = {kyn::test::isometricRecord(),
                                            kyn::projectionFromTiltTurnSpin(20.705, 20.705, 0)};
    for (const ProjectionRecord& p : projections) {
        for (int axis = 1; axis <= 3; ++axis) {
            SCOPED_TRACE(testing::Message() << "tilt " << p.tilt << ", axis " << axis);
            const kyn::ObjectMarkers m = kyn::objectMarkers(p, axis, kAnchor, kSize);
            const auto i = static_cast<std::size_t>(axis - 1);
            const Axis a = axisOf(p, axis);
            // View y runs down, so the sine is negated: an axis at 30 degrees points along (0.866,
            // -0.5).
            const double rad = a.degrees * M_PI / 180.0;
            const Point along{std::cos(rad), -std::sin(rad)};
            const double reach = kSize * a.scaler;
            ASSERT_EQ(m.lines[i].size(), 3U);
            // The line runs from the negative end through the anchor to the positive end, each end
            // reach = size × scaler away.
            expectNear(m.lines[i][1], kAnchor);
            expectNear(m.lines[i][2], {kAnchor.x + reach * along.x, kAnchor.y + reach * along.y});
            expectNear(m.lines[i][0], {kAnchor.x - reach * along.x, kAnchor.y - reach * along.y});
            // The circle: size across the line, size times sin(inclination) along it.
            ASSERT_EQ(m.ellipses[i].size(), 5U);
            // The ring's second point lies along the line at size × sin(inclination), and its
            // first a full size across it, a quarter turn from the along-vector; the ring ends on
            // its first point.
            const double alongRadius = kSize * std::sin(a.inclination * M_PI / 180.0);
            expectNear(m.ellipses[i][1].p,
                       {kAnchor.x + alongRadius * along.x, kAnchor.y + alongRadius * along.y});
            expectNear(m.ellipses[i][0].p,
                       {kAnchor.x - kSize * along.y, kAnchor.y + kSize * along.x});
            EXPECT_EQ(m.ellipses[i][4], m.ellipses[i][0]);
            for (std::size_t other = 0; other < 3; ++other) {
                if (other != i) {
                    EXPECT_TRUE(m.lines[other].empty() && m.ellipses[other].empty());
                }
            }
        }
    }
    // Isometric x: 0.1 of the screen height times the record's 0.8165 each way.
    const kyn::ObjectMarkers iso =
        kyn::objectMarkers(kyn::test::isometricRecord(), 1, kAnchor, kSize);
    EXPECT_NEAR(std::hypot(iso.lines[0][2].x - kAnchor.x, iso.lines[0][2].y - kAnchor.y),
                kSize * 0.8165, kTol);
}

TEST(ObjectMarkers, EdgeOnAxisHasNoCircleAndOtherAxesNothing) {
    // In the flat front projection z points at the viewer and x, y lie in the picture plane.
    const ProjectionRecord flat = kyn::flatProjection();
    const kyn::ObjectMarkers x = kyn::objectMarkers(flat, 1, kAnchor, kSize);
    EXPECT_EQ(x.lines[0].size(), 3U);
    EXPECT_TRUE(x.ellipses[0].empty()) << "an axis in the picture plane is seen edge-on";
    EXPECT_EQ(kyn::objectMarkers(flat, 0, kAnchor, kSize), kyn::ObjectMarkers());
    EXPECT_EQ(kyn::objectMarkers(flat, 4, kAnchor, kSize), kyn::ObjectMarkers());
}

} // namespace
