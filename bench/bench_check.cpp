// "nuvsec check default LOADS.csv" on a file of 10,000 combinations, the
// whole command: read the file, build and mesh the default section, solve
// every combination and write the table. Target: under 2 s.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli.h"

namespace {

// Combinations spread over compression, tension and both bending directions
// (N and N·mm), from a fixed pseudo-random sequence.
std::string write_load_file(int count) {
    const std::string path = (std::filesystem::temp_directory_path() / "nuvsec_bench_loads.csv").string();
    std::ofstream out(path, std::ios::binary);
    out << "no.,Load,P,M2,M3\r\n";
    unsigned long long state = 12345;
    const auto next = [&state](double low, double high) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (int i = 1; i <= count; ++i)
        out << i << ",C" << i << "," << next(-8e6, 1e6) << "," << next(-8e8, 8e8) << "," << next(-8e8, 8e8) << "\r\n";
    return path;
}

void BM_CheckDefaultTenThousand(benchmark::State& state) {
    const std::string loads = write_load_file(10000);
    const std::string report = (std::filesystem::temp_directory_path() / "nuvsec_bench_report.csv").string();
    for (auto _ : state) {
        std::ostringstream out, err;
        const int status = nuv::cli::run_cli({"check", "default", loads, "-o", report}, out, err);
        if (status != nuv::cli::kExitOk) state.SkipWithError(err.str().c_str());
    }
    std::remove(loads.c_str());
    std::remove(report.c_str());
}
BENCHMARK(BM_CheckDefaultTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
