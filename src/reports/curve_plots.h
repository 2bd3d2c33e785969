#pragma once
// The three curve plots of the analysis windows, each redrawn whole onto a
// picture: the P-M curve and the Myy-Mzz curve with the load combinations
// as circles, and the moment-curvature curve. A curve whose ranges cannot
// be scaled leaves the frame and titles with kNoCurveMessage.

#include <vector>

#include "model/model.h"
#include "platform/canvas.h"

namespace nuv {

// The check boxes "All Load Comb" and "Critical Load Comb".
struct LoadCombMarks {
    bool all = false;
    bool critical = false;
};

// P-M curve through (PM_M[i], PM_P[i]), i = 1 to the last entry, for the
// bending angle SANG (degrees) the run used. The combinations are placed at
// their moment in that direction and their axial force with compression up.
void GEN_PM_CURVE_IMAGE(Canvas& canvas, const Model& m, const std::vector<double>& PM_P,
                        const std::vector<double>& PM_M, double SANG, LoadCombMarks marks);

// Myy-Mzz curve through (MM_MX[i], MM_MY[i]) from i = 0, at the axial force
// of the run (kN); the combinations at their stored (MX, MY).
void GEN_MM_CURVE_IMAGE(Canvas& canvas, const Model& m, const std::vector<double>& MM_MX,
                        const std::vector<double>& MM_MY, double axial_force, LoadCombMarks marks);

// Moment-curvature curve through (MPHI_PHI[j], MPHI_M[j]), j = 0 to NSTEP.
void GEN_M_fai_CURVE_IMAGE(Canvas& canvas, const std::vector<double>& MPHI_M, const std::vector<double>& MPHI_PHI,
                           int NSTEP, double SANG);

// Where a combination appears on the P-M plot of angle SANG: its moment in
// the bending direction (sin SANG, cos SANG), 0 when it has none, and its
// axial force with compression positive.
struct PmLoadPoint {
    double M = 0.0;
    double P = 0.0;
};
PmLoadPoint pm_load_point(const TFORCE& force, double SANG);

}  // namespace nuv
