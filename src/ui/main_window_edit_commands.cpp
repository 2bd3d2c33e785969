// The "Edit" menu: undo and redo of the changes commands make to the
// section. Every main-window command is recorded when it ends (run), a
// secondary window's when its button's work is done (run_section_command),
// the panel's choices when they are made and a bar placed with the pointer
// when the button goes up. Undo and redo leave the view where it is.

#include <QMenuBar>
#include <QPushButton>

#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/section_view.h"

namespace nuv {

namespace {
// The one change the pointer makes to the section.
constexpr const char* kPointerEdit = "Add Single Point Rebar";
}  // namespace

void MainWindow::build_edit_menu() {
    auto* edit = new QMenu("Edit", menuBar());
    menuBar()->insertMenu(menuBar()->actions().value(1), edit);
    undo_item_ = edit->addAction("Undo");
    undo_item_->setObjectName(names::kUndoItem);
    undo_item_->setShortcut(QKeySequence("Ctrl+Z"));
    redo_item_ = edit->addAction("Redo");
    redo_item_->setObjectName(names::kRedoItem);
    redo_item_->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    for (QAction* item : {undo_item_, redo_item_}) {
        const QString name = item->objectName();
        connect(item, &QAction::triggered, this, [this, name] { run(name); });
    }
    // Reached by the shortcuts only when enabled; run by name, they say why
    // nothing happens.
    commands_[names::kUndoItem] = [this] { apply_history(history_.undo(model_), "Nothing to undo."); };
    commands_[names::kRedoItem] = [this] { apply_history(history_.redo(model_), "Nothing to redo."); };

    connect(panel_, &CommandPanel::choice_edited, this, &MainWindow::record_step);
    connect(view_, &SectionView::released, this, [this] { record_step(kPointerEdit); });
    refresh_edit_menu();
}

void MainWindow::undo() { run(names::kUndoItem); }

void MainWindow::redo() { run(names::kRedoItem); }

void MainWindow::apply_history(bool applied, const char* nothing_text) {
    if (!applied) {
        messages_.message(nothing_text);
        return;
    }
    // The last runs were of another section.
    results_ = AnalysisResults{};
    panel_->show_choices(model_);
    panel_->show_properties(model_);
    redraw();
}

// A menu item or tool button runs a panel button, which does the work: the
// innermost control with a caption names the step. Before a command starts,
// the picks of the moment are taken (so its undo brings them back) and a
// change made outside any command becomes a step of its own.
void MainWindow::note_command(const QString& label) {
    if (running_ == 0) {
        record_step(QString());
        step_label_.clear();
    }
    if (!label.isEmpty()) step_label_ = label;
}

void MainWindow::record_step(const QString& label) {
    // Results of the section as it was (a PMM surface "Draw" would reuse)
    // must not be shown for the changed one.
    if (history_.record(model_, label.toStdString())) results_ = AnalysisResults{};
    refresh_edit_menu();
}

void MainWindow::refresh_edit_menu() {
    const auto label = [](const char* verb, const std::string& step) {
        return step.empty() ? QString(verb) : QString("%1 %2").arg(verb, QString::fromStdString(step));
    };
    undo_item_->setText(label("Undo", history_.undo_label()));
    undo_item_->setEnabled(history_.can_undo());
    redo_item_->setText(label("Redo", history_.redo_label()));
    redo_item_->setEnabled(history_.can_redo());
}

// A panel button's caption, a menu item's, or that of the menu item that
// runs a tool button; empty for a control with none.
QString MainWindow::caption_of(const QString& control) const {
    if (const auto* button = panel_->findChild<QPushButton*>(control)) return button->text();
    for (const QAction* item : menuBar()->findChildren<QAction*>()) {
        const bool names = item->objectName() == control || item->property(kRunsProperty).toString() == control;
        if (names && item != undo_item_ && item != redo_item_) return item->text();
    }
    return {};
}

}  // namespace nuv
