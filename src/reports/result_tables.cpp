/*
 * Turns curve points and load combinations into fixed-width text lines for printing. The two curve
 * tables share one row format whose width matches their rules and headings, so a change to a
 * column width must be carried through to those strings as well. Nothing is analysed here: the
 * curves and the check outcome arrive ready.
 */
#include "reports/result_tables.h"

#include <algorithm>
#include <string>

#include "common/format.h"

namespace nuv {

namespace {

// A row is 5 + 12 + 12 = 29 characters, the length of the Mx-My rule; two rows and a gap of 4 make
// the 62 of the P-M rule.
std::string point_row(long long number, double a, double b) {
    return RIGHT_JUSTIFY(format_int(number), 5) + RIGHT_JUSTIFY(format_fixed(a, 3), 12) +
           RIGHT_JUSTIFY(format_fixed(b, 3), 12);
}

}  // namespace

TextLines GEN_PM_analysis_result(const PmCurve& curve, double angle) {
    const std::string rule(62, '-');
    TextLines t{"P-M Curve:", "P-M Angle = " + format_fixed(angle, 1), rule,
                "  Num     Axial_P    Moment_M      Num     Axial_P    Moment_M", rule};
    const int N = curve.steps();
    for (int k = 1; k <= N + 1; ++k) {
        // Points count from 1, and both halves hold N + 1 of them. With N = 20 the first row pairs
        // points 1 and 22, the last 21 and 42, so the curve's arrays must reach index 2N + 2.
        const int j = N + 1 + k;
        t.push_back(point_row(k, curve.PM_P[k], curve.PM_M[k]) + "    " + point_row(j, curve.PM_P[j], curve.PM_M[j]));
    }
    t.push_back(rule);
    return t;
}

TextLines GEN_MM_analysis_result(const MmCurve& curve, double axial_force) {
    const std::string rule(29, '-');
    TextLines t{"Mx-My Curve:", "Axial Force = " + format_fixed(axial_force, 1), rule, "  Num   Moment_Mx   Moment_My",
                rule};
    // The shorter array sets the row count; an empty curve leaves just the heading and rules.
    const size_t count = std::min(curve.MM_MX.size(), curve.MM_MY.size());
    for (size_t i = 0; i < count; ++i) t.push_back(point_row(static_cast<long long>(i), curve.MM_MX[i], curve.MM_MY[i]));
    t.push_back(rule);
    return t;
}

TextLines force_report_lines(const SectionData& m, const std::optional<MemberCheckOutcome>& check) {
    TextLines t;
    // Element 0 of FORCE is not a combination. The size is cast before 1 is taken off, so an empty
    // vector gives -1 and no rows instead of wrapping round.
    const int count = std::min(m.NFORCE, static_cast<int>(m.FORCE.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const TFORCE& f = m.FORCE[i];
        t.push_back(LEFT_JUSTIFY("COMB_" + format_int(i), 12) + LEFT_JUSTIFY(format_fixed(f.P, 3), 12) +
                    LEFT_JUSTIFY(format_fixed(f.MX, 3), 12) + LEFT_JUSTIFY(format_fixed(f.MY, 3), 12) +
                    LEFT_JUSTIFY(format_fixed(load_fraction_of(check, i), 3), 12));
    }
    return t;
}

}  // namespace nuv
