/*
 * Turns typed distances and coordinates into edits of the model's bars. Each of the four action
 * buttons hands a small command to edit(), which checks the selection if asked, runs the command
 * through run_section_command, and on success closes the window and redraws. The boxes are read
 * inside that command, at the moment of the click, so their texts are the single copy of what was
 * typed. Showing the window refreshes the two read-only boxes from the first selected bar.
 */
#include "ui/move_rebars_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QShowEvent>

#include "common/format.h"
#include "common/parse.h"
#include "model/rebar_edits.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

// boxes_ is not filled in index order: the slot is the number in the object name less one, so
// "Edit5" sits in boxes_[4] although it is laid out first. box() relies on this.
MoveRebarsWindow::MoveRebarsWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kMoveRebarsWindow);
    setWindowTitle("Move Rebars");

    auto* at = new QGroupBox("Co-ordinate");
    auto* at_grid = new QGridLayout(at);
    boxes_[4] = labelled_edit(at_grid, 0, "X-Dir(mm)", "Edit5", "");
    boxes_[5] = labelled_edit(at_grid, 1, "Y-Dir(mm)", "Edit6", "");
    boxes_[4]->setReadOnly(true);
    boxes_[5]->setReadOnly(true);

    auto* by = new QGroupBox("Transition");
    auto* by_grid = new QGridLayout(by);
    boxes_[0] = labelled_edit(by_grid, 0, "X-Dir(mm)", "Edit1", "0");
    boxes_[1] = labelled_edit(by_grid, 1, "Y-Dir(mm)", "Edit2", "0");

    auto* to = new QGroupBox("Move to Co-ordinate");
    auto* to_grid = new QGridLayout(to);
    boxes_[2] = labelled_edit(to_grid, 0, "X-Dir(mm)", "Edit3", "0");
    boxes_[3] = labelled_edit(to_grid, 1, "Y-Dir(mm)", "Edit4", "0");
    auto* to_x = push_button("MoveToX", "Move to X");
    auto* to_y = push_button("MoveToY", "Move to Y");
    to_grid->addWidget(to_x, 0, 2);
    to_grid->addWidget(to_y, 1, 2);

    auto* move_button = push_button("Move", "Move");
    auto* replicate_button = push_button("Replicate", "Replicate");
    auto* close_button = push_button("CloseButton", "Close");
    connect(move_button, &QPushButton::clicked, this, &MoveRebarsWindow::move_by);
    connect(replicate_button, &QPushButton::clicked, this, &MoveRebarsWindow::replicate);
    connect(to_x, &QPushButton::clicked, this, &MoveRebarsWindow::move_to_x);
    connect(to_y, &QPushButton::clicked, this, &MoveRebarsWindow::move_to_y);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);

    auto* column = new QVBoxLayout;
    column->addWidget(at);
    column->addWidget(by);
    column->addWidget(to);
    lay_out_window(this, {column}, {move_button, replicate_button, close_button});
}

void MoveRebarsWindow::showEvent(QShowEvent* event) {
    const Model& m = context_.model;
    // Selection entries start at 1, so the count is checked before SEL_BAR[1] is read. A
    // spontaneous event comes from the window system, such as restoring a minimised window, and
    // leaves the boxes alone.
    if (!event->spontaneous() && m.SEL_BAR.count > 0) {
        const int first = m.SEL_BAR[1];
        // An index outside 1..NBAR is skipped, and the two boxes then keep their earlier texts.
        if (first >= 1 && first <= m.NBAR) {
            boxes_[4]->setText(qt(format_fixed(m.BAR[first].X, 3)));
            boxes_[5]->setText(qt(format_fixed(m.BAR[first].Y, 3)));
        }
    }
    QWidget::showEvent(event);
}

void MoveRebarsWindow::edit(bool needs_selection, const std::function<void()>& command) {
    if (needs_selection && context_.model.SEL_BAR.count == 0) return;
    // A false result leaves the window open with its texts, so the entry can be corrected and run
    // again.
    if (!run_section_command(context_, "Move/Replicate Rebars", command)) return;
    close();
    context_.redraw();
}

void MoveRebarsWindow::move_by() {
    edit(true, [this] {
        const double dx = parse_double(text_of(boxes_[0]));
        const double dy = parse_double(text_of(boxes_[1]));
        move_rebars(context_.model, dx, dy);
    });
}

void MoveRebarsWindow::replicate() {
    // Passes false, so unlike the three moves this reaches replicate_rebars even when no bar is
    // selected.
    edit(false, [this] {
        const double dx = parse_double(text_of(boxes_[0]));
        const double dy = parse_double(text_of(boxes_[1]));
        replicate_rebars(context_.model, dx, dy);
    });
}

void MoveRebarsWindow::move_to_x() {
    edit(true, [this] { move_rebars_to_x(context_.model, parse_double(text_of(boxes_[2]))); });
}

void MoveRebarsWindow::move_to_y() {
    edit(true, [this] { move_rebars_to_y(context_.model, parse_double(text_of(boxes_[3]))); });
}

}  // namespace nuv
