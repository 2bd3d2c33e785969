// A member check of 10,000 seeded random combinations against one 62-point
// P-M run, both on the default column at mesh 25: in process (the check on
// every core), and as whole nuvsec processes with the start-up of
// "nuvsec --version" subtracted. Prints the two ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/interaction_curves.h"
#include "analysis/load_fraction.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "loads/member_check.h"
#include "mesh/mesh_section.h"

namespace {

using namespace nuv;
using Clock = std::chrono::steady_clock;

constexpr int kCombinations = 10000;

Model column_at_mesh_25() {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("25"), quiet);
    set_sec_kind(m);
    return m;
}

// Random combinations over the column's whole axial range (N and N·mm, as a
// load file holds them; compression negative).
std::vector<TFORCE> random_combinations() {
    // The fixed seed gives the same loads on every call, so both benchmarks below check the same
    // set.
    unsigned long long seed = 7;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping the low 11 bits leaves 53, and dividing by 2^53 gives a double from 0 up to but
        // not including 1.
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    std::vector<TFORCE> loads(kCombinations + 1);
    for (int i = 1; i <= kCombinations; ++i) {
        // P runs from 2500 in tension to just above -8500 in compression; a draw of 0.5 gives
        // -3000. The CSV writer below multiplies P by 1000 and the moments by 1e6.
        const double P = -(-2500.0 + 11000.0 * next());
        const double M = 1500.0 * next(), angle = 6.283185307179586 * next();
        loads[i] = {P, M * std::sin(angle), M * std::cos(angle), "C" + std::to_string(i)};
    }
    return loads;
}

template <typename F>
double median_seconds(int runs, F&& f) {
    std::vector<double> t;
    for (int r = 0; r < runs; ++r) {
        const Clock::time_point start = Clock::now();
        f();
        t.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    // The middle of the sorted times, so one slow run does not move the result: index 2 of 5,
    // index 1 of 3. An even count gives the upper middle one; runs must be at least 1.
    return t[t.size() / 2];
}

void BM_CheckAgainstPmRun(benchmark::State& state) {
    Model m = column_at_mesh_25();
    m.FORCE = random_combinations();
    m.NFORCE = kCombinations;
    NullMessages quiet;
    for (auto _ : state) {
        // The working set is created inside the timed call, so each run pays for building it and
        // nothing held in it carries over.
        const double pm = median_seconds(5, [&] {
            AnalysisWorkingSet ws;
            RUN_PM_CURVE_ANALYSIS(m, ws, 0.0, quiet);
        });
        const double check = median_seconds(3, [&] {
            AnalysisWorkingSet ws;
            check_member(m, ws, CheckMinima{}, quiet, nullptr);
        });
        std::printf("in process: check %.1f ms, P-M run %.2f ms, ratio %.1f\n", 1e3 * check, 1e3 * pm, check / pm);
        state.counters["ratio"] = check / pm;
    }
}
// One iteration is enough, as the body takes its own medians. The library's own time covers all
// eight runs, so the ratio counter is the figure to read.
BENCHMARK(BM_CheckAgainstPmRun)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CheckAgainstPmRunAsProcesses(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string loads = (folder / "nuv_bench_ratio_loads.csv").string();
    {
        // The inner block closes the stream, which flushes the buffered rows before a nuvsec
        // process opens the file.
        std::ofstream out(loads);
        out << "No.,Load,P,M2,M3\n";
        const std::vector<TFORCE> combinations = random_combinations();
        char line[160];
        for (int i = 1; i <= kCombinations; ++i) {
            const TFORCE& c = combinations[static_cast<size_t>(i)];
            std::snprintf(line, sizeof line, "%d,%s,%.3f,%.3f,%.3f\n", i, c.COMB_NAME.c_str(), 1000.0 * c.P,
                          1e6 * c.MX, 1e6 * c.MY);
            out << line;
        }
    }
    const std::string nuvsec = NUVSEC_PATH;
    const auto run = [&](const std::string& arguments) {
        const std::string command = "'" + nuvsec + "' " + arguments + " >/dev/null 2>&1";
        return median_seconds(5, [&] {
            if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
        });
    };
    for (auto _ : state) {
        const double start_up = run("--version");
        const double pm = run("pm default --mesh 25");
        const double check = run("check default '" + loads + "' --mesh 25");
        // Each time includes starting the shell and the program, which the subtraction removes:
        // with 5 ms start-up, 25 ms for the run and 105 ms for the check, the ratio is 100 / 20 =
        // 5, where the plain quotient would be 4.2.
        std::printf("processes: start-up %.1f ms, check %.1f ms, P-M run %.1f ms, ratio (start-up subtracted) %.1f\n",
                    1e3 * start_up, 1e3 * check, 1e3 * pm, (check - start_up) / (pm - start_up));
        state.counters["ratio"] = (check - start_up) / (pm - start_up);
    }
    std::filesystem::remove(loads);
}
BENCHMARK(BM_CheckAgainstPmRunAsProcesses)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
