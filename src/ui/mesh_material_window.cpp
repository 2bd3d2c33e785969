/*
 * Offers a material entry for each of four fibre kinds and hands the four chosen positions to
 * assign_mesh_materials as one section command. The lists are filled from the model when the
 * program shows the window, not in the constructor, so entries renamed while it was closed appear
 * at the next opening.
 */
#include "ui/mesh_material_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "model/mesh_materials.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

MeshMaterialWindow::MeshMaterialWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kMeshMaterialWindow);
    setWindowTitle("Mesh Material Setting");
    auto* grid = new QGridLayout;
    // This order is shared by the rows, the name lists in showEvent and the positions in assign;
    // moving one kind means moving it in all three.
    const char* const captions[4] = {"Confined Concrete", "Unconfined Concrete", "Structrual Steel", "Rebar Steel"};
    for (int i = 0; i < 4; ++i) {
        lists_[i] = new QComboBox;
        lists_[i]->setObjectName(QString("ComboBox%1").arg(i + 1));
        lists_[i]->setMinimumWidth(140);
        grid->addWidget(new QLabel(captions[i]), i, 0);
        grid->addWidget(lists_[i], i, 1);
    }
    auto* assign_button = push_button("AssignMaterial", "Assign Material");
    auto* close_button = push_button("CloseButton", "Close");
    connect(assign_button, &QPushButton::clicked, this, &MeshMaterialWindow::assign);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    lay_out_window(this, {grid}, {assign_button, close_button});
}

void MeshMaterialWindow::showEvent(QShowEvent* event) {
    // Restoring a minimized window gives a spontaneous event and keeps the choices; a show by the
    // program sets the lists back to their first entries.
    if (!event->spontaneous()) {
        const Model& m = context_.model;
        // Core and cover concrete come from separate tables with their own counts, while
        // structural and rebar steel both list the one steel table, so the same position in the
        // last two lists means the same entry.
        const std::vector<std::string> entries[4] = {
            mesh_material_names(m.CONC_MAT, m.NCONCMAT, kLibraryConcreteGrades),
            mesh_material_names(m.COVER_MAT, m.NCOVERMAT, kLibraryConcreteGrades),
            mesh_material_names(m.STEEL_MAT, m.NSTEELMAT, kLibrarySteelGrades),
            mesh_material_names(m.STEEL_MAT, m.NSTEELMAT, kLibrarySteelGrades)};
        for (int i = 0; i < 4; ++i) {
            lists_[i]->clear();
            for (const std::string& name : entries[i]) lists_[i]->addItem(qt(name));
            // An empty table leaves its list without a choice, and assign then passes -1 for that
            // kind.
            lists_[i]->setCurrentIndex(entries[i].empty() ? -1 : 0);
        }
    }
    QWidget::showEvent(event);
}

void MeshMaterialWindow::assign() {
    // These are list positions counted from 0, not the entry numbers from 1 that the material
    // tables use.
    const MeshMaterialChoice positions{lists_[0]->currentIndex(), lists_[1]->currentIndex(),
                                       lists_[2]->currentIndex(), lists_[3]->currentIndex()};
    run_section_command(context_, "Assign Mesh Material Name",
                        [&] { assign_mesh_materials(context_.model, positions); });
}

}  // namespace nuv
