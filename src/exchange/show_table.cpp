#include "exchange/show_table.h"

#include "analysis/load_fraction.h"
#include "common/parse.h"
#include "exchange/data_tables.h"
#include "exchange/failure_curve_tables.h"

namespace nuv {

namespace {

// The run to failure takes the M-Phi window's inputs, so these tables show
// the last one rather than running it.
DataTable failure_table(int index, const AnalysisResults& results, Messages& msgs) {
    const std::string caption = kTableNodes[index].caption;
    const bool points = index == kFailureCurveTable;
    if (!results.m_phi_failure) {
        msgs.message(kNoFailureRunMessage);
        return points ? failure_points_table_without_run(caption) : failure_values_table_without_run(caption);
    }
    return points ? failure_points_table(*results.m_phi_failure, caption)
                  : failure_values_table(*results.m_phi_failure, caption);
}

}  // namespace

DataTable SHOW_TABLE(int index, Model& m, AnalysisWorkingSet& ws, AnalysisResults& results, const TableInputs& typed,
                     Messages& msgs) {
    const double angle = parse_double(typed.moment_angle);
    const double axial_force = parse_double(typed.axial_force);
    if (index == kFailureCurveTable || index == kFailureValuesTable) return failure_table(index, results, msgs);
    if (index < kPmxCurveTable || index > kMxMyCurveTable) return model_table(m, results.check, index);

    // A section changed since the last analysis command must not be solved
    // with the old section kind.
    set_sec_kind(m);
    if (index == kMxMyCurveTable) {
        results.mm = RUN_MM_CURVE_ANALYSIS(m, ws, axial_force, msgs);
        return mm_curve_table(*results.mm);
    }
    const double run_angle = index == kPmxCurveTable ? 0.0 : index == kPmyCurveTable ? 90.0 : angle;
    results.pm = RUN_PM_CURVE_ANALYSIS(m, ws, run_angle, msgs);
    return pm_curve_table(*results.pm, kTableNodes[index].caption);
}

}  // namespace nuv
