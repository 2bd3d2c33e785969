/*
 * Pairs the curvatures and moments of a run by step, finds their largest values and draws the
 * curve in the shared moment-curvature frame.
 */
#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "reports/curve_plots.h"
#include "reports/m_phi_frame.h"
#include "reports/plot_frame.h"

namespace nuv {

void GEN_M_fai_CURVE_IMAGE(Canvas& canvas, const MPhiCurve& curve) {
    using namespace plot;
    const std::vector<double>& MPHI_M = curve.MPHI_M;
    const std::vector<double>& MPHI_PHI = curve.MPHI_PHI;
    const double SANG = curve.direction_angle;
    // The shorter list decides, so a step without both values is left out.
    const int last = std::min(static_cast<int>(MPHI_M.size()) - 1, static_cast<int>(MPHI_PHI.size()) - 1);
    std::vector<CurvePoint> points;
    for (int j = 0; j <= last; ++j) points.push_back({MPHI_PHI[j], MPHI_M[j]});

    // The ranges leave out the origin, step 0.
    double Mmax = NAN, PHImax = NAN;
    // Step 1 seeds the maxima; with the origin alone they stay NaN and the frame reports no curve.
    for (int j = 1; j <= last; ++j) {
        Mmax = j == 1 ? MPHI_M[j] : std::max(Mmax, MPHI_M[j]);
        PHImax = j == 1 ? MPHI_PHI[j] : std::max(PHImax, MPHI_PHI[j]);
    }
    // Adding 0.0 turns a negative zero into plain zero, so the label has no minus sign.
    const std::optional<PlotArea> area =
        draw_m_phi_frame(canvas, "M-Phi Curve", "Moment angle = " + format_fixed(SANG + 0.0, 0), PHImax, Mmax, points);
    if (!area) return;
    draw_curve(canvas, *area, points, 2);
}

}  // namespace nuv
