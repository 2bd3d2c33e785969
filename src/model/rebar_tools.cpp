/*
 * Adds and deletes bars while keeping BAR at NBAR + 1 elements. An index held across a deletion
 * can name another bar or none, which is why DELETE_REBARS turns its picks into positions first.
 */
#include "model/rebar_tools.h"

#include <utility>
#include <vector>

namespace nuv {

void ADD_SINGLE_REBAR(Model& m, double px, double py, double db) {
    m.BAR.resize(static_cast<size_t>(m.NBAR) + 2);
    ++m.NBAR;
    m.BAR[m.NBAR] = TBAR{px, py, db, 0, 0};
}

void DELETE_SINGLE_BAR(Model& m, double px, double py) {
    for (int i = 1; i <= m.NBAR; ++i) {
        if (m.BAR[i].X == px && m.BAR[i].Y == py) {
            // With five bars, deleting bar 2 moves bar 5 to index 2; deleting the last bar just
            // copies it onto itself.
            m.BAR[i] = m.BAR[m.NBAR];
            --m.NBAR;
            m.BAR.resize(static_cast<size_t>(m.NBAR) + 1);
            return;
        }
    }
}

void DELETE_REBARS(Model& m) {
    // Positions first: each deletion renumbers the bars.
    std::vector<TPOS> positions;
    for (int k = 1; k <= m.SEL_BAR.count; ++k) {
        const int index = m.SEL_BAR[k];
        if (index >= 1 && index <= m.NBAR) positions.push_back({m.BAR[index].X, m.BAR[index].Y});
    }
    for (const TPOS& p : positions) DELETE_SINGLE_BAR(m, p.X, p.Y);
    m.SEL_BAR.clear();
}

void REMOVE_REP_REBAR(Model& m) {
    // Starts with the unused element 0, so the bar count is the size less one.
    std::vector<TBAR> kept{TBAR{}};
    for (int i = 1; i <= m.NBAR; ++i) {
        bool repeated = false;
        for (size_t k = 1; k < kept.size() && !repeated; ++k)
            repeated = kept[k].X == m.BAR[i].X && kept[k].Y == m.BAR[i].Y;
        if (!repeated) kept.push_back(m.BAR[i]);
    }
    m.NBAR = static_cast<int>(kept.size()) - 1;
    m.BAR = std::move(kept);
}

}  // namespace nuv
