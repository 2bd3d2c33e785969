// The fast solver's worst case: 10,000 seeded random loads on each of five
// sections (default column, unequal steel angle, circular column, steel I,
// encased I), with every minimum 0 and with the default minima. Prints the
// histogram of section passes per solve, from the load's elastic plane and
// from the chart a large member check starts from.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "analysis/gaussj.h"
#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "analysis/surface_atlas.h"
#include "builders/composite_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"

namespace {

using namespace nuv;

// Solves the same seeded random loads twice on each section, once without and once with an atlas,
// and tallies how many passes each solve took. A section is built, meshed and packed into a
// working set before its axial range and bending capacity scale the random loads. The solves feed
// two histograms per section and pair of minima, which are printed and then merged into two
// totals. The totals give the last two printed blocks and the benchmark's counters. The figures of
// interest are the pass counts, not the time.
NullMessages quiet;

struct Section {
    const char* name;
    void (*build)(Model&);
};

void default_column(Model& m) { build_default_rectangle_column(m); }
void unequal_angle(Model& m) {
    SteelSectionInput angle = steel_section_defaults(kSteelAngle);
    angle.boxes.set("D", "300");
    angle.boxes.set("W", "150");
    build_steel_section(m, angle);
}
void circular_column(Model& m) { build_typical_section(m, typical_section_defaults(kCircularColumn)); }
void steel_i(Model& m) { build_steel_section(m, steel_section_defaults(kSteelI)); }
void encased_i(Model& m) { build_composite_section(m, composite_section_defaults(kRectSrcColumn)); }

// The name goes into the printed titles, and the build function receives a fresh Model, so nothing
// carries over from one section to the next.
const Section kSections[] = {{"default column", default_column},
                             {"unequal angle", unequal_angle},
                             {"circular column", circular_column},
                             {"steel I", steel_i},
                             {"encased I", encased_i}};

struct Histogram {
    std::map<int, int> passes;  // passes → solves
    int unconverged = 0;
    int solves = 0;

    void add(const SolveResult& r) {
        // An unconverged solve is also counted under the passes it used, so the pass counts always
        // add up to solves.
        ++passes[r.passes];
        ++solves;
        if (!r.converged) ++unconverged;
    }
    int within(int limit) const {
        int n = 0;
        for (const auto& [p, count] : passes)
            if (p <= limit) n += count;
        return n;
    }
    void print(const std::string& title) const {
        // An empty map has no last key, hence the guard on the maximum. The 100.0 makes the
        // percentages floating-point divisions of integer counts.
        std::printf("%-48s solves %d  median %d  max %d  <=15: %.2f %%  <=40: %.2f %%  unconverged %d\n",
                    title.c_str(), solves, median(), passes.empty() ? 0 : passes.rbegin()->first,
                    100.0 * within(15) / solves, 100.0 * within(40) / solves, unconverged);
        std::printf("   ");
        for (const auto& [p, count] : passes) std::printf(" %d:%d", p, count);
        std::printf("\n");
    }
    int median() const {
        int seen = 0;
        // The map runs from few passes to many, so the first key at which the running count
        // reaches half the solves is the lower median. With 3:2 and 5:2, four solves, the count 2
        // at key 3 already satisfies 2 * 2 >= 4 and 3 is returned.
        for (const auto& [p, count] : passes)
            if ((seen += count) * 2 >= solves) return p;
        return 0;
    }
};

void BM_SolverPassHistogram(benchmark::State& state) {
    for (auto _ : state) {
        Histogram all_elastic, all_charted;
        for (const Section& section : kSections) {
            Model m;
            section.build(m);
            mesh_section(m, read_mesh_size(m.MESH_SIZE_TEXT), quiet);
            // SEC_KIND is read below for the atlas's load fraction limit, and P_MIN and P_MAX for
            // the loads, so these preparation steps must stay ahead of both.
            set_sec_kind(m);
            AnalysisWorkingSet ws;
            pack_section(m, ws);
            CALC_NMAX(m, ws);
            ws.write_state = false;
            // The elimination overwrites the matrix it is given, so it works on a copy and leaves
            // the section's own stiffness intact. The right-hand side is only there to fill the
            // argument.
            Matrix3 inverse = ws.section.stiffness;
            Vector3 unused{};
            GAUSSJ(inverse, 3, unused, quiet);
            const SurfaceAtlas atlas(ws.section, load_fraction_limit(m.SEC_KIND, ws.solver), inverse);
            // With no axial force and a unit moment about one axis, the load fraction is itself
            // the moment reached. The larger of the two axes sets the scale of the random moments.
            const double capacity =
                std::max(load_fraction_type1(m, ws, 0.0, 0.0, 1.0, 0, 0, 0, quiet).LAMDA,
                         load_fraction_type1(m, ws, 0.0, 1.0, 0.0, 0, 0, 0, quiet).LAMDA);
            for (const double minimum : {0.0, 1000.0}) {
                // Seeding inside the loop gives both minima, and all sections, the same sequence
                // of random numbers, so their histograms can be compared.
                unsigned long long seed = 2024;
                const auto next = [&seed] {
                    // Unsigned overflow wraps, which is the generator's modulus of 2^64. The shift
                    // keeps the upper 53 bits, which a double holds exactly, and dividing by 2^53
                    // gives a value from 0 up to but not including 1.
                    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
                    return static_cast<double>(seed >> 11) / 9007199254740992.0;
                };
                Histogram elastic, charted;
                for (int i = 0; i < 10000; ++i) {
                    // Axial forces over the whole range and a little beyond;
                    // moments from 0 (small eccentricity is the hard case)
                    // to 1.5 times the bending capacity.
                    const double P = 1.1 * (ws.P_MIN + (ws.P_MAX - ws.P_MIN) * next());
                    const double u = next();
                    // Squaring u crowds the loads towards small moments: u = 0.5 gives 0.375 of
                    // the capacity, so about half the loads lie below that.
                    const double M = 1.5 * capacity * u * u, angle = 6.283185307179586 * next();
                    const double MX = M * std::sin(angle), MY = M * std::cos(angle);
                    elastic.add(load_fraction_type1(m, ws, P, MX, MY, minimum, minimum, minimum, quiet));
                    charted.add(load_fraction_type1(m, ws, P, MX, MY, minimum, minimum, minimum, quiet, &atlas));
                }
                // The label knows only the two minima of the loop above; a third value there would
                // be printed as 1000.
                const std::string title =
                    std::string(section.name) + (minimum == 0.0 ? ", minima 0" : ", minima 1000");
                elastic.print(title + ", elastic start");
                charted.print(title + ", charted start");
                // Adding the counts key by key keeps the overall median and percentages exact,
                // which averaging the printed figures would not.
                for (const auto& [p, count] : elastic.passes) all_elastic.passes[p] += count;
                for (const auto& [p, count] : charted.passes) all_charted.passes[p] += count;
                all_elastic.solves += elastic.solves;
                all_charted.solves += charted.solves;
                all_elastic.unconverged += elastic.unconverged;
                all_charted.unconverged += charted.unconverged;
            }
        }
        all_elastic.print("all, elastic start");
        all_charted.print("all, charted start");
        // Reading the last key needs non-empty maps. Five sections, two minima and 10,000 loads
        // put 100,000 solves in each total.
        state.counters["max_passes"] = std::max(all_elastic.passes.rbegin()->first, all_charted.passes.rbegin()->first);
        state.counters["unconverged"] = all_elastic.unconverged + all_charted.unconverged;
    }
}
// The loads are seeded, so a second iteration would only repeat the solves and print the same
// lines again.
BENCHMARK(BM_SolverPassHistogram)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
