#include "bench/pressed_tool.h"

#include <benchmark/benchmark.h>

namespace {

// One drag step of a plane tool: hit test, flattening, the shape made and projected onto the
// plane, the size text.
void rectangleToolDragStep(benchmark::State& state) {
    kyn::bench::runDragSteps(state, "Kyn Rectangle Tool");
}
BENCHMARK(rectangleToolDragStep)->Arg(0)->Arg(10000);

void ellipseToolDragStep(benchmark::State& state) {
    kyn::bench::runDragSteps(state, "Kyn Ellipse Tool");
}
BENCHMARK(ellipseToolDragStep)->Arg(0)->Arg(10000);

} // namespace
