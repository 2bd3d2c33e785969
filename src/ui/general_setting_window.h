#pragma once
// "General Setting " (Form8): step counts of the interaction analyses and
// the design code.

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/window_context.h"

namespace nuv {

class GeneralSettingWindow : public QWidget {
    Q_OBJECT
public:
    GeneralSettingWindow(WindowContext context, QWidget* owner);

    QLineEdit* pm_steps_box() const { return pm_steps_; }
    QLineEdit* mm_steps_box() const { return mm_steps_; }
    QComboBox* design_code_list() const { return design_code_; }

    // "Okay": every box is read and checked first; a refusal is shown, the
    // window stays open and no setting changes.
    void okay();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WindowContext context_;
    QLineEdit* pm_steps_ = nullptr;
    QLineEdit* mm_steps_ = nullptr;
    QComboBox* design_code_ = nullptr;
};

}  // namespace nuv
