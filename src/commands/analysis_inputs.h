#pragma once
// The analysis commands over the typed inputs of their windows, for the
// windows and the command line alike. A typed value that is not a number throws
// ConversionError before any solve; refusals throw AnalysisRefused.

#include <string>

#include "analysis/interaction_curves.h"
#include "analysis/moment_curvature.h"
#include "loads/member_check.h"

namespace nuv {

// "Run P-M Analysis": refreshes the fibre materials, sets SEC_KIND, then
// reads the angle ("Moment Angle", only for "M with Angle") and runs. A bad
// angle stops the command after the materials were refreshed.
PmCurve run_pm_analysis_command(Model& m, AnalysisWorkingSet& ws, PmDirection direction,
                                const std::string& moment_angle_text, Messages& msgs, Progress* progress = nullptr);

// "Run Myy-Mzz Analysis": sets SEC_KIND, reads "Axial Force (kN)" and runs;
// the fibre materials stay those of the last mesh or P-M run.
MmCurve run_mm_analysis_command(Model& m, AnalysisWorkingSet& ws, const std::string& axial_force_text, Messages& msgs,
                                Progress* progress = nullptr);

// The M-Phi window's inputs as typed, read in the run's order: "Num of
// Steps" (an integer), "Axial Force (kN)", "Max Comp strain".
MPhiSettings read_m_phi_settings(MPhiAxis axis, bool negative, const std::string& axial_force_text,
                                 const std::string& max_strain_text, const std::string& steps_text);

// Refuses (AnalysisRefused) an axial force the section cannot carry at all:
// above its squash load or below its tensile capacity (CALC_NMAX over the
// fibres as last meshed), naming both limits. A section without fibres is
// left to the run to refuse.
void check_m_phi_axial_force(const Model& m, double axial_force);

// Minimum magnitudes above this (kN, kN·m) lie beyond any section's capacity:
// every combination would be scaled past what a section can carry.
constexpr double kLargestCheckMinimum = 1.0e9;

// Refuses (AnalysisRefused) a minimum that is negative or above
// kLargestCheckMinimum, naming its box.
void check_check_minima(const CheckMinima& minima);

// The three minimum boxes of the member check as typed (" P_min[kN]", "Min
// Mxx[kNm]", "Min Myy[kNm]"), converted in that order; ConversionError on
// the first that is not a number; then check_check_minima.
CheckMinima read_check_minima(const std::string& p_min, const std::string& mx_min, const std::string& my_min);

}  // namespace nuv
