#include "panels/aux_projection_model.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using kyn::EdgeCase;
using kyn::ProjectionRecord;
using kyn::test::isNearDegrees;

constexpr double kRecovered = 1e-6;

// A box drawn in a projection turned from the current one shows one edge along the axis turned
// about and one along an axis that moved: Evaluate finds the turn again from those two edges,
// whichever of them is the longer.
TEST(AuxProjectionModelTest, EdgesAlongAnAxisGiveBackTheTurnAboutIt) {
    const ProjectionRecord current = kyn::projectionFromTiltTurnSpin(30.0, 30.0, 0.0);
    struct Row {
        const char* name;
        EdgeCase edgeCase;
        double turn;
        const char* status;
        const char* tagEnd;
    };
    const Row rows[] = {
        {"about Z", EdgeCase::AlongZ, 20.0, "Rotated 20\u00B0 on Z", "|0~0~0~0~0~6|R X 20\u00B0"},
        {"about X", EdgeCase::AlongX, -35.5, "Rotated -35.5\u00B0 on X",
         "|0~0~0~0~0~5|R X -35.5\u00B0"},
        {"about Y", EdgeCase::AlongY, 50.0, "Rotated 50\u00B0 on Y", "|0~0~0~0~0~5|R Y 50\u00B0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProjectionRecord target;
        Angle axisEdge;
        Angle otherEdge;
        switch (row.edgeCase) {
        case EdgeCase::AlongZ:
            target =
                kyn::rotateProjection(kyn::rotateProjection(current, 2, 90.0, kyn::kAuxReference),
                                      1, row.turn, kyn::kAuxReference);
            axisEdge = current.zAxisAngle;
            otherEdge = target.yAxisAngle;
            break;
        case EdgeCase::AlongX:
            target = kyn::rotateProjection(current, 1, row.turn, kyn::kAuxReference);
            axisEdge = current.xAxisAngle;
            otherEdge = target.yAxisAngle;
            break;
        default:
            target = kyn::rotateProjection(current, 2, row.turn, kyn::kAuxReference);
            axisEdge = current.yAxisAngle + Angle::fromDegrees(180.0);
            otherEdge = target.xAxisAngle;
            break;
        }
        for (const bool axisFirst : {true, false}) {
            const auto derived = axisFirst ? kyn::deriveFromEdges(axisEdge, otherEdge, current)
                                           : kyn::deriveFromEdges(otherEdge, axisEdge, current);
            ASSERT_TRUE(derived.has_value());
            EXPECT_EQ(derived->edgeCase, row.edgeCase);
            EXPECT_NEAR(derived->projection.tilt, target.tilt, kRecovered);
            EXPECT_NEAR(derived->projection.turn, target.turn, kRecovered);
            EXPECT_NEAR(derived->projection.spin, target.spin, kRecovered);
            EXPECT_EQ(derived->status, row.status);
            EXPECT_EQ(derived->tag, "30~30~0" + std::string(row.tagEnd));
        }
    }
}

TEST(AuxProjectionModelTest, EdgesAlongNoAxisLeaveTheRotationUndetermined) {
    const ProjectionRecord current = kyn::projectionFromTiltTurnSpin(30.0, 30.0, 0.0);
    // Two lines meeting at 90 degrees, neither along an axis: a symmetric projection whose X
    // and Z axes meet at 90 degrees, turned by the bisector lo - 45.
    const auto derived =
        kyn::deriveFromEdges(Angle::fromDegrees(60.0), Angle::fromDegrees(150.0), current);
    ASSERT_TRUE(derived.has_value());
    EXPECT_EQ(derived->edgeCase, EdgeCase::Undetermined);
    EXPECT_EQ(derived->status, "Rotation undetermined, refine with Axis tool");
    EXPECT_TRUE(derived->tag.empty());
    const ProjectionRecord base = kyn::projectionRecordFromAxes(45.0, 45.0);
    const ProjectionRecord expected =
        kyn::rotateProjection(kyn::projectionFromTiltTurnSpin(base.tilt, base.turn, 15.0 - 90.0), 1,
                              -90.0, kyn::kAuxReference);
    EXPECT_NEAR(derived->projection.tilt, expected.tilt, kRecovered);
    EXPECT_NEAR(derived->projection.turn, expected.turn, kRecovered);
    EXPECT_NEAR(derived->projection.spin, expected.spin, kRecovered);
}

TEST(AuxProjectionModelTest, ApplyingToTheProjectionPanelFoldsOrRefuses) {
    struct Row {
        double tilt;
        double turn;
        double spin;
        double appliedTilt;
        double appliedTurn;
        const char* refusal;
    };
    const Row rows[] = {
        {120.0, 45.0, 0.0, 30.0, 45.0, ""},
        {-120.0, 45.0, 0.0, -30.0, 45.0, ""},
        {30.0, 135.0, 0.0, 30.0, 45.0, ""},
        {30.0, -10.0, 0.0, 0.0, 0.0, "Cannot apply a main projection with Turn value -10"},
        {30.0, 200.0, 0.0, 0.0, 0.0, "Cannot apply a main projection with Turn value 110"},
        {200.0, 45.0, 0.0, 0.0, 0.0, "Cannot apply a main projection with Tilt value 110"},
        {30.0, 45.0, 0.0001, 0.0, 0.0, "Cannot apply a main projection without a vertical Y axis"},
    };
    for (const Row& row : rows) {
        ProjectionRecord aux;
        aux.tilt = row.tilt;
        aux.turn = row.turn;
        aux.spin = row.spin;
        const kyn::MainProjectionFromAux applied = kyn::mainProjectionFromAux(aux);
        EXPECT_EQ(applied.refusal, row.refusal) << row.tilt << " " << row.turn;
        if (applied.refusal.empty()) {
            EXPECT_DOUBLE_EQ(applied.tilt, row.appliedTilt);
            EXPECT_DOUBLE_EQ(applied.turn, row.appliedTurn);
        }
    }
    EXPECT_DOUBLE_EQ(kyn::flippedSpin(200.0), 20.0);
    EXPECT_DOUBLE_EQ(kyn::flippedSpin(180.0), 360.0);
}

TEST(AuxProjectionModelTest, TheAxisToolDerivesFromTheDraggedLine) {
    const ProjectionRecord aux = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    ASSERT_NEAR(aux.zAxisAngle.asDegrees(), 30.0, 1e-3);
    const ArtboardPoint start{100.0, 100.0};

    // Along the Z axis: no deviation, accepted, and the help text has no plus sign.
    const kyn::AuxAxisStep along =
        kyn::auxAxisDragStep(start, start.movedPolar(50.0, aux.zAxisAngle), aux);
    EXPECT_TRUE(along.accepted);
    EXPECT_NEAR(along.deviation, 0.0, 1e-9);
    EXPECT_EQ(along.helpText.rfind("0\u00B0 (", 0), 0U) << along.helpText;

    // Dragging down the page is dragging its mirror up; the mirrored point is kept.
    const ArtboardPoint up = start.movedPolar(50.0, aux.zAxisAngle + Angle::fromDegrees(12.0));
    const ArtboardPoint down = start.movedPolar(-50.0, aux.zAxisAngle + Angle::fromDegrees(12.0));
    const kyn::AuxAxisStep upward = kyn::auxAxisDragStep(start, up, aux);
    const kyn::AuxAxisStep downward = kyn::auxAxisDragStep(start, down, aux);
    ASSERT_TRUE(upward.accepted);
    EXPECT_EQ(upward.helpText.rfind("+12\u00B0", 0), 0U) << upward.helpText;
    EXPECT_TRUE(downward.current.equalWithin(up, 1e-9));
    EXPECT_NEAR(downward.projection.tilt, upward.projection.tilt, 1e-9);
    EXPECT_NEAR(downward.projection.turn, upward.projection.turn, 1e-9);
    EXPECT_NEAR(downward.projection.spin, upward.projection.spin, 1e-9);
    for (const kyn::AuxAxisStep* step : {&upward, &downward}) {
        EXPECT_TRUE(std::isfinite(step->projection.xScaler));
        EXPECT_NEAR(step->projection.zAxisAngle.lineDirection0ToPi().asDegrees(),
                    upward.current.x > start.x ? 42.0 : 222.0, 1e-6);
    }

    // Far from the Z axis the direction is refused: the projection stays as it was, and the
    // two guide lines still show.
    const kyn::AuxAxisStep refused = kyn::auxAxisDragStep(
        start, start.movedPolar(50.0, aux.zAxisAngle + Angle::fromDegrees(40.0)), aux);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.projection, aux);
    EXPECT_EQ(refused.helpText, "Drag near the Z axis angle to adjust it");
    EXPECT_NEAR(refused.draggedLine[0].distanceTo(refused.draggedLine[1]), 100.0, 1e-9);
    EXPECT_NEAR(refused.zAxisLine[0].distanceTo(refused.zAxisLine[1]), 40.0, 1e-9);
}

// The same projection: tilt, turn, spin, scalers and the three axis directions.
void expectSameProjection(const ProjectionRecord& actual, const ProjectionRecord& expected) {
    EXPECT_NEAR(actual.tilt, expected.tilt, kRecovered);
    EXPECT_NEAR(actual.turn, expected.turn, kRecovered);
    EXPECT_NEAR(actual.spin, expected.spin, kRecovered);
    EXPECT_NEAR(actual.xScaler, expected.xScaler, kRecovered);
    EXPECT_NEAR(actual.yScaler, expected.yScaler, kRecovered);
    EXPECT_NEAR(actual.zScaler, expected.zScaler, kRecovered);
    EXPECT_TRUE(isNearDegrees(actual.xAxisAngle, expected.xAxisAngle.asDegrees(), kRecovered));
    EXPECT_TRUE(isNearDegrees(actual.yAxisAngle, expected.yAxisAngle.asDegrees(), kRecovered));
    EXPECT_TRUE(isNearDegrees(actual.zAxisAngle, expected.zAxisAngle.asDegrees(), kRecovered));
}

// The dragged line becomes the depth axis, on the side of the old one, while X and Y keep their
// directions; dragging along the depth axis changes nothing, so a second drag along the new
// axis is accepted and keeps the record. Drags towards and away from the old Z agree. Tilt 20
// and turn 30 put Z at 11.2 degrees, so a drag 10 degrees below it runs within 2 degrees of
// square to Y, which the tool refuses.
TEST(AuxProjectionModelTest, TheAxisToolTurnsOnlyTheDepthAxisOntoTheDraggedLine) {
    struct Row {
        const char* name;
        ProjectionRecord aux;
        std::optional<double> refusedDeviation;
    };
    const Row rows[] = {
        {"isometric", kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0), std::nullopt},
        {"dimetric 15/45", kyn::projectionRecordFromAxes(15.0, 45.0), std::nullopt},
        {"tilt 20 turn 30", kyn::projectionFromTiltTurnSpin(20.0, 30.0, 0.0), -10.0},
    };
    const ArtboardPoint start{100.0, 100.0};
    for (const Row& row : rows) {
        const ProjectionRecord& aux = row.aux;
        for (const double dev : {0.0, 5.0, -5.0, 10.0, -10.0}) {
            for (const double away : {0.0, 180.0}) {
                SCOPED_TRACE(std::string(row.name) + " dev " + std::to_string(dev) +
                             (away != 0.0 ? " away from Z" : ""));
                const Angle dragged = aux.zAxisAngle + Angle::fromDegrees(dev + away);
                const kyn::AuxAxisStep step =
                    kyn::auxAxisDragStep(start, start.movedPolar(60.0, dragged), aux);
                if (row.refusedDeviation == dev) {
                    EXPECT_FALSE(step.accepted);
                    EXPECT_EQ(step.projection, aux);
                    EXPECT_EQ(step.helpText, "Drag near the Z axis angle to adjust it");
                    continue;
                }
                ASSERT_TRUE(step.accepted);
                EXPECT_NEAR(step.deviation, dev, kRecovered);
                const ProjectionRecord& p = step.projection;
                EXPECT_TRUE(isNearDegrees(p.xAxisAngle, aux.xAxisAngle.asDegrees(), kRecovered));
                EXPECT_TRUE(isNearDegrees(p.yAxisAngle, aux.yAxisAngle.asDegrees(), kRecovered));
                // Of the dragged line's two directions, the one within 90 degrees of the old Z.
                const Angle line = dragged.absDifference(aux.zAxisAngle).asDegrees() <= 90.0
                                       ? dragged
                                       : dragged + Angle::pi();
                EXPECT_TRUE(isNearDegrees(p.zAxisAngle, line.asDegrees(), kRecovered));
                if (dev == 0.0) {
                    expectSameProjection(p, aux);
                }
                const kyn::AuxAxisStep again =
                    kyn::auxAxisDragStep(start, start.movedPolar(60.0, p.zAxisAngle), p);
                ASSERT_TRUE(again.accepted);
                expectSameProjection(again.projection, p);
            }
        }
    }
}

TEST(AuxProjectionModelTest, ThePreviewDrawsTheAxesAroundItsCentre) {
    const ProjectionRecord aux = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    const kyn::AuxPreviewShapes shapes = kyn::auxPreviewShapes(aux);
    const hdi::core::Point centre{40.0, 32.0};
    auto distance = [](hdi::core::Point a, hdi::core::Point b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    // The front Z piece runs from +32 back to +4: a gap at the centre.
    EXPECT_NEAR(distance(shapes.zFront[1], centre), 4.0 * aux.zScaler, 1e-9);
    EXPECT_NEAR(distance(shapes.zBack[1], centre), 32.0 * aux.zScaler, 1e-9);
    EXPECT_EQ(shapes.face.size(), 5U);
    EXPECT_NEAR(distance(shapes.zHead[0], shapes.zHead[1]), 5.0, 1e-9);

    // A scale factor of 0 collapses its axis onto the centre; its arrow head keeps its size.
    ProjectionRecord flat = aux;
    flat.xScaler = 0.0;
    const kyn::AuxPreviewShapes collapsed = kyn::auxPreviewShapes(flat);
    EXPECT_NEAR(distance(collapsed.xAxis[0], centre), 0.0, 1e-9);
    EXPECT_NEAR(distance(collapsed.xAxis[1], centre), 0.0, 1e-9);
    EXPECT_NEAR(distance(collapsed.xHead[0], collapsed.xHead[1]), 5.0, 1e-9);
}

} // namespace
