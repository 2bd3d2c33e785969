#pragma once
// The three curve plots of the analysis windows, each redrawn whole onto a
// picture: the P-M curve and the Myy-Mzz curve with the load combinations
// as circles, and the moment-curvature curve. A curve whose ranges cannot
// be scaled leaves the frame and titles with kNoCurveMessage.

#include <string>
#include <vector>

#include "analysis/interaction_curves.h"
#include "analysis/moment_curvature.h"
#include "loads/member_check.h"
#include "model/model.h"
#include "platform/canvas.h"

namespace nuv {

// The picture of an analysis window that shows the plots.
inline constexpr int kPlotPictureWidth = 534;
inline constexpr int kPlotPictureHeight = 439;

// The check boxes "All Load Comb" and "Critical Load Comb".
struct LoadCombMarks {
    bool all = false;
    bool critical = false;
};

// The load combinations a curve plot marks, as values: what the check
// boxes show, the combinations (used from 1) and the critical one of the
// last check (0: none).
struct LoadMarks {
    LoadCombMarks shown;
    std::vector<TFORCE> FORCE{1};
    int CRIT_COMB = 0;
};
LoadMarks load_marks(const SectionData& m, const std::optional<MemberCheckOutcome>& check, LoadCombMarks shown);

// P-M curve through (PM_M[i], PM_P[i]), i = 1 to the last entry, for the
// bending angle the run used. The combinations are placed at their moment
// in that direction and their axial force with compression up; DESIGN_CODE
// names the code in the title.
void GEN_PM_CURVE_IMAGE(Canvas& canvas, const PmCurve& curve, const LoadMarks& loads, int DESIGN_CODE);

// Myy-Mzz curve through (MM_MX[i], MM_MY[i]) from i = 0, titled with the
// axial force of the run; the combinations at their stored (MX, MY).
void GEN_MM_CURVE_IMAGE(Canvas& canvas, const MmCurve& curve, const LoadMarks& loads, int DESIGN_CODE);

// Moment-curvature curve through (MPHI_PHI[j], MPHI_M[j]) over its steps,
// titled with its direction angle.
void GEN_M_fai_CURVE_IMAGE(Canvas& canvas, const MPhiCurve& curve);

// Text turned anticlockwise by `angle` degrees at `size` points, starting
// at (X, Y), on a transparent background; the canvas font is restored
// afterwards.
void DRAW_ROTATED_TEXT(Canvas& canvas, const std::string& text, int X, int Y, double angle, int size);

// A printed plot is its screen plot moved into a box of the page with its
// margins, vertical-title gap and circles this many times larger.
inline constexpr int kPrintScale = 7;

// The P-M plot of angle SANG in the box (SX, SY, WX, WY) of a printed page,
// every screen distance scaled.
void PRINT_PM_CURVE_IMAGE_PDF(Canvas& canvas, const PmCurve& curve, const LoadMarks& loads, int DESIGN_CODE, int SX,
                              int SY, int WX, int WY, double SANG);

// The Myy-Mzz plot in a box of a printed page: margins, vertical-title gap
// and circles scaled, the title, label gaps and ticks as on screen.
void PRINT_MM_CURVE_IMAGE_PDF(Canvas& canvas, const MmCurve& curve, const LoadMarks& loads, int DESIGN_CODE, int SX,
                              int SY, int WX, int WY);

// Where a combination appears on the P-M plot of angle SANG: its moment in
// the bending direction (sin SANG, cos SANG), 0 when it has none, and its
// axial force with compression positive.
struct PmLoadPoint {
    double M = 0.0;
    double P = 0.0;
};
PmLoadPoint pm_load_point(const TFORCE& force, double SANG);

}  // namespace nuv
