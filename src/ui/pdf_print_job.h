#pragma once
// The page device: a print job that writes a PDF file, landscape A4 at a
// given resolution (1200 dpi unless the printer setting says otherwise).
// The pages are kept in memory and the file is written whole when the job
// finishes, so an abandoned job leaves no file behind.

#include <memory>
#include <string>

#include "platform/print_job.h"

namespace nuv {

inline constexpr int kPrinterResolution = 1200;

// Opens a job for `path`. Outside the desktop program (the command line) a
// display-free Qt application is made first, so fonts can be resolved.
std::unique_ptr<PrintJob> open_pdf_print_job(const std::string& path, int dots_per_inch = kPrinterResolution);

}  // namespace nuv
