#include "host/application.h"
#include "host/widget_driver.h"
#include "kit/plugin_main.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A host with the plug-in started and the Projection panel shown over a document of n short
// paths, the mouse held down on the panel's turn dial.
class HeldTurnDial {
public:
    explicit HeldTurnDial(std::int64_t n)
        : folder(std::filesystem::temp_directory_path() /
                 ("kyn-dial-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        app = std::make_unique<host::Application>(folder / "host-preferences.json");
        app->setUserDataFolder(folder / "userdata");
        ok = app->loadPlugin(&PluginMain) && app->startup() && app->postStartup();
        host::Document& doc = app->newDocument("bench");
        const host::ArtHandle layer = doc.layer(0)->group;
        for (std::int64_t i = 0; i < n; ++i) {
            const double x = double(i % 100) * 20.0;
            const double y = double(i / 100) * 20.0;
            const std::vector<host::SegPoint> pts = {
                host::SegPoint{{x, y}, {x, y}, {x, y}, true},
                host::SegPoint{{x + 10, y + 5}, {x + 10, y + 5}, {x + 10, y + 5}, true}};
            const host::ArtHandle h =
                doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
            doc.setSegPoints(h, 0, pts);
        }
        std::string error;
        ok = ok && app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Projection", error);
        host::WindowRecord* panel = app->windows().findWindow("Kynetra Projection");
        dial = panel != nullptr ? app->windows().findWidget(*panel, "projTurnDial") : nullptr;
        ok = ok && dial != nullptr &&
             host::WidgetDriver(*app).drag(*dial, {20, 5}, {20, 5}, 0, true, error);
    }
    ~HeldTurnDial() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    std::unique_ptr<host::Application> app;
    host::WidgetRecord* dial = nullptr;
    bool ok = false;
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
