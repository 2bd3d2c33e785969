/*
 * Edits the step counts of the analyses and the design code, keeping the entries in the controls
 * until Okay. Showing the window loads the step counts from the model. Okay reads all three
 * entries into one GeneralSetting and then applies it, so a bad entry cannot leave the model half
 * changed.
 */
#include "ui/general_setting_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "commands/general_setting.h"
#include "common/format.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

GeneralSettingWindow::GeneralSettingWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kGeneralSettingWindow);
    setWindowTitle("General Setting ");
    auto* steps = new QGroupBox("PM/MM Analysis Setting");
    auto* steps_grid = new QGridLayout(steps);
    // The texts "30" and "24" are placeholders until the first show, when showEvent replaces them
    // with the model's counts.
    pm_steps_ = labelled_edit(steps_grid, 0, kPmStepsCaption, "Edit1", "30");
    mm_steps_ = labelled_edit(steps_grid, 1, kMmStepsCaption, "Edit2", "24");

    auto* code = new QGroupBox("Design Code");
    auto* code_grid = new QGridLayout(code);
    design_code_ = new QComboBox;
    design_code_->setObjectName("ComboBox1");
    // The list keeps the order of kDesignCodeNames, because okay passes on the position of the
    // chosen entry, not its name.
    for (const char* name : kDesignCodeNames) design_code_->addItem(name);
    code_grid->addWidget(new QLabel("Concrete Design Code"), 0, 0);
    code_grid->addWidget(design_code_, 0, 1);

    auto* okay_button = push_button("Okay", "Okay");
    connect(okay_button, &QPushButton::clicked, this, &GeneralSettingWindow::okay);
    auto* column = new QVBoxLayout;
    column->addWidget(steps);
    column->addWidget(code);
    lay_out_window(this, {column}, {okay_button});
}

void GeneralSettingWindow::showEvent(QShowEvent* event) {
    // A show event from the window system, such as restoring a minimised window, is skipped so
    // that step counts typed but not yet accepted survive.
    if (!event->spontaneous()) {
        pm_steps_->setText(qt(format_int(context_.model.PM_STEPS)));
        mm_steps_->setText(qt(format_int(context_.model.MM_STEPS)));
    }
    QWidget::showEvent(event);
}

void GeneralSettingWindow::okay() {
    const bool done = run_window_command(context_.dialogs, [this] {
        // Reading is finished before anything is applied: if it throws, apply_general_setting is
        // not reached.
        const GeneralSetting s =
            read_general_setting(text_of(pm_steps_), text_of(mm_steps_), design_code_->currentIndex());
        apply_general_setting(context_.model, s);
    });
    // Leaves the typed texts in place, so the user can correct them and press Okay again.
    if (!done) return;
    close();
    context_.redraw();  // the banner names the design code
}

}  // namespace nuv
