#pragma once
// The curve texts shown in the analysis windows and saved as CSV or text:
// right-aligned columns of fixed width.

#include "analysis/interaction_curves.h"
#include "common/text_file.h"

namespace nuv {

struct MPhiCurve;
struct PmmSurface;

// "Axial_Force,", "Moment_M," and one line per P-M point: PM_P and PM_M as
// "%0.3F," in fields of 12.
TextLines GEN_PM_CURVE_TEXT(const PmCurve& curve);

// "Moment_Myy", "Moment_Mzz" and one line per point: MM_MX and MM_MY as
// "%0.3F" in fields of 12, no commas.
TextLines GEN_MM_CURVE_TEXT(const MmCurve& curve);

// "Moment_M,", "Curvature," and one line per step: MPHI_M as "%0.3F," in
// a field of 12 and MPHI_PHI as "%0.5E," in a field of 14.
TextLines GEN_M_fai_CURVE_TEXT(const MPhiCurve& curve);

// "PMM_CURVE_DATA", "P,", "MX,", "MY," and one line per point of the six
// curves in turn, each value "%0.3F," in a field of 12.
TextLines GEN_PM_CURVE_TEXT(const PmmSurface& surface);

}  // namespace nuv
