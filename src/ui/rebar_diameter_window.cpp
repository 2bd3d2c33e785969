/*
 * Applies one typed diameter to the selected bars as a section command. The box is prefilled from
 * the first selected bar on showing, and the window closes only after the command succeeds.
 */
#include "ui/rebar_diameter_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QShowEvent>

#include "commands/bar_commands.h"
#include "common/format.h"
#include "common/parse.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

RebarDiameterWindow::RebarDiameterWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kRebarDiameterWindow);
    setWindowTitle("Assign Rebar Diameter");
    auto* group = new QGroupBox("Rebar Properties");
    auto* grid = new QGridLayout(group);
    diameter_ = labelled_edit(grid, 0, "Rebar Diameter (mm)", "Edit1", "");
    auto* assign_button = push_button("Assign", "Assign");
    auto* close_button = push_button("CloseButton", "Close");
    connect(assign_button, &QPushButton::clicked, this, &RebarDiameterWindow::assign);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    auto* column = new QVBoxLayout;
    column->addWidget(group);
    lay_out_window(this, {column}, {assign_button, close_button});
}

void RebarDiameterWindow::showEvent(QShowEvent* event) {
    const Model& m = context_.model;
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // skipping them keeps what the user has typed.
    if (!event->spontaneous() && m.SEL_BAR.count > 0) {
        const int first = m.SEL_BAR[1];
        // Bars count from 1, so an index outside 1 to NBAR leaves the box alone. A diameter of
        // 25.4 is shown as "25.40".
        if (first >= 1 && first <= m.NBAR) diameter_->setText(qt(format_fixed(m.BAR[first].DB, 2)));
    }
    QWidget::showEvent(event);
}

void RebarDiameterWindow::assign() {
    // The box is parsed inside the command, so that a bad number is handled there like any other
    // failure.
    const auto assign = [this] { assign_rebar_diameter_command(context_.model, parse_double(text_of(diameter_))); };
    if (!run_section_command(context_, "Assign Rebar Properties", assign)) return;
    context_.redraw();
    close();
}

}  // namespace nuv
