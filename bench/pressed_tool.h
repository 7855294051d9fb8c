#pragma once

#include "host/application.h"
#include "kit/plugin_main.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace kyn::bench {

// A host with the plug-in started, one of its tools chosen and the button pressed at (100, 100),
// over a document of n short paths laid out on a grid away from where the drag happens.
class PressedTool {
public:
    PressedTool(const char* title, std::int64_t n)
        : folder(std::filesystem::temp_directory_path() /
                 ("kyn-bench-" + std::to_string(::getpid()))) {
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
    ~PressedTool() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    PressedTool(const PressedTool&) = delete;
    PressedTool& operator=(const PressedTool&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<host::Application> app;
    bool ok = false;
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
