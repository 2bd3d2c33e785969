#include "model/remove_repeated_rebars.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace nuv {

void REMOVE_REP_REBAR(Model& m) {
    std::set<std::pair<double, double>> kept_positions;
    std::vector<TBAR> kept{TBAR{}};
    for (int i = 1; i <= m.NBAR; ++i) {
        const TBAR& b = m.BAR[i];
        // A NaN position equals no other, so it is always kept (and must not
        // enter the ordered set).
        const bool nan = std::isnan(b.X) || std::isnan(b.Y);
        if (nan || kept_positions.insert({b.X, b.Y}).second) kept.push_back(b);
    }
    m.NBAR = static_cast<int>(kept.size()) - 1;
    m.BAR = std::move(kept);
}

}  // namespace nuv
