#include "commands/analysis_inputs.h"

#include "analysis/load_fraction.h"
#include "common/parse.h"
#include "model/materials.h"

namespace nuv {

PmCurve run_pm_analysis_command(Model& m, AnalysisWorkingSet& ws, PmDirection direction,
                                const std::string& moment_angle_text, Messages& msgs) {
    GEN_FIB_MAT(m);
    set_sec_kind(m);
    const double typed = direction == PmDirection::kWithAngle ? parse_double(moment_angle_text) : 0.0;
    return RUN_PM_CURVE_ANALYSIS(m, ws, pm_run_angle(direction, typed), msgs);
}

MmCurve run_mm_analysis_command(Model& m, AnalysisWorkingSet& ws, const std::string& axial_force_text,
                                Messages& msgs) {
    set_sec_kind(m);
    const double axial_force = parse_double(axial_force_text);
    return RUN_MM_CURVE_ANALYSIS(m, ws, axial_force, msgs);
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

CheckMinima read_check_minima(const std::string& p_min, const std::string& mx_min, const std::string& my_min) {
    CheckMinima minima;
    minima.K_P = parse_double(p_min);
    minima.K_MX = parse_double(mx_min);
    minima.K_MY = parse_double(my_min);
    return minima;
}

}  // namespace nuv
