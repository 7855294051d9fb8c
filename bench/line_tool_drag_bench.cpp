#include "bench/started_host.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// A host with the plug-in started, the Kyn Line Tool chosen and the button pressed, over a
// document of n short paths laid out on a grid away from where the drag happens.
class PressedLineTool : public kyn::bench::StartedHost {
public:
    explicit PressedLineTool(std::int64_t n)
        : StartedHost("kyn-bench", n, 1000.0) {
        const host::ToolRecord* tool = app->tools().findByTitle("Kyn Line Tool");
        ok = ok && tool != nullptr && app->selectTool(tool->number) &&
             app->trackCursor({100, 100}, 0) && app->mouseDown({100, 100}, 0);
    }
};

// One drag step: the host's restore of the mouse-down state, the line tool's drag handler
// (hit test, constrained preview line, help text) and one annotator draw.
void lineToolDragStep(benchmark::State& state) {
    PressedLineTool host(state.range(0));
    if (!host.ok) {
        state.SkipWithError("the line tool could not be pressed");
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
BENCHMARK(lineToolDragStep)->Arg(0)->Arg(10000);

} // namespace
