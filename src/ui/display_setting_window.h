#pragma once
// "Display Setting" (Form5): what the main window draws and how fibres are
// coloured. The flags change at each click; the drawing follows on closing.

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

#include "ui/window_context.h"

namespace nuv {

class DisplaySettingWindow : public QWidget {
    Q_OBJECT
public:
    DisplaySettingWindow(WindowContext context, QWidget* owner);

    // CheckBox1 .. CheckBox6 for DISP_FLAG[1..6].
    QCheckBox* check_box(int flag) const { return boxes_[flag - 1]; }
    QComboBox* colour_mode_list() const { return colour_mode_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void take_flags();

    WindowContext context_;
    QCheckBox* boxes_[6] = {};
    QComboBox* colour_mode_ = nullptr;
};

}  // namespace nuv
