#pragma once
// The result tables of the printed text report and the rows of the printed
// load-combination report: fixed-width text lines.

#include "analysis/interaction_curves.h"
#include "common/text_file.h"
#include "loads/member_check.h"
#include "model/model.h"

namespace nuv {

// The P-M points in two halves side by side, the first PM_STEPS + 1 points
// on the left and the others on the right; `angle` is only printed.
TextLines GEN_PM_analysis_result(const PmCurve& curve, double angle);

// The Myy-Mzz points from 0; `axial_force` (kN) is only printed.
TextLines GEN_MM_analysis_result(const MmCurve& curve, double axial_force);

// One row per load combination: "COMB_<i>", P, MX, MY and the load
// fraction by `check` (0 without one) in left-aligned columns of 12.
TextLines force_report_lines(const SectionData& m, const std::optional<MemberCheckOutcome>& check);

}  // namespace nuv
