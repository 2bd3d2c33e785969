#include "ui/report_printing.h"

namespace nuv {

bool print_report(UserDialogs& dialogs, const PrinterSetting& printer, const std::function<void(PrintJob&)>& draw) {
    const std::optional<std::string> path = dialogs.save_file_name(kPdfFilter);
    if (!path) return false;
    const std::unique_ptr<PrintJob> job = open_pdf_print_job(*path, printer.resolution);
    draw(*job);
    return true;
}

}  // namespace nuv
