/*
 * Formats the critical combination for display, taking its index and load fraction from the check
 * and its name and forces from the current list.
 */
#include "reports/critical_comb_values.h"

#include "common/format.h"

namespace nuv {

std::optional<CriticalCombValues> critical_comb_values(const SectionData& m,
                                                       const std::optional<MemberCheckOutcome>& check) {
    // The check is tested against the current count before CRIT_COMB is used as an index.
    if (!check || !check->names_critical(m.NFORCE)) return std::nullopt;
    const int c = check->CRIT_COMB;
    const TFORCE& f = m.FORCE[c];
    return CriticalCombValues{format_int(c),           f.COMB_NAME,           format_fixed(check->fraction(c), 3),
                              format_fixed(f.P, 3), format_fixed(f.MX, 3), format_fixed(f.MY, 3)};
}

}  // namespace nuv
