// Projecting paths onto the left plane and flattening them back, against the same two affine
// maps applied to bare points. Per anchor point, the path cost should stay flat from 1,000 to
// 10,000 paths and within 30 times the bare loop.

#include "projection/face_transform.h"
#include "projection/projection_builders.h"

#include "kit/artboard_seg_point.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;

constexpr std::size_t kAnchorsPerPath = 20;

std::vector<ArtboardSegPoint> makePaths(std::size_t paths) {
    std::vector<ArtboardSegPoint> points;
    points.reserve(paths * kAnchorsPerPath);
    for (std::size_t i = 0; i < paths * kAnchorsPerPath; ++i) {
        const double x = static_cast<double>(i % 977) * 1.5;
        const double y = static_cast<double>(i % 613) * 2.5;
        points.push_back({{x, y}, {x - 3.0, y + 1.0}, {x + 3.0, y - 1.0}, (i % 3) == 0});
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

BENCHMARK(BM_ProjectFlattenPaths)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BareAffinePoints)->Arg(1000)->Arg(10000);

} // namespace
