/*
 * Prints to a PDF held in memory and writes the file in one step at finish(). Drawing goes from
 * the canvas through the painter and the writer into the buffer, so a job dropped before finish()
 * leaves no file.
 */
#include "ui/pdf_print_job.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "common/program_name.h"

#include "common/text_file.h"
#include "ui/offscreen_application.h"
#include "ui/painter_canvas.h"

namespace nuv {

namespace {

class PdfPrintJob : public PrintJob {
public:
    PdfPrintJob(const std::string& path, int dpi) : path_(path), writer_(&buffer_) {
        buffer_.open(QIODevice::WriteOnly);
        // Set before the size is read, since the writer's width and height in pixels depend on it.
        writer_.setResolution(dpi);
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        writer_.setCreator(QString::fromStdString(program_creator()));
        canvas_ = std::make_unique<PainterCanvas>(painter_, writer_.width(), writer_.height(), dpi, FontSizing::kExact);
    }

    // The document information is written when painting begins, so it
    // begins with the first drawing, after the title was given.
    Canvas& canvas() override {
        begin();
        return *canvas_;
    }
    void new_page() override {
        begin();
        writer_.newPage();
    }
    void set_title(const std::string& title) override { writer_.setTitle(QString::fromStdString(title)); }
    void finish() override {
        // Makes a job without any drawing still produce a blank page.
        begin();
        // Ending the painter completes the document, so it must come before the buffer is read.
        if (!painter_.end()) throw FileError("Cannot write file \"" + path_ + "\": the page device failed.");
        buffer_.close();
        write_file_atomically(path_, buffer_.data().toStdString());
    }

private:
    void begin() {
        if (!painter_.isActive()) painter_.begin(&writer_);
    }

    // Members are destroyed in reverse order: the painter goes before its writer, and the writer
    // before its buffer.
    std::string path_;
    QBuffer buffer_;
    QPdfWriter writer_;
    QPainter painter_;
    std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace

std::unique_ptr<PrintJob> open_pdf_print_job(const std::string& path, int dots_per_inch) {
    ensure_gui_application();
    return std::make_unique<PdfPrintJob>(path, dots_per_inch);
}

}  // namespace nuv
