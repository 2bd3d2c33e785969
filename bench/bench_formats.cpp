// Number formatting is on the path of every text output and file.

#include <benchmark/benchmark.h>

#include "common/format.h"

static void BM_FormatSci(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) benchmark::DoNotOptimize(nuv::format_sci(v, 5));
}
BENCHMARK(BM_FormatSci);

static void BM_FormatFixed(benchmark::State& state) {
    double v = -300.5;
    for (auto _ : state) benchmark::DoNotOptimize(nuv::format_fixed(v, 5));
}
BENCHMARK(BM_FormatFixed);
