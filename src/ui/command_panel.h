#pragma once
// The tabbed command panel at the right of the main window: the "Section",
// "Rebar", "CAD" and "Mesh" tabs with their buttons, the grade lists, the
// mesh size, the mesher choice and the "Section Properties" boxes.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

#include "model/model.h"

namespace nuv {

enum CommandTab { kSectionTab = 0, kRebarTab = 1, kCadTab = 2, kMeshTab = 3 };

class CommandPanel : public QWidget {
    Q_OBJECT
public:
    // Edits of the grade lists, the mesh size and the mesher choice go
    // straight into `model`.
    explicit CommandPanel(Model& model, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    bool mesh_tab_active() const { return tabs_->currentIndex() == kMeshTab; }

    // The grade choices, the mesh-size text and the mesher of the model.
    void show_choices(const Model& m);
    // "Section Properties" from SEC_AREA ... STEEL_RATIO.
    void show_properties(const Model& m);

signals:
    // A panel button (by its object name) was pressed.
    void command_requested(const QString& button);
    // The user changed a grade list or finished typing the mesh size; the
    // caption names the control.
    void choice_edited(const QString& caption);

private:
    QWidget* section_tab();
    QWidget* rebar_tab();
    QWidget* cad_tab();
    QWidget* mesh_tab();
    QWidget* button(const QString& name, const QString& caption);
    QComboBox* grade_list(const QString& name, const QString& caption, const QStringList& items, int Model::*choice,
                          QWidget* parent);

    Model& model_;
    QTabWidget* tabs_;
    QComboBox* concrete_grade_ = nullptr;  // ComboBox2
    QComboBox* cover_grade_ = nullptr;     // ComboBox4
    QComboBox* rebar_grade_ = nullptr;     // ComboBox3
    QComboBox* steel_grade_ = nullptr;     // ComboBox1
    QLineEdit* mesh_size_ = nullptr;       // Edit1
    QCheckBox* conforming_ = nullptr;      // "Conforming mesh"
    QLineEdit* section_area_ = nullptr;    // Edit2
    QLineEdit* rebar_area_ = nullptr;      // Edit3
    QLineEdit* rebar_ratio_ = nullptr;     // Edit4
    QLineEdit* steel_area_ = nullptr;      // Edit5
    QLineEdit* steel_ratio_ = nullptr;     // Edit6
};

}  // namespace nuv
