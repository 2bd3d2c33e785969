#pragma once
// The results of the last runs, as plain values. One holder is owned by the
// desktop program's main window and one by each command-line run; the
// windows and commands that run an analysis fill it, and the plots,
// reports, tables and exports read it.

#include <optional>

#include "analysis/failure_curve.h"
#include "analysis/interaction_curves.h"
#include "analysis/moment_curvature.h"
#include "analysis/pmm_surface.h"
#include "loads/member_check.h"

namespace nuv {

struct AnalysisResults {
    std::optional<PmCurve> pm;         // the last P-M run
    std::optional<MmCurve> mm;         // the last Myy-Mzz run
    std::optional<MPhiCurve> m_phi;    // the last moment-curvature run
    std::optional<FailureCurve> m_phi_failure;  // the last run to failure under the confined laws
    std::optional<PmmSurface> pmm;     // the last PMM surface data
    std::optional<MemberCheckOutcome> check;  // the last member check
};

}  // namespace nuv
