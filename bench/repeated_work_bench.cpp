// Work repeated over a growing document, through kynetra as a script runs it: saving gradient
// swatches one after another, finding art among many that share its name, opening a document
// of transformation objects, measuring many times over and building a document of many layers.
// Each runs at n and 10 n; the time per element (s_per_element) should stay within 2 times
// between the two, and within 1.5 times for the measurements and the layers.

#include "bench/script_session.h"

#include "host/document.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Session = kyn::bench::ScriptSession;

host::Document& documentOf(Session& session) {
    return *session.session->app().currentDocument();
}

void perElement(benchmark::State& state, std::size_t n) {
    state.counters["s_per_element"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

bool failed(benchmark::State& state, const Session& session) {
    state.SkipWithError(("the script failed: " + session.failure).c_str());
    return false;
}

// Runs each script in turn; false, with the benchmark skipped, on the first that fails.
bool runEach(benchmark::State& state, Session& session, const std::vector<std::string>& scripts) {
    for (const std::string& script : scripts) {
        if (!session.run(script)) {
            return failed(state, session);
        }
    }
    return true;
}

// Runs a script outside the timing; false, with the benchmark skipped, when it fails.
bool runUntimed(benchmark::State& state, Session& session, const std::string& script) {
    state.PauseTiming();
    const bool ran = session.run(script);
    state.ResumeTiming();
    return ran || failed(state, session);
}

// "Save gradient swatch" n times on a fresh document, each time with another base colour, so
// that every save makes a gradient and a swatch of its own.
void BM_SaveGradientSwatches(benchmark::State& state) {
    const auto saves = static_cast<std::size_t>(state.range(0));
    Session session("kyn-repeated-bench");
    if (!session.ready || !session.run("menu \"Tool Palettes/Kynetra/Kynetra Lighting\"")) {
        failed(state, session);
        return;
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < saves; ++i) {
        // Full blue with red and green in hundredths: a ramp name of its own for each.
        lines.push_back("widget choose \"Kynetra Lighting\" lightGradientWell1 " +
                        std::to_string(static_cast<double>(i % 100) / 100.0) + "," +
                        std::to_string(static_cast<double>(i / 100 % 100) / 100.0) + ",1\n" +
                        "widget click \"Kynetra Lighting\" lightSaveSwatchButton\n");
    }
    for (auto _ : state) {
        if (!runUntimed(state, session, "close\nnew drawing") || !runEach(state, session, lines)) {
            return;
        }
    }
    if (!session.run("expect swatch-group \"Kyn Gradients\" " + std::to_string(saves))) {
        failed(state, session);
        return;
    }
    perElement(state, saves);
}

// One look-up by position among n paths of the same name, and one of the name alone.
void BM_LookUpSharedName(benchmark::State& state) {
    const auto paths = static_cast<std::size_t>(state.range(0));
    Session session("kyn-repeated-bench");
    if (!session.ready) {
        failed(state, session);
        return;
    }
    host::Document& doc = documentOf(session);
    const host::ArtHandle layer = doc.layer(0)->group;
    for (std::size_t i = 0; i < paths; ++i) {
        const host::ArtHandle path =
            doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnBottom, layer);
        doc.setName(path, "wall");
    }
    const std::string lines =
        "select wall#" + std::to_string(paths / 2) + "\nexpect art wall kind path\n";
    // The first look-up builds the document's name index; the loop times the look-ups after it.
    if (!session.run(lines)) {
        failed(state, session);
        return;
    }
    for (auto _ : state) {
        if (!session.run(lines)) {
            failed(state, session);
            return;
        }
    }
    perElement(state, paths);
}

// Opening a document of n selected transformation objects, each a 20-point path turned twice
// and moved; the host brings every object up to date after the file opens.
void BM_OpenTransformationObjects(benchmark::State& state) {
    const auto objects = static_cast<std::size_t>(state.range(0));
    Session session("kyn-repeated-bench");
    if (!session.ready) {
        failed(state, session);
        return;
    }
    std::string setup;
    std::string names;
    for (std::size_t i = 0; i < objects; ++i) {
        const std::string id = std::to_string(i);
        setup += "path p" + id;
        for (std::size_t k = 0; k < 20; ++k) {
            const double x = static_cast<double>(i % 100) * 40.0 + static_cast<double>(k);
            const double y = static_cast<double>(i / 100) * 40.0 + static_cast<double>(k % 5);
            setup += " " + std::to_string(x) + "," + std::to_string(y);
        }
        setup += "\nselect p" + id + "\nobject create o" + id + "\nobject-op o" + id +
                 " add rotate y 30\nobject-op o" + id + " add rotate x 20\nobject-op o" + id +
                 " add move z 40\n";
        names += " o" + id;
    }
    if (!session.run(setup + "select" + names + "\n")) {
        failed(state, session);
        return;
    }
    if (!session.run("save objects.json\nclose")) {
        failed(state, session);
        return;
    }
    for (auto _ : state) {
        const bool opened = session.run("open objects.json");
        state.PauseTiming();
        if (!opened || !session.run("close")) {
            failed(state, session);
            return;
        }
        state.ResumeTiming();
    }
    perElement(state, objects);
}

// n distance drags of the Measure tool, each adding its block to the measurement history; the
// history is emptied through its dialog, untimed, before each round.
void BM_MeasureRepeatedly(benchmark::State& state) {
    const auto measurements = static_cast<std::size_t>(state.range(0));
    Session session("kyn-repeated-bench");
    if (!session.ready || !session.run("menu \"Tool Palettes/Kynetra/Kynetra Information\"\n"
                                       "tool \"Kyn Measure Tool\"")) {
        failed(state, session);
        return;
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < measurements; ++i) {
        const std::string y = std::to_string(100 + i % 300);
        lines.push_back("press 100," + y + "\ndrag 172," + y + "\nrelease 172," + y + "\n");
    }
    const std::string clear = "answer dialog \"Measurement History\" type historyTextView \"\"\n"
                              "answer dialog \"Measurement History\" ok\n"
                              "flyout \"Kynetra Information\" showMeasureHistory\n";
    for (auto _ : state) {
        if (!runEach(state, session, lines) || !runUntimed(state, session, clear)) {
            return;
        }
    }
    perElement(state, measurements);
}

// A fresh document built of n layers, each added on top and given one path, which is then
// selected alone.
void BM_BuildLayers(benchmark::State& state) {
    const auto layers = static_cast<std::size_t>(state.range(0));
    Session session("kyn-repeated-bench");
    if (!session.ready) {
        failed(state, session);
        return;
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layers; ++i) {
        const std::string id = std::to_string(i);
        const std::size_t x = i % 100 * 20;
        const std::size_t y = i / 100 * 20;
        lines.push_back("layer L" + id + "\npath p" + id + " " + std::to_string(x) + "," +
                        std::to_string(y) + " " + std::to_string(x + 10) + "," +
                        std::to_string(y + 5) + "\nselect p" + id + "\n");
    }
    for (auto _ : state) {
        if (!runUntimed(state, session, "close\nnew drawing") || !runEach(state, session, lines)) {
            return;
        }
    }
    perElement(state, layers);
}

BENCHMARK(BM_SaveGradientSwatches)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpSharedName)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTransformationObjects)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureRepeatedly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLayers)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
