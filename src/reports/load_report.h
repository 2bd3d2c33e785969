#pragma once
// The printed load-combination report: the report lines on ruled landscape
// pages of three blocks of 60 rows, each page with the logotype and the
// title block.

#include "common/text_file.h"
#include "platform/print_job.h"

namespace nuv {

// Prints FORCE_LINES (built by force_report_lines) and finishes the job.
// Without lines the job ends with its first page left blank.
void PRINT_OUT_REPORT(PrintJob& job, const TextLines& FORCE_LINES);

}  // namespace nuv
