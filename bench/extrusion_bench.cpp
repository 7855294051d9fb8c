// Extruding closed curved paths into shaded solids (fill mode Shaded object color, so every
// curved wall gets its surface gradient), against one project-and-flatten of the same paths.
// Per path, the extrusion's cost should stay flat (within 1.3 times) from 100 to 1,000 paths.

#include "projection/face_projection.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/extrusion.h"
#include "solids/fill_mode.h"

#include "host/application.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/plugin_main.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using hdi::core::ArtboardPoint;

// A running host with the plug-in started, in a folder of its own removed afterwards.
class BenchHost {
public:
    // The folder name carries the process id, so two benchmark processes running at once do not
    // share preferences or user data.
    BenchHost()
        : folder(std::filesystem::temp_directory_path() /
                 ("kyn-extrude-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        app = std::make_unique<host::Application>(folder / "host-preferences.json");
        app->setUserDataFolder(folder / "userdata");
        // The && chain stops at the first step that fails, leaving ready false, and both
        // benchmarks skip themselves when it is.
        ready = app->loadPlugin(&PluginMain) && app->startup() && app->postStartup();
    }
    ~BenchHost() {
        // The application is destroyed before its folder is removed, and errors from remove_all go
        // into ec so the destructor does not throw.
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    // A fresh document of selected, filled ellipses on the isometric left plane.
    void newDrawing(std::size_t paths) {
        // The previous drawing is closed first, so only one document is open and each round starts
        // from exactly paths ellipses.
        if (app->currentDocument() != nullptr) {
            app->closeDocument();
        }
        app->newDocument("bench");
        hdi::core::PathStyle style;
        style.fill.painted = true;
        style.fill.color = hdi::core::ArtColor::fromRgb(0.25, 0.45, 0.8);
        for (std::size_t p = 0; p < paths; ++p) {
            // Ellipses sit 40 to a row, 60 pt apart; path 45 is at (300, 60) with size argument 43
            // (45 % 7 = 3) and is turned 9 degrees (45 % 11 = 1) about that point.
            const double x = static_cast<double>(p % 40) * 60.0;
            const double y = static_cast<double>(p / 40) * 60.0;
            hdi::core::Art art =
                hdi::core::newEllipseArt({x, y}, 40.0 + static_cast<double>(p % 7), 30.0, true);
            art.path().setStyle(style);
            art.rotate(hdi::core::Angle::fromDegrees(static_cast<double>(p % 11) * 9.0), {x, y});
            art.select();
        }
    }

    bool ready = false;

private:
    std::filesystem::path folder;
    std::unique_ptr<host::Application> app;
};

// Sets the globals both benchmarks share: an isometric projection, its left face, a light
// projection for that face and the shaded object colour fill mode.
void useIsometricLeftPlane() {
    const kyn::ProjectionRecord iso = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    gGlobals.currentProjection = iso;
    gGlobals.activeFaceProjection =
        kyn::faceProjection(iso, kyn::FaceCode::ProjectLeft, hdi::core::Angle(), iso);
    gGlobals.lightProjection = kyn::lightFaceProjection(
        iso, 20.0, -30.0, kyn::FaceCode::ProjectLeft, hdi::core::Angle(), iso);
    gGlobals.extrudeFillMode = kyn::toInt(kyn::FillMode::ShadedObjectColor);
}

void BM_ExtrudeShadedPaths(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    BenchHost host;
    if (!host.ready) {
        state.SkipWithError("the plug-in did not start");
        return;
    }
    useIsometricLeftPlane();
    for (auto _ : state) {
        // Building the drawing is left out of the timing; each round rebuilds it, so every
        // extrusion starts from the same selected paths.
        state.PauseTiming();
        host.newDrawing(paths);
        state.ResumeTiming();
        benchmark::DoNotOptimize(kyn::extrudeArtList(40.0, true, 40.0, false));
    }
    // Items are paths, so the per-path cost at 100 and 1,000 paths can be compared directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths));
}

void BM_ProjectFlattenSamePaths(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    BenchHost host;
    // This benchmark calls the plug-in object itself, so it also needs gPlugin set.
    if (!host.ready || kyn::gPlugin == nullptr) {
        state.SkipWithError("the plug-in did not start");
        return;
    }
    useIsometricLeftPlane();
    // The drawing is built once, since flattening about the same pivot and record undoes the
    // projection.
    host.newDrawing(paths);
    // Read after useIsometricLeftPlane, so both passes use the isometric projection the extrusion
    // benchmark uses.
    const kyn::ProjectionRecord record = gGlobals.currentProjection;
    const ArtboardPoint pivot{400, 300};
    for (auto _ : state) {
        kyn::gPlugin->projectSelection(kyn::FaceCode::ProjectLeft, false, pivot, record);
        kyn::gPlugin->projectSelection(kyn::FaceCode::FlattenLeft, false, pivot, record);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths));
}

BENCHMARK(BM_ExtrudeShadedPaths)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectFlattenSamePaths)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
