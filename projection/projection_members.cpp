#include "projection/projection_builders.h"
#include "shell/plugin.h"

namespace kyn {

ProjectionRecord Plugin::projectionFromAxes(double xAxisDegrees, double zAxisDegrees) {
    return projectionRecordFromAxes(xAxisDegrees, zAxisDegrees);
}

} // namespace kyn
