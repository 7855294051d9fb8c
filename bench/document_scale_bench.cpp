// A user's drawing at scale, through kynetra as a script runs it: documents of 1,000 and 10,000
// named, closed 20-point paths, saved, opened, selected by name and projected through the menu.
// Each benchmark reports its time per anchor (s_per_anchor), which should stay flat between
// the two sizes; BM_SaveDrawing also reports the file's bytes per anchor.

#include "bench/script_session.h"

#include "host/document.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kAnchorsPerPath = 20;

// A running kynetra session over a temporary folder holding one document of n named paths:
// 20-gons of 12.5 pt radius on a grid, their anchors on a 0.01 pt grid as a drawing measured
// in hundredths has them. Built outside the timed loops; the folder goes with the object.
class Drawing : public kyn::bench::ScriptSession {
public:
    explicit Drawing(std::size_t paths)
        : ScriptSession("kyn-scale-bench") {
        host::Document* doc = session->app().currentDocument();
        if (!ready || doc == nullptr) {
            ready = false;
            return;
        }
        const host::ArtHandle layer = doc->layer(0)->group;
        std::vector<host::SegPoint> points(kAnchorsPerPath);
        for (std::size_t i = 0; i < paths; ++i) {
            const double cx = static_cast<double>(i % 100) * 40.25 + 20.0;
            const double cy = static_cast<double>(i / 100) * 30.75 + 20.0;
            for (std::size_t k = 0; k < kAnchorsPerPath; ++k) {
                const double a = 2.0 * std::numbers::pi * static_cast<double>(k) /
                                 static_cast<double>(kAnchorsPerPath);
                const host::Vec2 p{std::round((cx + 12.5 * std::cos(a)) * 100.0) / 100.0,
                                   std::round((cy + 12.5 * std::sin(a)) * 100.0) / 100.0};
                points[k] = host::SegPoint{p, p, p, true};
            }
            const host::ArtHandle path =
                doc->newArt(host::ArtKind::Path, host::PaintOrder::InsideOnBottom, layer);
            doc->setSegPoints(path, 0, points);
            doc->setClosed(path, true);
            doc->setName(path, "p" + std::to_string(i));
            names += " p" + std::to_string(i);
        }
    }
    [[nodiscard]] std::uintmax_t fileSize(const std::string& name) const {
        std::error_code ec;
        return std::filesystem::file_size(folder / "out" / name, ec);
    }

    std::string names; // " p0 p1 ...", every path's name
};

// Time per anchor, from the anchors each iteration handles.
void perAnchor(benchmark::State& state, std::size_t paths) {
    state.counters["s_per_anchor"] = benchmark::Counter(
        static_cast<double>(paths * kAnchorsPerPath),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

bool ready(benchmark::State& state, Drawing& drawing) {
    if (!drawing.ready) {
        state.SkipWithError(("the drawing was not made: " + drawing.failure).c_str());
    }
    return drawing.ready;
}

void BM_SaveDrawing(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    Drawing drawing(paths);
    if (!ready(state, drawing)) {
        return;
    }
    for (auto _ : state) {
        if (!drawing.run("save drawing.json")) {
            state.SkipWithError(drawing.failure.c_str());
            return;
        }
    }
    perAnchor(state, paths);
    state.counters["bytes_per_anchor"] = static_cast<double>(drawing.fileSize("drawing.json")) /
                                         static_cast<double>(paths * kAnchorsPerPath);
}

void BM_OpenDrawing(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    Drawing drawing(paths);
    if (!ready(state, drawing) || !drawing.run("save drawing.json")) {
        state.SkipWithError(drawing.failure.c_str());
        return;
    }
    for (auto _ : state) {
        const bool opened = drawing.run("open drawing.json");
        state.PauseTiming();
        if (!opened || !drawing.run("close")) {
            state.SkipWithError(drawing.failure.c_str());
            return;
        }
        state.ResumeTiming();
    }
    perAnchor(state, paths);
}

void BM_SelectAllByName(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    Drawing drawing(paths);
    if (!ready(state, drawing)) {
        return;
    }
    const std::string line = "select" + drawing.names;
    for (auto _ : state) {
        if (!drawing.run(line)) {
            state.SkipWithError(drawing.failure.c_str());
            return;
        }
    }
    perAnchor(state, paths);
}

// The same selection made through the document alone, handle by handle: what selecting costs
// with no script line to read and no names to look up.
void BM_SelectAllByHandle(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    Drawing drawing(paths);
    if (!ready(state, drawing)) {
        return;
    }
    host::Document& doc = *drawing.session->app().currentDocument();
    std::vector<host::ArtHandle> handles;
    for (host::ArtHandle h = doc.firstChild(doc.layer(0)->group); !h.isNull();
         h = doc.nextSibling(h)) {
        handles.push_back(h);
    }
    for (auto _ : state) {
        doc.deselectAll();
        for (host::ArtHandle h : handles) {
            doc.setSelected(h, true);
        }
    }
    perAnchor(state, paths);
}

// Project to Left; flattening back, untimed, returns the drawing to where it was.
void BM_ProjectThroughMenu(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    Drawing drawing(paths);
    if (!ready(state, drawing) || !drawing.run("select" + drawing.names)) {
        state.SkipWithError(drawing.failure.c_str());
        return;
    }
    for (auto _ : state) {
        const bool projected =
            drawing.run("menu \"Arrange Transform/Axonometric/Project to Left\"");
        state.PauseTiming();
        if (!projected ||
            !drawing.run("menu \"Arrange Transform/Axonometric/Unproject (flatten) from Left\"")) {
            state.SkipWithError(drawing.failure.c_str());
            return;
        }
        state.ResumeTiming();
    }
    perAnchor(state, paths);
}

BENCHMARK(BM_SaveDrawing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDrawing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllByName)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllByHandle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectThroughMenu)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
