// Projecting paths onto the left plane and flattening them back, against the same two affine
// maps applied to bare points. Per anchor point, the path cost should stay flat from 1,000 to
// 10,000 paths and within 30 times the bare loop. BM_ProjectFlattenSelection does it at art
// level: a document of selected paths projected and flattened through the plug-in's
// projectSelection, with the host's documents, transforms and art records.

#include "projection/face_transform.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/plugin.h"

#include "host/application.h"
#include "kit/art.h"
#include "kit/art_path.h"
#include "kit/artboard_seg_point.h"
#include "kit/plugin_main.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;

constexpr std::size_t kAnchorsPerPath = 20;

// The drawings projected: polylines (the plans and elevations the projection is for: handles
// on their anchors), smooth curves (handles along the curve's tangent, as a traced outline
// has them) and looped curves (crossed handles: every segment has a loop or a near-cusp, the
// hardest case for measuring the length the art's record stores).
enum class Shape : std::int64_t { Straight = 0, Looped = 1, Smooth = 2 };

std::vector<ArtboardSegPoint> makePaths(std::size_t paths, Shape shape = Shape::Looped) {
    std::vector<ArtboardSegPoint> points;
    points.reserve(paths * kAnchorsPerPath);
    for (std::size_t i = 0; i < paths * kAnchorsPerPath; ++i) {
        const double x = static_cast<double>(i % 977) * 1.5;
        const double y = static_cast<double>(i % 613) * 2.5;
        switch (shape) {
        case Shape::Straight:
            points.push_back({{x, y}, {x, y}, {x, y}, true});
            break;
        case Shape::Looped:
            points.push_back({{x, y}, {x - 3.0, y + 1.0}, {x + 3.0, y - 1.0}, (i % 3) == 0});
            break;
        case Shape::Smooth: {
            // A wave through the anchors, 12 pt apart, with handles a third of the way to the
            // neighbours along the tangent.
            const double t = static_cast<double>(i % kAnchorsPerPath);
            const double wx = static_cast<double>(i / kAnchorsPerPath % 97) * 7.0 + t * 12.0;
            const double wy =
                static_cast<double>(i / kAnchorsPerPath % 89) * 5.0 + 30.0 * std::sin(t * 0.6);
            const double dx = 4.0;
            const double dy = 4.0 * 30.0 * 0.6 / 12.0 * std::cos(t * 0.6);
            points.push_back({{wx, wy}, {wx - dx, wy - dy}, {wx + dx, wy + dy}, false});
            break;
        }
        }
    }
    return points;
}

void BM_ProjectFlattenPaths(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    const kyn::ProjectionRecord record = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    std::vector<ArtboardSegPoint> points = makePaths(paths);
    const ArtboardPoint pivot{400, 300};
    for (auto _ : state) {
        // One transform per path, as each object is projected on its own.
        for (std::size_t p = 0; p < paths; ++p) {
            const std::span<ArtboardSegPoint> path(points.data() + p * kAnchorsPerPath,
                                                   kAnchorsPerPath);
            const auto project = kyn::faceTransform(record, kyn::FaceCode::ProjectLeft);
            kyn::mapSegPoints(path, kyn::faceMap(*project, pivot));
            const auto flatten = kyn::faceTransform(record, kyn::FaceCode::FlattenLeft);
            kyn::mapSegPoints(path, kyn::faceMap(*flatten, pivot));
        }
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

void BM_BareAffinePoints(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    const kyn::ProjectionRecord record = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    const ArtboardPoint pivot{400, 300};
    const kyn::FaceMap project =
        kyn::faceMap(*kyn::faceTransform(record, kyn::FaceCode::ProjectLeft), pivot);
    const kyn::FaceMap flatten =
        kyn::faceMap(*kyn::faceTransform(record, kyn::FaceCode::FlattenLeft), pivot);
    std::vector<ArtboardPoint> points;
    for (const ArtboardSegPoint& s : makePaths(paths)) {
        points.push_back(s.p);
    }
    for (auto _ : state) {
        for (ArtboardPoint& p : points) {
            p = flatten.apply(project.apply(p));
        }
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

// A running host with the plug-in started and one document of selected 20-point paths, built
// outside the timed loop; its folder is removed afterwards.
class SelectionDocument {
public:
    SelectionDocument(std::size_t paths, Shape shape)
        : folder(std::filesystem::temp_directory_path() /
                 ("kyn-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        app = std::make_unique<host::Application>(folder / "host-preferences.json");
        app->setUserDataFolder(folder / "userdata");
        ready = app->loadPlugin(&PluginMain) && app->startup() && app->postStartup();
        app->newDocument("bench");
        const std::vector<ArtboardSegPoint> points = makePaths(paths, shape);
        for (std::size_t p = 0; ready && p < paths; ++p) {
            hdi::core::Art art =
                hdi::core::Art::Art_new(hdi::core::ArtType::Path, hdi::core::PaintOrder::AboveAll);
            art.path().setSegPoints(0, std::span<const ArtboardSegPoint>(
                                           points.data() + p * kAnchorsPerPath, kAnchorsPerPath));
            art.select();
        }
    }
    ~SelectionDocument() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    SelectionDocument(const SelectionDocument&) = delete;
    SelectionDocument& operator=(const SelectionDocument&) = delete;

    bool ready = false;

private:
    std::filesystem::path folder;
    std::unique_ptr<host::Application> app;
};

void BM_ProjectFlattenSelection(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    SelectionDocument doc(paths, static_cast<Shape>(state.range(1)));
    if (!doc.ready || kyn::gPlugin == nullptr) {
        state.SkipWithError("the plug-in did not start");
        return;
    }
    const kyn::ProjectionRecord record = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    const ArtboardPoint pivot{400, 300};
    for (auto _ : state) {
        // Flattening undoes the projection about the same pivot, so every round starts from
        // the same drawing.
        kyn::gPlugin->projectSelection(kyn::FaceCode::ProjectLeft, false, pivot, record);
        kyn::gPlugin->projectSelection(kyn::FaceCode::FlattenLeft, false, pivot, record);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(paths * kAnchorsPerPath));
}

// Arguments: paths, and the shape: straight (0), looped (1) or smooth (2).
BENCHMARK(BM_ProjectFlattenSelection)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 2})
    ->Args({10000, 2})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectFlattenPaths)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BareAffinePoints)->Arg(1000)->Arg(10000);

} // namespace
