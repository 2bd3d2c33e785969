/*
 * Edits the program's shared printer setting in place, so each button takes effect at once and
 * closing has nothing to store. The setting is held by reference and must outlive the window.
 */
#include "ui/printer_setting_window.h"

#include "common/format.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

PrinterSettingWindow::PrinterSettingWindow(const WindowContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window), dialogs_(context.dialogs), printer_(context.printer) {
    setObjectName(names::kPrinterSettingWindow);
    setWindowTitle("Printer Setting");

    auto* set_printer = push_button("SetPrinter", "Set Printer");
    auto* set_resolution = push_button("SetResolution", "Set Resolution = 1200");
    auto* check_dpi = push_button("CheckPrinterDpi", "Check Printer DPI");
    auto* close = push_button("Close", "CLOSE");
    dpi_ = number_box("Dpi", "");
    dpi_->setReadOnly(true);
    dpi_->setStyleSheet("background-color: yellow;");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Set PDF Printer"), 0, 0);
    grid->addWidget(set_printer, 0, 1);
    grid->addWidget(new QLabel("Set 1200 dpi"), 1, 0);
    grid->addWidget(set_resolution, 1, 1);
    grid->addWidget(new QLabel("DPI"), 2, 0);
    grid->addWidget(dpi_, 2, 1);
    grid->addWidget(check_dpi, 3, 1);
    lay_out_window(this, {grid}, {close});

    connect(set_printer, &QPushButton::clicked, this, [this] {
        // Cancelling keeps the printer. An empty name is a real answer, meaning PDF files, and is
        // stored like any other.
        if (const auto chosen = dialogs_.printer_setup(printer_.printer_name)) printer_.printer_name = *chosen;
    });
    connect(set_resolution, &QPushButton::clicked, this, [this] { printer_.resolution = kPrinterResolution; });
    // The figure is asked for only on this click, so after another printer or resolution is chosen
    // the box shows the earlier one until it is pressed again.
    connect(check_dpi, &QPushButton::clicked, this,
            [this] { dpi_->setText(qt(format_int(device_resolution(printer_)))); });
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace nuv
