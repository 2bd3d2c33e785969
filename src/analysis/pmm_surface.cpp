/*
 * Fills the surface from six P-M runs at 0 to 150 degrees, one row each, after setting SEC_KIND,
 * and reports progress after each run.
 */
#include "analysis/pmm_surface.h"

#include <cmath>

#include "analysis/interaction_curves.h"
#include "analysis/load_fraction.h"

namespace nuv {

PmmSurface run_pmm_surface(Model& m, AnalysisWorkingSet& ws, Messages& msgs, Progress* progress) {
    set_sec_kind(m);
    PmmSurface s;
    for (int row = 0; row <= 5; ++row) {
        const PmCurve c = RUN_PM_CURVE_ANALYSIS(m, ws, 30.0 * row, msgs);
        if (row == 0) {
            // The first run's step count sizes every row, the unused row 6 included: n = 10 gives
            // 23 entries, index 0 and points 1..22.
            s.n = c.steps();
            for (int r = 0; r <= 6; ++r) {
                s.PMM_P[r].assign(2 * s.n + 3, 0.0);
                s.PMM_MX[r].assign(2 * s.n + 3, 0.0);
                s.PMM_MY[r].assign(2 * s.n + 3, 0.0);
            }
        }
        s.unconverged[row] = c.unconverged;
        for (int i = 1; i <= s.point_count(); ++i) {
            s.PMM_P[row][i] = c.PM_P[i];
            s.PMM_MX[row][i] = c.PM_MX[i];
            s.PMM_MY[row][i] = c.PM_MY[i];
        }
        report(progress, static_cast<int>(std::lround((row + 1) * 100.0 / 6.0)));
    }
    report(progress, 0);
    return s;
}

}  // namespace nuv
