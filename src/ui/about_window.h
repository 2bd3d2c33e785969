#pragma once
// The About box (Form12).

#include <QDialog>

namespace nuv {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace nuv
