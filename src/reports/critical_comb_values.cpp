#include "reports/critical_comb_values.h"

#include "common/format.h"

namespace nuv {

std::optional<CriticalCombValues> critical_comb_values(const Model& m) {
    const int c = m.CRIT_COMB;
    if (c < 1 || c > m.NFORCE) return std::nullopt;
    const TFORCE& f = m.FORCE[c];
    return CriticalCombValues{format_int(c),           f.COMB_NAME,           format_fixed(f.LOAD_FRACTION, 3),
                              format_fixed(f.P, 3), format_fixed(f.MX, 3), format_fixed(f.MY, 3)};
}

}  // namespace nuv
