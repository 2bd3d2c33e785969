#pragma once
// The text of a moment-curvature run to failure: the report of the laws
// and of the values read off the curve, then the table of its points with
// their strain state.

#include "analysis/failure_curve.h"
#include "common/text_file.h"

namespace nuv {

// The report lines, "Name: value" with units.
TextLines failure_curve_report(const FailureCurve& curve);

// The table: a header, then per point the step, curvature (1/m), moment
// (kN·m), e0, the extreme concrete and core strains, the extreme steel
// strains and the neutral axis depth (mm), comma separated; a value the
// point has not is "-".
TextLines failure_curve_table(const FailureCurve& curve);

// The report, an empty line, the table.
TextLines failure_curve_text(const FailureCurve& curve);

}  // namespace nuv
