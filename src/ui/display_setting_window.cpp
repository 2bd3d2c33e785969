/*
 * Edits the drawing flags and the fibre colour mode directly in the shared model, with no cancel
 * step. Showing the window loads the controls from the model, a click or a new choice writes back
 * at once, and closing triggers the redraw.
 */
#include "ui/display_setting_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

DisplaySettingWindow::DisplaySettingWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kDisplaySettingWindow);
    setWindowTitle("Display Setting");
    auto* group = new QGroupBox("Display Setting");
    auto* grid = new QGridLayout(group);
    const char* const captions[6] = {"Section Polyline",   "Steel Rebar",          "Section Fiber Mesh",
                                     "Section Fiber Center", "Steel Rebar Diameter", "Section Center"};
    for (int i = 0; i < 6; ++i) {
        boxes_[i] = new QCheckBox(captions[i]);
        boxes_[i]->setObjectName(QString("CheckBox%1").arg(i + 1));
        grid->addWidget(boxes_[i], i, 0, 1, 2);
        // The signal is clicked, not toggled, because setChecked in showEvent would emit toggled:
        // the first box loaded would then run take_flags and overwrite flags not yet loaded.
        connect(boxes_[i], &QCheckBox::clicked, this, &DisplaySettingWindow::take_flags);
    }
    colour_mode_ = new QComboBox;
    colour_mode_->setObjectName("ComboBox1");
    colour_mode_->addItems({"Material Type", "Material Name"});
    grid->addWidget(new QLabel("Fiber Mesh Color"), 6, 0);
    grid->addWidget(colour_mode_, 6, 1);
    // Connected after addItems, since adding the first entry makes index 0 current and would
    // otherwise write 0 into the model while the window is being built.
    connect(colour_mode_, &QComboBox::currentIndexChanged, this,
            [this](int position) { context_.model.MESH_COLOR_MODE = position; });

    auto* close_button = push_button("Button1", "Close");
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    auto* column = new QVBoxLayout;
    column->addWidget(group);
    lay_out_window(this, {column}, {close_button});
}

void DisplaySettingWindow::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // the controls are reloaded only when the program itself shows the window.
    if (!event->spontaneous()) {
        const Model& m = context_.model;
        for (int i = 0; i < 6; ++i) boxes_[i]->setChecked(m.DISP_FLAG[i + 1]);
        colour_mode_->setCurrentIndex(m.MESH_COLOR_MODE);
    }
    QWidget::showEvent(event);
}

void DisplaySettingWindow::take_flags() {
    Model& m = context_.model;
    // All six flags are rewritten whichever box was clicked. The flags count from 1 and the boxes
    // from 0, so boxes_[0] goes to DISP_FLAG[1] and boxes_[5] to DISP_FLAG[6].
    for (int i = 0; i < 6; ++i) m.DISP_FLAG[i + 1] = boxes_[i]->isChecked();
    m.MESH_COLOR_MODE = colour_mode_->currentIndex();
}

// However the window is closed, the drawing shows the new setting.
void DisplaySettingWindow::closeEvent(QCloseEvent* event) {
    context_.model.MESH_COLOR_MODE = colour_mode_->currentIndex();
    QWidget::closeEvent(event);
    context_.redraw();
}

}  // namespace nuv
