#include "panels/aux_projection_model.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using hdi::core::Angle;
using kyn::ProjectionRecord;

TEST(AuxExplore, Edges) {
    const ProjectionRecord current = kyn::projectionFromTiltTurnSpin(30.0, 30.0, 0.0);
    for (int axis = 1; axis <= 3; ++axis) {
        const double r = 20.0;
        ProjectionRecord target = axis == 3
            ? kyn::rotateProjection(kyn::rotateProjection(current, 2, 90.0, kyn::kAuxReference), 1, r, kyn::kAuxReference)
            : kyn::rotateProjection(current, axis, r, kyn::kAuxReference);
        const Angle along = axis == 1 ? current.xAxisAngle : axis == 2 ? current.yAxisAngle : current.zAxisAngle;
        const Angle cands[3] = {target.xAxisAngle, target.yAxisAngle, target.zAxisAngle};
        for (int c = 0; c < 3; ++c) {
            auto d = kyn::deriveFromEdges(along, cands[c], current);
            if (!d) { std::printf("axis %d cand %d: none\n", axis, c); continue; }
            std::printf("axis %d cand %d case %d: %s tilt %.6f/%.6f turn %.6f/%.6f spin %.6f/%.6f\n", axis, c,
                        static_cast<int>(d->edgeCase), d->status.c_str(), d->projection.tilt, target.tilt,
                        d->projection.turn, target.turn, d->projection.spin, target.spin);
        }
    }
}

} // namespace
