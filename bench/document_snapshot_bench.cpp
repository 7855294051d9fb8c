/*
 * Times the host document's snapshot and restore, first as a bare pair and then with one new
 * two-point path made between restores, each over documents of 10 and 100,000 paths. The document
 * is built once per benchmark, outside the timed loop, and each iteration counts as one item.
 */
#include "host/document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A document of n two-point paths in one layer, built outside the timed loop.
std::unique_ptr<host::Document> makeDocument(std::int64_t n) {
    auto doc = std::make_unique<host::Document>();
    // Every path goes into the group of the first layer.
    const host::ArtHandle layer = doc->layer(0)->group;
    for (std::int64_t i = 0; i < n; ++i) {
        const host::ArtHandle h =
            doc->newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
        const double y = double(i);
        // All three points of each SegPoint are equal, so path 3 runs straight from (0, 3) to (10,
        // 3).
        const std::vector<host::SegPoint> pts = {host::SegPoint{{0, y}, {0, y}, {0, y}, true},
                                                 host::SegPoint{{10, y}, {10, y}, {10, y}, true}};
        doc->setSegPoints(h, 0, pts);
    }
    return doc;
}

void snapshotRestore(benchmark::State& state) {
    const auto doc = makeDocument(state.range(0));
    for (auto _ : state) {
        const auto snap = doc->snapshot();
        benchmark::DoNotOptimize(doc->restore(snap));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(snapshotRestore)->Arg(10)->Arg(100000);

// One drag step: restore the mouse-down state, then make one preview path.
void createPathThenRestore(benchmark::State& state) {
    const auto doc = makeDocument(state.range(0));
    const host::ArtHandle layer = doc->layer(0)->group;
    // The snapshot is taken once, before the loop, so each restore returns the document to its n
    // paths and the preview paths made in earlier iterations do not pile up.
    const auto snap = doc->snapshot();
    const std::vector<host::SegPoint> pts = {host::SegPoint{{0, 0}, {0, 0}, {0, 0}, true},
                                             host::SegPoint{{5, 5}, {5, 5}, {5, 5}, true}};
    for (auto _ : state) {
        const host::ArtHandle h =
            doc->newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
        doc->setSegPoints(h, 0, pts);
        // DoNotOptimize keeps restore's result, so the call cannot be dropped from the timed loop.
        benchmark::DoNotOptimize(doc->restore(snap));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(createPathThenRestore)->Arg(10)->Arg(100000);

} // namespace
