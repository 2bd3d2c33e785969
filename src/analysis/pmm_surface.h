#pragma once
// The PMM interaction surface as data: six P-M curves 30° apart.

#include <array>
#include <vector>

#include "analysis/curve_values.h"
#include "common/progress.h"
#include "analysis/working_set.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// Rows 0..5 hold PM_P, PM_MX, PM_MY of the P-M run at 30·m degrees, entries
// 1..2n + 2; row 6 and entry 0 stay 0.
struct PmmSurface {
    int n = 0;  // PM_STEPS of the run
    std::array<std::vector<double>, 7> PMM_P, PMM_MX, PMM_MY;
    std::array<std::vector<int>, 6> unconverged;  // per row, as PmCurve::unconverged

    int point_count() const { return n > 0 ? 2 * n + 2 : 0; }
    bool finite() const {
        for (int r = 0; r < 7; ++r)
            if (!all_finite({&PMM_P[r], &PMM_MX[r], &PMM_MY[r]})) return false;
        return true;
    }
};

// "Run": SEC_KIND from the outline, then the six P-M runs (the fibre
// materials are not refreshed). Refusals as RUN_PM_CURVE_ANALYSIS.
// Progress, when given, goes to the nearest integer of m / 6 × 100 after
// run m, and back to 0 at the end; a cancel stops between runs.
PmmSurface run_pmm_surface(Model& m, AnalysisWorkingSet& ws, Messages& msgs, Progress* progress = nullptr);

}  // namespace nuv
