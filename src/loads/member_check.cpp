#include "loads/member_check.h"

#include <cmath>

#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "common/format.h"

namespace nuv {

namespace {

std::optional<SolvedFraction> solve_guarded(const LoadFractionSolver& solve, const TFORCE& c,
                                            const CheckMinima& minima, int index, Messages& messages) {
    std::optional<SolvedFraction> fraction;
    try {
        fraction = solve(-c.P, c.MX, c.MY, minima);
    } catch (const std::exception&) {
        fraction.reset();
    }
    // A load fraction that is not a number (a singular section) is a failure
    // too: it must not pass for the critical one.
    if (fraction && !std::isfinite(fraction->LOAD_FRACTION)) fraction.reset();
    if (!fraction) messages.message(failed_solve_message(index));
    return fraction;
}

// The smallest load fraction's index; among equal smallest values the last.
int critical_combination(const Model& m) {
    double d = m.FORCE[1].LOAD_FRACTION;
    int c = 1;
    for (int j = 1; j <= m.NFORCE; ++j) {
        const double f = m.FORCE[j].LOAD_FRACTION;
        if (d >= f) d = f;
        if (f == d) c = j;
    }
    return c;
}

}  // namespace

std::optional<MemberCheckOutcome> check_member(Model& m, const CheckMinima& minima, const LoadFractionSolver& solve,
                                               Messages& messages, const ProgressCallback& progress) {
    if (m.NFORCE <= 0) {
        messages.message(kNoCombinationsMessage);
        return std::nullopt;
    }
    set_sec_kind(m);
    MemberCheckOutcome outcome;
    outcome.minima = minima;
    for (int i = 1; i <= m.NFORCE; ++i) {
        if (progress) progress(static_cast<int>(round_half_even(100.0 * i / m.NFORCE)));
        const std::optional<SolvedFraction> fraction = solve_guarded(solve, m.FORCE[i], minima, i, messages);
        if (!fraction) outcome.failed.push_back(i);
        if (fraction && !fraction->converged) outcome.unconverged.push_back(i);
        m.FORCE[i].LOAD_FRACTION = fraction ? fraction->LOAD_FRACTION : kFailedLoadFraction;
    }
    m.CRIT_COMB = critical_combination(m);
    outcome.CRIT_COMB = m.CRIT_COMB;
    if (progress) progress(0);
    return outcome;
}

LoadFractionSolver section_solver(Model& m, AnalysisWorkingSet& ws, Messages& msgs) {
    return [&m, &ws, &msgs](double P, double MX, double MY, const CheckMinima& k) -> std::optional<SolvedFraction> {
        const SolveResult r = load_fraction_type1(m, ws, P, MX, MY, k.K_P, k.K_MX, k.K_MY, msgs);
        return SolvedFraction(r.LAMDA, r.converged);
    };
}

std::optional<MemberCheckOutcome> check_member(Model& m, AnalysisWorkingSet& ws, const CheckMinima& minima,
                                               Messages& messages, const ProgressCallback& progress) {
    if (m.NFORCE > 0) {
        require_fibres(m);
        pack_section(m, ws);
    }
    std::optional<MemberCheckOutcome> outcome = check_member(m, minima, section_solver(m, ws, messages), messages, progress);
    // A table of 999s alone would not say why.
    if (outcome && static_cast<int>(outcome->failed.size()) == m.NFORCE) {
        CALC_NMAX(m, ws);
        messages.message("No combination could be solved, so each shows " + format_fixed(kFailedLoadFraction, 3) +
                         ": the section carries from " + format_fixed(ws.P_MIN, 3) + " kN (tension) to " +
                         format_fixed(ws.P_MAX, 3) +
                         " kN (squash load); a section this small or this weak cannot be checked.");
    }
    return outcome;
}

}  // namespace nuv
