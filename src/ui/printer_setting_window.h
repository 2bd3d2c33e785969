#pragma once
// The "Printer Setting" dialog (Form10): the system's printer set-up (a
// printer, or PDF files), the device's resolution set to 1200 dpi, and the
// resolution the device gives shown.

#include <QWidget>

#include "ui/window_context.h"

class QLineEdit;

namespace nuv {

class PrinterSettingWindow : public QWidget {
    Q_OBJECT
public:
    PrinterSettingWindow(const WindowContext& context, QWidget* owner);

private:
    UserDialogs& dialogs_;
    PrinterSetting& printer_;
    QLineEdit* dpi_ = nullptr;
};

}  // namespace nuv
