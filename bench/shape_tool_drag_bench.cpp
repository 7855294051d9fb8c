#include "host/application.h"
#include "kit/plugin_main.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A host with the plug-in started, a plane tool chosen and the button pressed, over a document
// of n short paths laid out on a grid away from where the drag happens.
class PressedShapeTool {
public:
    PressedShapeTool(const char* title, std::int64_t n)
        : folder(std::filesystem::temp_directory_path() /
                 ("kyn-shape-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        app = std::make_unique<host::Application>(folder / "host-preferences.json");
        app->setUserDataFolder(folder / "userdata");
        ok = app->loadPlugin(&PluginMain) && app->startup() && app->postStartup();
        host::Document& doc = app->newDocument("bench");
        const host::ArtHandle layer = doc.layer(0)->group;
        for (std::int64_t i = 0; i < n; ++i) {
            const double x = 1000.0 + double(i % 100) * 20.0;
            const double y = double(i / 100) * 20.0;
            const std::vector<host::SegPoint> pts = {
                host::SegPoint{{x, y}, {x, y}, {x, y}, true},
                host::SegPoint{{x + 10, y + 5}, {x + 10, y + 5}, {x + 10, y + 5}, true}};
            const host::ArtHandle h =
                doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
            doc.setSegPoints(h, 0, pts);
        }
        const host::ToolRecord* tool = app->tools().findByTitle(title);
        ok = ok && tool != nullptr && app->selectTool(tool->number) &&
             app->trackCursor({100, 100}, 0) && app->mouseDown({100, 100}, 0);
    }
    ~PressedShapeTool() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    std::unique_ptr<host::Application> app;
    bool ok = false;
};

// One drag step: the host's restore of the mouse-down state, the tool's drag handler (hit test,
// flattening, the shape made and projected onto the plane, the size text) and the annotator.
void dragSteps(benchmark::State& state, const char* title) {
    PressedShapeTool host(title, state.range(0));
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

void rectangleToolDragStep(benchmark::State& state) {
    dragSteps(state, "Kyn Rectangle Tool");
}
BENCHMARK(rectangleToolDragStep)->Arg(0)->Arg(10000);

void ellipseToolDragStep(benchmark::State& state) {
    dragSteps(state, "Kyn Ellipse Tool");
}
BENCHMARK(ellipseToolDragStep)->Arg(0)->Arg(10000);

} // namespace
