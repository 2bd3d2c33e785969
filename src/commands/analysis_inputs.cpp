/*
 * Stands between the typed texts and the solvers: texts are converted here, limits are checked
 * here, and the curve functions then work on the caller's model and working set. For M-Phi,
 * reading and checking are separate calls, because the force limits need the model and the
 * conversion does not. The check minima are converted and checked in one call.
 */
#include "commands/analysis_inputs.h"

#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "common/format.h"
#include "common/parse.h"
#include "model/materials.h"
#include "model/section_values.h"

namespace nuv {

PmCurve run_pm_analysis_command(Model& m, AnalysisWorkingSet& ws, PmDirection direction,
                                const std::string& moment_angle_text, Messages& msgs, Progress* progress) {
    GEN_FIB_MAT(m);
    set_sec_kind(m);
    // For the other directions the angle text is not parsed, so a bad text left in it cannot stop
    // the run.
    const double typed = direction == PmDirection::kWithAngle ? parse_double(moment_angle_text) : 0.0;
    return RUN_PM_CURVE_ANALYSIS(m, ws, pm_run_angle(direction, typed), msgs, progress);
}

MmCurve run_mm_analysis_command(Model& m, AnalysisWorkingSet& ws, const std::string& axial_force_text,
                                Messages& msgs, Progress* progress) {
    // This runs before the conversion, so a bad force text still leaves SEC_KIND updated.
    set_sec_kind(m);
    const double axial_force = parse_double(axial_force_text);
    return RUN_MM_CURVE_ANALYSIS(m, ws, axial_force, msgs, progress);
}

MPhiSettings read_m_phi_settings(MPhiAxis axis, bool negative, const std::string& axial_force_text,
                                 const std::string& max_strain_text, const std::string& steps_text) {
    MPhiSettings s;
    s.axis = axis;
    s.negative = negative;
    s.steps = parse_int(steps_text);
    s.axial_force = parse_double(axial_force_text);
    s.max_strain = parse_double(max_strain_text);
    return s;
}

void check_m_phi_axial_force(const Model& m, double axial_force) {
    if (m.NFIB <= 0) return;
    // A local working set keeps the limits out of any analysis results.
    AnalysisWorkingSet limits;
    CALC_NMAX(m, limits);
    // Compression is positive and both limits are allowed: with P_MIN -1500 and P_MAX 12000, 12000
    // passes and -2000 is refused. A NaN fails both comparisons and is refused too.
    if (axial_force <= limits.P_MAX && axial_force >= limits.P_MIN) return;
    throw AnalysisRefused("Axial Force (kN) " + value_text(axial_force) +
                          " is outside what the section can carry: from " + format_fixed(limits.P_MIN, 1) +
                          " kN (tension) to " + format_fixed(limits.P_MAX, 1) + " kN (squash load).");
}

void check_check_minima(const CheckMinima& minima) {
    const struct {
        const char* box;
        double value;
    } boxes[] = {{"P_min[kN]", minima.K_P}, {"Min Mxx[kNm]", minima.K_MX}, {"Min Myy[kNm]", minima.K_MY}};
    // The range test is negated as a whole so that a NaN is refused as well; the first box out of
    // range is the one named.
    for (const auto& b : boxes)
        if (!(b.value >= 0.0 && b.value <= kLargestCheckMinimum))
            throw AnalysisRefused(std::string(b.box) + " " + value_text(b.value) + " must lie between 0 and " +
                                  value_text(kLargestCheckMinimum) + ": a larger minimum is beyond any section's capacity.");
}

CheckMinima read_check_minima(const std::string& p_min, const std::string& mx_min, const std::string& my_min) {
    CheckMinima minima;
    minima.K_P = parse_double(p_min);
    minima.K_MX = parse_double(mx_min);
    minima.K_MY = parse_double(my_min);
    check_check_minima(minima);
    return minima;
}

}  // namespace nuv
