#pragma once
// Printing a report from a window: the report goes to the printer chosen in
// the "Printer Setting" dialog or, by default, to a PDF file the user names
// (a cancelled dialog prints nothing).

#include <functional>
#include <string>

#include "platform/print_job.h"
#include "platform/user_dialogs.h"
#include "ui/pdf_print_job.h"

namespace nuv {

// The page device's setting, shared by the "Printer Setting" dialog and the
// windows that print.
struct PrinterSetting {
    int resolution = kPrinterResolution;  // dots per inch asked of the device
    std::string printer_name;             // empty: PDF files
};

// The resolution the device gives (a printer may not offer the one asked).
int device_resolution(const PrinterSetting& printer);

inline constexpr const char* kPdfFilter = "PDF File|*.pdf";

// Draws the report on the chosen printer, or asks where to save the PDF and
// draws it there (the file is written whole when `draw` finished the job).
// The document is named `title` (the PDF's title, the printer's job name).
// False when cancelled; a printer that cannot be opened throws UserError.
bool print_report(UserDialogs& dialogs, const PrinterSetting& printer, const std::string& title,
                  const std::function<void(PrintJob&)>& draw);

}  // namespace nuv
