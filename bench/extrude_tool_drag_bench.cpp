#include "bench/pressed_tool.h"

#include "host/application.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// n selected closed curves, each a circle of four Bézier segments, in rows below the press.
void addSelectedCircles(host::Document& doc, std::int64_t n) {
    const host::ArtHandle layer = doc.layer(0)->group;
    constexpr double kRadius = 8.0;
    constexpr double kHandle = kRadius * 0.5523;
    for (std::int64_t i = 0; i < n; ++i) {
        const double cx = 300.0 + double(i % 20) * 24.0;
        const double cy = 300.0 + double(i / 20) * 24.0;
        const std::vector<host::SegPoint> pts = {
            {{cx + kRadius, cy}, {cx + kRadius, cy + kHandle}, {cx + kRadius, cy - kHandle}, false},
            {{cx, cy - kRadius}, {cx + kHandle, cy - kRadius}, {cx - kHandle, cy - kRadius}, false},
            {{cx - kRadius, cy}, {cx - kRadius, cy - kHandle}, {cx - kRadius, cy + kHandle}, false},
            {{cx, cy + kRadius},
             {cx - kHandle, cy + kRadius},
             {cx + kHandle, cy + kRadius},
             false}};
        const host::ArtHandle h =
            doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
        doc.setSegPointCount(h, pts.size());
        doc.setSegPoints(h, 0, pts);
        doc.setClosed(h, true);
        doc.setSelected(h, true);
    }
}

// One drag step of the extrude tool: the host's restore of the press state, the face and
// sense decided, the axis guide and the wireframe preview of every selected path rebuilt (the
// first step of the press, which only marks the drag, is one among many).
void extrudeToolDragStep(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    kyn::bench::runDragSteps(
        state, "Kyn Extrude Tool", [n](host::Document& doc) { addSelectedCircles(doc, n); }, n);
}
BENCHMARK(extrudeToolDragStep)->Arg(10)->Arg(100);

} // namespace
