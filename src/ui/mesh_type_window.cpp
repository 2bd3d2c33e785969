/*
 * Gives the selected fibres the material kind chosen in a list. On opening, the list is set to the
 * kind of the first selected fibre where it has one; assign then runs the change as a section
 * command, redraws and closes.
 */
#include "ui/mesh_type_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "model/mesh_materials.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

MeshTypeWindow::MeshTypeWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kMeshTypeWindow);
    setWindowTitle("Assign Meshes Material Type");
    auto* group = new QGroupBox("Mesh Material");
    auto* grid = new QGridLayout(group);
    kinds_ = new QComboBox;
    kinds_->setObjectName("ComboBox1");
    // The position in kMeshKindNames is what assign_mesh_kind receives, so the items must keep
    // that order.
    for (const char* name : kMeshKindNames) kinds_->addItem(name);
    grid->addWidget(new QLabel("Material Type"), 0, 0);
    grid->addWidget(kinds_, 0, 1);
    auto* assign_button = push_button("AssignMaterialType", "Assign Material Type");
    auto* close_button = push_button("CloseButton", "Close");
    connect(assign_button, &QPushButton::clicked, this, &MeshTypeWindow::assign);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    auto* column = new QVBoxLayout;
    column->addWidget(group);
    lay_out_window(this, {column}, {assign_button, close_button});
}

void MeshTypeWindow::showEvent(QShowEvent* event) {
    const Model& m = context_.model;
    if (!event->spontaneous() && m.SEL_MESH.count > 0) {
        // The selection counts from 1. A number outside 1 to NFIB never indexes FIB: fibre 12 of
        // 10 gives position -1, and the list stays as it was.
        const int first = m.SEL_MESH[1];
        // A bar fibre is no kind of the list: the list keeps its position.
        const int position = first >= 1 && first <= m.NFIB ? mesh_kind_position(m.FIB[first].TY) : -1;
        if (position >= 0) kinds_->setCurrentIndex(position);
    }
    QWidget::showEvent(event);
}

void MeshTypeWindow::assign() {
    const auto assign = [this] { assign_mesh_kind(context_.model, kinds_->currentIndex()); };
    // A command that fails leaves the window open with its choice, ready for another try.
    if (!run_section_command(context_, "Assign Mesh Type", assign)) return;
    // The assignment empties the fibre selection, so the drawing has to be renewed to stop showing
    // it.
    context_.redraw();
    close();
}

}  // namespace nuv
