#include "bench/pressed_tool.h"

#include <benchmark/benchmark.h>

namespace {

// One drag step of the line tool: hit test, constrained preview line, help text.
void lineToolDragStep(benchmark::State& state) {
    kyn::bench::runDragSteps(state, "Kyn Line Tool");
}
BENCHMARK(lineToolDragStep)->Arg(0)->Arg(10000);

} // namespace
