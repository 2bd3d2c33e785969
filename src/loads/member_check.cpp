#include "loads/member_check.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

#include "analysis/gaussj.h"
#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "analysis/surface_atlas.h"
#include "common/format.h"

namespace nuv {

namespace {

// A solve that throws or gives a load fraction that is not a number (a
// singular section) fails: it must not pass for the critical one.
std::optional<SolvedFraction> solve_checked(const LoadFractionSolver& solve, const TFORCE& c,
                                            const CheckMinima& minima) {
    std::optional<SolvedFraction> fraction;
    try {
        fraction = solve(-c.P, c.MX, c.MY, minima);
    } catch (const std::exception&) {
        fraction.reset();
    }
    if (fraction && !std::isfinite(fraction->LOAD_FRACTION)) fraction.reset();
    return fraction;
}

// Keeps combination i's load fraction and notes how its solve went.
void record(MemberCheckOutcome& outcome, int i, const std::optional<SolvedFraction>& fraction, Messages& messages) {
    if (!fraction) {
        messages.message(failed_solve_message(i));
        outcome.failed.push_back(i);
    }
    if (fraction && !fraction->converged) outcome.unconverged.push_back(i);
    outcome.passes.push_back(fraction ? fraction->passes : 0);
    outcome.LOAD_FRACTION.push_back(fraction ? fraction->LOAD_FRACTION : kFailedLoadFraction);
}

// The smallest load fraction's index; among equal smallest values the last.
int critical_combination(const std::vector<double>& fractions) {
    double d = fractions[1];
    int c = 1;
    for (int j = 1; j < static_cast<int>(fractions.size()); ++j) {
        const double f = fractions[j];
        if (d >= f) d = f;
        if (f == d) c = j;
    }
    return c;
}

}  // namespace

double MemberCheckOutcome::fraction(int i) const {
    return i >= 1 && i < static_cast<int>(LOAD_FRACTION.size()) ? LOAD_FRACTION[static_cast<size_t>(i)] : 0.0;
}

double load_fraction_of(const std::optional<MemberCheckOutcome>& check, int i) { return check ? check->fraction(i) : 0.0; }

std::optional<MemberCheckOutcome> check_member(Model& m, const CheckMinima& minima, const LoadFractionSolver& solve,
                                               Messages& messages, Progress* progress) {
    if (m.NFORCE <= 0) {
        messages.message(kNoCombinationsMessage);
        return std::nullopt;
    }
    set_sec_kind(m);
    MemberCheckOutcome outcome;
    outcome.minima = minima;
    for (int i = 1; i <= m.NFORCE; ++i) {
        report(progress, static_cast<int>(round_half_even(100.0 * i / m.NFORCE)));
        record(outcome, i, solve_checked(solve, m.FORCE[i], minima), messages);
    }
    outcome.CRIT_COMB = critical_combination(outcome.LOAD_FRACTION);
    report(progress, 0);
    return outcome;
}

LoadFractionSolver section_solver(Model& m, AnalysisWorkingSet& ws, Messages& msgs, const SurfaceAtlas* atlas) {
    return [&m, &ws, &msgs, atlas](double P, double MX, double MY,
                                   const CheckMinima& k) -> std::optional<SolvedFraction> {
        const SolveResult r = load_fraction_type1(m, ws, P, MX, MY, k.K_P, k.K_MX, k.K_MY, msgs, atlas);
        return SolvedFraction(r.LAMDA, r.converged, r.passes);
    };
}

namespace {

// The chart a large fast check starts its solves from, charted on `jobs` threads.
std::unique_ptr<SurfaceAtlas> check_atlas(const Model& m, const AnalysisWorkingSet& ws, int jobs) {
    if (ws.solver != SolverKind::kFast || m.NFORCE < kChartedCheckSize) return nullptr;
    Matrix3 inverse = ws.section.stiffness;
    Vector3 unused{};
    NullMessages quiet;
    GAUSSJ(inverse, 3, unused, quiet);
    return std::make_unique<SurfaceAtlas>(ws.section, load_fraction_limit(m.SEC_KIND, ws.solver), inverse, jobs);
}

// What one combination's solve gave and said.
struct CombinationSolve {
    std::optional<SolvedFraction> fraction;
    RecordingMessages messages;
};

}  // namespace

std::optional<MemberCheckOutcome> check_member(Model& m, AnalysisWorkingSet& ws, const CheckMinima& minima,
                                               Messages& messages, Progress* progress, int jobs) {
    if (m.NFORCE <= 0) {
        messages.message(kNoCombinationsMessage);
        return std::nullopt;
    }
    require_fibres(m);
    pack_section(m, ws);
    set_sec_kind(m);
    const int n = m.NFORCE;
    if (jobs <= 0) jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::unique_ptr<SurfaceAtlas> atlas = check_atlas(m, ws, jobs);

    const int threads = std::min(jobs, n);
    std::vector<CombinationSolve> solved(n + 1);
    std::atomic<int> next{1};
    std::atomic<bool> stop{false};
    // Every thread solves on its own working set and leaves the model's
    // fibres alone; the calling thread also reports the progress, and a
    // cancel there stops them all before anything is written.
    // The percents of every combination up to i, once each, as a check on
    // one thread reports them, whichever thread solved them.
    int reported = 0, shown = -1;
    const auto report_up_to = [&](int i) {
        for (; reported < i; ++reported) {
            const int percent = static_cast<int>(round_half_even(100.0 * (reported + 1) / n));
            if (percent != shown) report(progress, shown = percent);
        }
    };
    const auto work = [&](bool reporting) {
        AnalysisWorkingSet own = ws;
        own.write_state = false;
        for (int i = next.fetch_add(1); i <= n && !stop.load(); i = next.fetch_add(1)) {
            if (reporting) report_up_to(i);
            CombinationSolve& c = solved[i];
            c.fraction = solve_checked(section_solver(m, own, c.messages, atlas.get()), m.FORCE[i], minima);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work, false);
    try {
        work(true);
    } catch (...) {
        stop.store(true);
        for (std::thread& t : helpers) t.join();
        throw;
    }
    for (std::thread& t : helpers) t.join();
    report_up_to(n);

    MemberCheckOutcome outcome;
    outcome.minima = minima;
    for (int i = 1; i <= n; ++i) {
        for (const std::string& text : solved[i].messages.texts) messages.message(text);
        record(outcome, i, solved[i].fraction, messages);
    }
    // The fibres keep the state of the last solve, as a check on one thread
    // leaves them; solved again, it gives the same numbers.
    if (solved[n].fraction) {
        NullMessages quiet;
        const TFORCE& last = m.FORCE[n];
        load_fraction_type1(m, ws, -last.P, last.MX, last.MY, minima.K_P, minima.K_MX, minima.K_MY, quiet,
                            atlas.get());
    }
    outcome.CRIT_COMB = critical_combination(outcome.LOAD_FRACTION);
    // A table of 999s alone would not say why.
    if (static_cast<int>(outcome.failed.size()) == n) {
        CALC_NMAX(m, ws);
        messages.message("No combination could be solved, so each shows " + format_fixed(kFailedLoadFraction, 3) +
                         ": the section carries from " + format_fixed(ws.P_MIN, 3) + " kN (tension) to " +
                         format_fixed(ws.P_MAX, 3) +
                         " kN (squash load); a section this small or this weak cannot be checked.");
    }
    report(progress, 0);
    return outcome;
}

}  // namespace nuv
