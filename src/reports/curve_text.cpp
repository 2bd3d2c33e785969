/*
 * Writes curves as right-aligned text columns, headings first and then one line per point. A value
 * is formatted, given its comma where the format has one, and only then padded, so the comma
 * counts towards the column width.
 */
#include "reports/curve_text.h"

#include "analysis/moment_curvature.h"
#include "analysis/pmm_surface.h"
#include "common/format.h"

namespace nuv {

namespace {

std::string field(const std::string& text, int width) { return RIGHT_JUSTIFY(text, width); }
std::string fixed3(double v) { return format_fixed(v, 3); }

}  // namespace

TextLines GEN_PM_CURVE_TEXT(const PmCurve& curve) {
    TextLines lines{field("Axial_Force,", 12) + field("Moment_M,", 12)};
    // Entry 0 is not written and the last index is point_count() itself, so the arrays must hold
    // point_count() + 1 entries.
    for (int i = 1; i <= curve.point_count(); ++i)
        lines.push_back(field(fixed3(curve.PM_P[i]) + ",", 12) + field(fixed3(curve.PM_M[i]) + ",", 12));
    return lines;
}

TextLines GEN_MM_CURVE_TEXT(const MmCurve& curve) {
    TextLines lines{field("Moment_Myy", 12) + field("Moment_Mzz", 12)};
    for (size_t i = 0; i < curve.MM_MX.size(); ++i)
        lines.push_back(field(fixed3(curve.MM_MX[i]), 12) + field(fixed3(curve.MM_MY[i]), 12));
    return lines;
}

TextLines GEN_M_fai_CURVE_TEXT(const MPhiCurve& curve) {
    TextLines lines{field("Moment_M,", 12) + field("Curvature,", 12)};
    // The curvature needs the wider field: a negative value such as "-1.23457E-02," already takes
    // 13 characters.
    for (size_t i = 0; i < curve.MPHI_M.size(); ++i)
        lines.push_back(field(fixed3(curve.MPHI_M[i]) + ",", 12) + field(format_sci(curve.MPHI_PHI[i], 5) + ",", 14));
    return lines;
}

TextLines GEN_PM_CURVE_TEXT(const PmmSurface& surface) {
    TextLines lines{"PMM_CURVE_DATA", field("P,", 12) + field("MX,", 12) + field("MY,", 12)};
    // The six curves follow each other with no line between them, so a reader has to split them by
    // the point count.
    for (int m = 0; m <= 5; ++m)
        for (int i = 1; i <= surface.point_count(); ++i)
            lines.push_back(field(fixed3(surface.PMM_P[m][i]) + ",", 12) + field(fixed3(surface.PMM_MX[m][i]) + ",", 12) +
                            field(fixed3(surface.PMM_MY[m][i]) + ",", 12));
    return lines;
}

}  // namespace nuv
