#pragma once

#include "bench/started_host.h"

#include "host/application.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace kyn::bench {

// A host with the plug-in started, one of its tools chosen and the button pressed at (100, 100),
// over a document of n short paths laid out on a grid away from where the drag happens, and of
// selected short paths (none by default) on a grid above and left of the press.
class PressedTool : public StartedHost {
public:
    PressedTool(const char* title, std::int64_t n, std::int64_t selected = 0)
        : StartedHost("kyn-bench", n, 1000.0) {
        host::Document& doc = *app->currentDocument();
        const host::ArtHandle layer = doc.layer(0)->group;
        for (std::int64_t i = 0; i < selected; ++i) {
            const double x = 20.0 + double(i % 20) * 12.0;
            const double y = 20.0 + double(i / 20) * 12.0;
            const std::vector<host::SegPoint> pts = {
                host::SegPoint{{x, y}, {x, y}, {x, y}, true},
                host::SegPoint{{x + 8, y + 4}, {x + 8, y + 4}, {x + 8, y + 4}, true}};
            const host::ArtHandle h =
                doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
            doc.setSegPoints(h, 0, pts);
            doc.setSelected(h, true);
        }
        const host::ToolRecord* tool = app->tools().findByTitle(title);
        ok = ok && tool != nullptr && app->selectTool(tool->number) &&
             app->trackCursor({100, 100}, 0) && app->mouseDown({100, 100}, 0);
    }
};

/// Drag steps of the tool titled title, to and fro between two points: each the host's restore
/// of the mouse-down state, the tool's drag handler and one annotator draw. The document holds
/// state.range(0) paths, and selected ones besides.
inline void runDragSteps(benchmark::State& state, const char* title, std::int64_t selected = 0) {
    PressedTool host(title, state.range(0), selected);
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
