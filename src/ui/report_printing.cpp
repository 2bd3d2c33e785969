/*
 * Sends a report to the system printer named in the setting, or to a PDF file the user names when
 * the setting has no printer. The same drawing callback serves both through the PrintJob
 * interface. That callback has to call finish() itself, since print_report() does not; a printer
 * job left unfinished is aborted.
 */
#include "ui/report_printing.h"

#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <memory>

#include "common/program_name.h"
#include "common/user_error.h"
#include "ui/painter_canvas.h"

namespace nuv {

namespace {

// A job on a system printer, landscape A4 at the resolution asked; the
// coordinates start at the printable page's corner.
class PrinterPrintJob : public PrintJob {
public:
    PrinterPrintJob(const PrinterSetting& setting, const std::string& title) : printer_(QPrinter::HighResolution) {
        printer_.setPrinterName(QString::fromStdString(setting.printer_name));
        printer_.setDocName(QString::fromStdString(title));
        printer_.setCreator(QString::fromStdString(program_creator()));
        printer_.setResolution(setting.resolution);
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setPageOrientation(QPageLayout::Landscape);
        // A format other than native means that no system printer stands behind the object, so the
        // job is refused before anything is drawn.
        if (printer_.outputFormat() != QPrinter::NativeFormat || !painter_.begin(&printer_))
            throw UserError("The printer \"" + setting.printer_name + "\" cannot be used.");
        // Made last, because the width and height depend on the resolution, page size and
        // orientation set above.
        canvas_ = std::make_unique<PainterCanvas>(painter_, printer_.width(), printer_.height(), printer_.resolution(),
                                                  FontSizing::kExact);
    }
    ~PrinterPrintJob() override {
        // The painter is still active only if finish() was not reached, for instance when drawing
        // threw; the job is then dropped.
        if (painter_.isActive()) printer_.abort();
    }

    Canvas& canvas() override { return *canvas_; }
    void new_page() override { printer_.newPage(); }
    void finish() override {
        if (!painter_.end()) throw UserError("The printer \"" + printer_.printerName().toStdString() + "\" failed.");
    }

private:
    QPrinter printer_;
    QPainter painter_;
    std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace

int device_resolution(const PrinterSetting& setting) {
    if (setting.printer_name.empty()) return setting.resolution;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromStdString(setting.printer_name));
    printer.setResolution(setting.resolution);
    // The resolution set is a request, and the printer may settle on another, so the value is read
    // back.
    return printer.resolution();
}

// Returns false only when the user cancels the file dialog; failures arrive as exceptions.
bool print_report(UserDialogs& dialogs, const PrinterSetting& printer, const std::string& title,
                  const std::function<void(PrintJob&)>& draw) {
    if (!printer.printer_name.empty()) {
        PrinterPrintJob job(printer, title);
        draw(job);
        return true;
    }
    const std::optional<std::string> path = dialogs.save_file_name(kPdfFilter);
    if (!path) return false;
    const std::unique_ptr<PrintJob> job = open_pdf_print_job(*path, printer.resolution);
    job->set_title(title);
    draw(*job);
    return true;
}

}  // namespace nuv
