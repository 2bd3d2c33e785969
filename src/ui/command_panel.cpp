/*
 * Builds the tabs of the panel and ties their controls to the model. A button only emits
 * command_requested with its object name, and the receiver decides what to run. Edits of the grade
 * lists, the mesh size and the mesher are written to the model first and announced by
 * choice_edited afterwards. In the other direction show_choices and show_properties copy model
 * values into the controls, the former with signals blocked so that a refresh does not count as an
 * edit. The model is held by reference and must outlive the panel.
 */
#include "ui/command_panel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/format.h"
#include "model/model.h"
#include "ui/object_names.h"

namespace nuv {

namespace {

constexpr int kPanelWidth = 276;

// Grades rise in steps of 5 from C20: i = 1 gives 5 * 1 + 15 = 20, i = 2 gives C25, and with the
// suffix "_Cover" the first is "C20_Cover". The model stores the list position, which is i - 1.
QStringList concrete_grades(const QString& suffix) {
    QStringList names;
    for (int i = 1; i <= kLibraryConcreteGrades; ++i) names << QString("C%1%2").arg(5 * i + 15).arg(suffix);
    return names;
}

// Position 0 in the list is STEEL1, so the number in the name is one more than the position the
// model stores.
QStringList steel_grades() {
    QStringList names;
    for (int k = 1; k <= kLibrarySteelGrades; ++k) names << QString("STEEL%1").arg(k);
    return names;
}

QLineEdit* read_only_box(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

// A selector keeps a position from a file that lies outside its list as "no
// item"; the model keeps the position itself.
void select(QComboBox* box, int position) {
    // Without the block, choosing "no item" would raise currentIndexChanged, and the handler from
    // grade_list would write -1 over the position the model is meant to keep.
    const QSignalBlocker block(box);
    // In a list of 3 items, positions 0 to 2 are selected as they are; 3 or -2 becomes -1.
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

}  // namespace

CommandPanel::CommandPanel(Model& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(names::kCommandPanel);
    setFixedWidth(kPanelWidth);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(names::kCommandTabs);
    // The tabs must be added in the order of CommandTab, because mesh_tab_active compares the
    // current index with kMeshTab.
    tabs_->addTab(section_tab(), "Section");
    tabs_->addTab(rebar_tab(), "Rebar");
    tabs_->addTab(cad_tab(), "CAD");
    tabs_->addTab(mesh_tab(), "Mesh");
    tabs_->setCurrentIndex(kSectionTab);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
}

// The object name is what identifies the command, so a caption can change freely but a name
// cannot. The button has no parent until the layout of its page takes it over.
QWidget* CommandPanel::button(const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // A press leaves the keyboard focus where it was, for example in the mesh size box.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, name] { emit command_requested(name); });
    return b;
}

// `choice` points to the int member of Model that this list edits, so one handler serves all four
// grade lists.
QComboBox* CommandPanel::grade_list(const QString& name, const QString& caption, const QStringList& items,
                                    int Model::*choice, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Filling an empty combo box selects its first item and raises currentIndexChanged. The items
    // therefore go in before the connect, or building the panel would set the model's choice to 0.
    // The list shows its first grade until show_choices is called.
    box->addItems(items);
    connect(box, &QComboBox::currentIndexChanged, this, [this, choice, caption](int position) {
        // The model is written before the signal, so a receiver of choice_edited already finds the
        // new position there.
        model_.*choice = position;
        emit choice_edited(caption);
    });
    return box;
}

QWidget* CommandPanel::section_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(button(names::kBuildTypicalButton, "Build Typical Section"));
    layout->addWidget(button(names::kBuildSteelButton, "Build Steel Section"));
    layout->addWidget(button(names::kBuildOpeningButton, "Build Section Opening"));
    layout->addWidget(button(names::kAnalysisButton, "Run PMM Analysis"));
    layout->addWidget(button(names::kMeshButton, "Fiber Section Mesh"));
    layout->addWidget(button(names::kDeleteSectionButton, "Delete All Section"));
    layout->addWidget(button(names::kDeleteMeshButton, "Delete All Mesh"));
    layout->addWidget(button(names::kDeleteSteelButton, "Delete Steel Section"));

    auto* setting = new QGroupBox("Material and Mesh Setting", page);
    auto* form = new QFormLayout(setting);
    // Each caption serves twice, as the label of its form row and as the text choice_edited sends,
    // so both stay the same.
    const QString captions[] = {"Concrete Grade", "Concrete Cover Grade", "Rebar Grade", "Steel Grade", "Mesh Size"};
    concrete_grade_ = grade_list(names::kConcreteGradeList, captions[0], concrete_grades(""), &Model::USE_CONC, setting);
    cover_grade_ = grade_list(names::kCoverGradeList, captions[1], concrete_grades("_Cover"), &Model::USE_COVER, setting);
    rebar_grade_ = grade_list(names::kRebarGradeList, captions[2], steel_grades(), &Model::USE_REBAR, setting);
    steel_grade_ = grade_list(names::kSteelGradeList, captions[3], steel_grades(), &Model::USE_STEEL, setting);
    mesh_size_ = new QLineEdit(QString::fromStdString(model_.MESH_SIZE_TEXT), setting);
    mesh_size_->setObjectName(names::kMeshSizeBox);
    // The text goes to the model, unparsed, at each change. editingFinished waits for Return or a
    // loss of focus, and the panel's buttons take no focus, so a command pressed right after
    // typing would otherwise run with the old size.
    connect(mesh_size_, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.MESH_SIZE_TEXT = text.toStdString(); });
    // Typing is one edit, not one per key.
    connect(mesh_size_, &QLineEdit::editingFinished, this, [this, caption = captions[4]] { emit choice_edited(caption); });
    conforming_ = new QCheckBox("Conforming mesh", setting);
    conforming_->setObjectName(names::kConformingMeshBox);
    conforming_->setToolTip("Triangles along every polygon edge: each material keeps its exact area at any Mesh Size");
    // Set before the connect below, so taking over the model's mesher is not announced as an edit.
    conforming_->setChecked(model_.MESHER == Mesher::kConforming);
    connect(conforming_, &QCheckBox::toggled, this, [this](bool on) {
        model_.MESHER = on ? Mesher::kConforming : Mesher::kGrid;
        emit choice_edited(conforming_->text());
    });
    form->addRow(captions[0], concrete_grade_);
    form->addRow(captions[1], cover_grade_);
    form->addRow(captions[2], rebar_grade_);
    form->addRow(captions[3], steel_grade_);
    form->addRow(captions[4], mesh_size_);
    form->addRow(conforming_);  // across both columns, so its caption is not cut
    layout->addWidget(setting);

    auto* properties = new QGroupBox("Section Properties", page);
    auto* props = new QFormLayout(properties);
    // These boxes stay empty until show_properties is first called.
    section_area_ = read_only_box(names::kSectionAreaBox, properties);
    rebar_area_ = read_only_box(names::kRebarAreaBox, properties);
    steel_area_ = read_only_box(names::kSteelAreaBox, properties);
    rebar_ratio_ = read_only_box(names::kRebarRatioBox, properties);
    steel_ratio_ = read_only_box(names::kSteelRatioBox, properties);
    props->addRow("Section Area(mm2)", section_area_);
    props->addRow("Rebar Area(mm2)", rebar_area_);
    props->addRow("Steel Area(mm2)", steel_area_);
    props->addRow("Rebar Ratio(%)", rebar_ratio_);
    props->addRow("Steel Ratio(%)", steel_ratio_);
    layout->addWidget(properties);
    layout->addStretch();
    return page;
}

QWidget* CommandPanel::rebar_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(button(names::kSelectRebarsButton, "Select the Rebars"));
    layout->addWidget(button(names::kAssignRebarButton, "Assign Rebar Properties"));
    layout->addWidget(button(names::kDeleteRebarsButton, "Delete Selected Rebars"));
    layout->addWidget(button(names::kAddRebarButton, "Add Singln Point Rebar"));
    layout->addWidget(button(names::kAddLineRebarsButton, "Add Along Line Rebars"));
    layout->addWidget(button(names::kAlignXButton, "Aligning Rebars along X"));
    layout->addWidget(button(names::kAlignYButton, "Aligning Rebars along Y"));
    layout->addWidget(button(names::kAlignDirButton, "Aligning Rebar along Dir"));
    layout->addWidget(button(names::kMoveRebarsButton, "Move/Replicate Rebars"));
    layout->addStretch();
    return page;
}

QWidget* CommandPanel::cad_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(button(names::kImportCadButton, "Import Section From CAD (2016)"));
    layout->addWidget(button(names::kImportDxfButton, "Import From DXF File"));
    layout->addWidget(button(names::kExportDxfButton, "Export to DXF File"));
    layout->addStretch();
    return page;
}

QWidget* CommandPanel::mesh_tab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(button(names::kSelectMeshesButton, "Select the Meshes"));
    layout->addWidget(button(names::kAssignMeshTypeButton, "Assign Mesh Type"));
    layout->addWidget(button(names::kAssignMeshMaterialButton, "Assign Mesh Material Name"));
    layout->addStretch();
    return page;
}

// Shows the choices of `m` without raising an edit: select blocks the signals of the grade lists,
// and the two blockers below do so for the other controls until the function returns.
void CommandPanel::show_choices(const Model& m) {
    select(concrete_grade_, m.USE_CONC);
    select(cover_grade_, m.USE_COVER);
    select(rebar_grade_, m.USE_REBAR);
    select(steel_grade_, m.USE_STEEL);
    const QSignalBlocker block(mesh_size_);
    mesh_size_->setText(QString::fromStdString(m.MESH_SIZE_TEXT));
    // Otherwise a changed check mark would raise toggled, which writes MESHER and emits
    // choice_edited.
    const QSignalBlocker block_mesher(conforming_);
    conforming_->setChecked(m.MESHER == Mesher::kConforming);
}

// Areas are shown without decimals and ratios with two. No factor of 100 is applied here, so the
// ratios must already be in percent to match their captions.
void CommandPanel::show_properties(const Model& m) {
    section_area_->setText(QString::fromStdString(format_fixed(m.SEC_AREA, 0)));
    rebar_area_->setText(QString::fromStdString(format_fixed(m.REBAR_AREA, 0)));
    steel_area_->setText(QString::fromStdString(format_fixed(m.STEEL_AREA, 0)));
    rebar_ratio_->setText(QString::fromStdString(format_fixed(m.REBAR_RATIO, 2)));
    steel_ratio_->setText(QString::fromStdString(format_fixed(m.STEEL_RATIO, 2)));
}

}  // namespace nuv
