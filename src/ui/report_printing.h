#pragma once
// Printing a report from a window: the report is drawn on a PDF page device
// whose file the user names; a cancelled dialog prints nothing.

#include <functional>

#include "platform/print_job.h"
#include "platform/user_dialogs.h"
#include "ui/pdf_print_job.h"

namespace nuv {

// The page device's setting, shared by the "Printer Setting" dialog and the
// windows that print.
struct PrinterSetting {
    int resolution = kPrinterResolution;  // dots per inch
};

inline constexpr const char* kPdfFilter = "PDF File|*.pdf";

// Asks where to save the PDF and draws the report into it; the file is
// written whole when `draw` finished the job. False when cancelled.
bool print_report(UserDialogs& dialogs, const PrinterSetting& printer, const std::function<void(PrintJob&)>& draw);

}  // namespace nuv
