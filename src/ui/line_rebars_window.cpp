/*
 * Takes a bar count and a diameter and hands them to add_line_rebars_command inside
 * run_section_command, then redraws and closes. The number of bars added comes back through a
 * captured local.
 */
#include "ui/line_rebars_window.h"

#include <QGridLayout>
#include <QGroupBox>

#include "commands/bar_commands.h"
#include "common/parse.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

LineRebarsWindow::LineRebarsWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kLineRebarsWindow);
    setWindowTitle("Add Rebar From Start Point to End Point");
    auto* group = new QGroupBox("Add New Rebar");
    auto* grid = new QGridLayout(group);
    count_ = labelled_edit(grid, 0, "Number of New Rebars", "Edit1", "3");
    diameter_ = labelled_edit(grid, 1, "Rebar Diameter(mm)", "Edit2", "20");
    auto* add_button = push_button("AddRebar", "Add Rebar");
    auto* close_button = push_button("CloseButton", "Close");
    connect(add_button, &QPushButton::clicked, this, &LineRebarsWindow::add);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    auto* column = new QVBoxLayout;
    column->addWidget(group);
    lay_out_window(this, {column}, {add_button, close_button});
}

void LineRebarsWindow::add() {
    // The selection is noted before the command runs, so the message below goes by what was
    // selected when the button was pressed.
    const bool two_picked = context_.model.SEL_BAR.count == 2;
    int added = 0;
    const bool done = run_section_command(context_, "Add Along Line Rebars", [this, &added] {
        const double db = parse_double(text_of(diameter_));
        const int n = parse_int(text_of(count_));
        added = add_line_rebars_command(context_.model, n, db);
    });
    // A command that was not carried out leaves the window open with the typed values in place.
    if (!done) return;
    // Zero added bars are explained only when two bars were selected, since then the count is what
    // prevented them. With any other selection the window closes without a message.
    if (two_picked && added == 0)
        context_.dialogs.show_message("No bars were added: \"Number of New Rebars\" is " + text_of(count_) + ".");
    context_.redraw();
    close();
}

}  // namespace nuv
