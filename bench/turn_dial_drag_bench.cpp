#include "bench/started_host.h"

#include "host/widget_driver.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// A host with the plug-in started and the Projection panel shown over a document of n short
// paths, the mouse held down on the panel's turn dial.
class HeldTurnDial : public kyn::bench::StartedHost {
public:
    explicit HeldTurnDial(std::int64_t n)
        : StartedHost("kyn-dial-bench", n, 0.0) {
        std::string error;
        ok = ok && app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Projection", error);
        host::WindowRecord* panel = app->windows().findWindow("Kynetra Projection");
        dial = panel != nullptr ? app->windows().findWidget(*panel, "projTurnDial") : nullptr;
        ok = ok && dial != nullptr &&
             host::WidgetDriver(*app).drag(*dial, {20, 5}, {20, 5}, 0, true, error);
    }

    host::WidgetRecord* dial = nullptr;
};

// One drag step of the turn dial: the projection rebuilt from tilt and turn, the panel's
// fields, toggles and face buttons refreshed, the preview and the dials redrawn and the
// document's settings written.
void turnDialDragStep(benchmark::State& state) {
    HeldTurnDial host(state.range(0));
    if (!host.ok) {
        state.SkipWithError("the turn dial could not be held");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        host.dial->dragCurrent = {flip ? 30.0 : 25.0, 5.0};
        benchmark::DoNotOptimize(host.app->sendUiEvent(host.dial->id, host::UiEvent::Drag));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(turnDialDragStep)->Arg(0)->Arg(10000);

} // namespace
