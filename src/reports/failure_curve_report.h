#pragma once
// The printed report of a moment-curvature run to failure: the law set and
// the values read off the curve, then the table of its points with their
// strain state, going on over further pages with the title and the column
// heads repeated.

#include <vector>

#include "analysis/failure_curve.h"
#include "common/text_file.h"
#include "platform/print_job.h"

namespace nuv {

// The lines of each page, `rows` lines at most on a page.
std::vector<TextLines> failure_report_pages(const FailureCurve& curve, size_t rows);

void print_failure_curve_report(PrintJob& job, const FailureCurve& curve);

}  // namespace nuv
