#pragma once

#include "bench/started_host.h"

#include "host/application.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace kyn::bench {

// A host with the plug-in started, one of its tools chosen and the button pressed at (100, 100),
// over a document of n short paths laid out on a grid away from where the drag happens.
class PressedTool : public StartedHost {
public:
    PressedTool(const char* title, std::int64_t n)
        : StartedHost("kyn-bench", n, 1000.0) {
        const host::ToolRecord* tool = app->tools().findByTitle(title);
        ok = ok && tool != nullptr && app->selectTool(tool->number) &&
             app->trackCursor({100, 100}, 0) && app->mouseDown({100, 100}, 0);
    }
};

/// Drag steps of the tool titled title, to and fro between two points: each the host's restore
/// of the mouse-down state, the tool's drag handler and one annotator draw.
inline void runDragSteps(benchmark::State& state, const char* title) {
    PressedTool host(title, state.range(0));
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

} // namespace kyn::bench
