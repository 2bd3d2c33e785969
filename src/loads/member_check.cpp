#include "loads/member_check.h"

#include "analysis/load_fraction.h"
#include "common/format.h"
#include "common/parse.h"

namespace nuv {

CheckMinima read_check_minima(const std::string& p_min, const std::string& mx_min, const std::string& my_min) {
    CheckMinima minima;
    minima.K_P = parse_double(p_min);
    minima.K_MX = parse_double(mx_min);
    minima.K_MY = parse_double(my_min);
    return minima;
}

namespace {

double solve_guarded(const LoadFractionSolver& solve, const TFORCE& c, const CheckMinima& minima, int index,
                     Messages& messages) {
    std::optional<double> fraction;
    try {
        fraction = solve(-c.P, c.MX, c.MY, minima);
    } catch (const std::exception&) {
        fraction.reset();
    }
    if (fraction) return *fraction;
    messages.message("case Error:" + format_int(index));
    return kFailedLoadFraction;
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

bool check_member(Model& m, const CheckMinima& minima, const LoadFractionSolver& solve, Messages& messages,
                  const ProgressCallback& progress) {
    if (m.NFORCE <= 0) {
        messages.message(kNoCombinationsMessage);
        return false;
    }
    set_sec_kind(m);
    for (int i = 1; i <= m.NFORCE; ++i) {
        if (progress) progress(static_cast<int>(round_half_even(100.0 * i / m.NFORCE)));
        m.FORCE[i].LOAD_FRACTION = solve_guarded(solve, m.FORCE[i], minima, i, messages);
    }
    m.CRIT_COMB = critical_combination(m);
    if (progress) progress(0);
    return true;
}

LoadFractionSolver section_solver(Model& m, AnalysisWorkingSet& ws, Messages& msgs) {
    return [&m, &ws, &msgs](double P, double MX, double MY, const CheckMinima& k) -> std::optional<double> {
        return CALC_LOAD_FRACTION_TYPE1(m, ws, P, MX, MY, k.K_P, k.K_MX, k.K_MY, msgs);
    };
}

bool check_member(Model& m, AnalysisWorkingSet& ws, const CheckMinima& minima, Messages& messages,
                  const ProgressCallback& progress) {
    if (m.NFORCE > 0) {
        require_fibres(m);
        pack_section(m, ws);
    }
    return check_member(m, minima, section_solver(m, ws, messages), messages, progress);
}

std::optional<CriticalCombValues> critical_comb_values(const Model& m) {
    const int c = m.CRIT_COMB;
    if (c < 1 || c > m.NFORCE) return std::nullopt;
    const TFORCE& f = m.FORCE[c];
    return CriticalCombValues{format_int(c),           f.COMB_NAME,           format_fixed(f.LOAD_FRACTION, 3),
                              format_fixed(f.P, 3), format_fixed(f.MX, 3), format_fixed(f.MY, 3)};
}

}  // namespace nuv
