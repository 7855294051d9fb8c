#include "bench/pressed_tool.h"

#include <benchmark/benchmark.h>

namespace {

// One drag step of the rotate tool turning 100 selected paths on the right plane about the
// anchor it took from their centre: the host's restore of the mouse-down state, the flattened
// turn and re-projection of each path, the caption. The argument is the number of other paths
// in the document, which the step must not depend on.
void rotateToolDragStep(benchmark::State& state) {
    kyn::bench::PressedTool host("Kyn Rotate Tool", state.range(0), 100);
    if (!host.ok) {
        state.SkipWithError("the tool could not be pressed");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(
            host.app->mouseDrag(flip ? host::Vec2{200, 160} : host::Vec2{160, 220}, 0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(rotateToolDragStep)->Arg(0)->Arg(10000);

} // namespace
