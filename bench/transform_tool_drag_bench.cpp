#include "bench/pressed_tool.h"

#include <benchmark/benchmark.h>

namespace {

// One drag step of the rotate tool turning 100 selected paths on the right plane about the
// anchor it took from their centre: the host's restore of the mouse-down state, the flattened
// turn and re-projection of each path, the caption. The argument is the number of other paths
// in the document, which the step must not depend on.
void rotateToolDragStep(benchmark::State& state) {
    kyn::bench::runDragSteps(state, "Kyn Rotate Tool", 100);
}
BENCHMARK(rotateToolDragStep)->Arg(0)->Arg(10000);

} // namespace
