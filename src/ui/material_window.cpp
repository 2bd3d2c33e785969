/*
 * Shows one entry of three material tables in edit boxes and writes changed boxes back to the
 * model. Choosing a type refills the name list and then shows its first entry; choosing a name
 * goes straight to show_entry. Typed values and a chosen colour stay in the widgets until modify
 * passes them to modify_material inside a section command. The diagram is drawn from the model and
 * not from the boxes, so an edit appears in it after Modify.
 */
#include "ui/material_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/material_edits.h"
#include "common/format.h"
#include "reports/stress_strain_diagram.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"

namespace nuv {

namespace {

// The entries the window offers of each table, as many as the library makes.
int offered(const Model& m, MaterialTable t) {
    const int library = t == MaterialTable::Steel ? kLibrarySteelGrades : kLibraryConcreteGrades;
    // The smaller number wins: with 3 entries in the model and a library of 5 the list gets 3, and
    // with 8 in the model it gets 5.
    return std::min(library, material_count(m, t));
}

}  // namespace

MaterialWindow::MaterialWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kMaterialWindow);
    setWindowTitle("Concrete and Steel Material");

    types_ = new QComboBox;
    types_->setObjectName("MaterialType");
    // table() casts the position in this list to MaterialTable, so the order of these captions has
    // to stay that of the enumerators.
    types_->addItems({"Core Concrete", "Steel", "Cover Concrete"});
    names_ = new QComboBox;
    names_->setObjectName("MaterialName");
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Material Type"), 0, 0);
    lists->addWidget(types_, 0, 1);
    lists->addWidget(new QLabel("Material Name"), 1, 0);
    lists->addWidget(names_, 1, 1);

    auto* group = new QGroupBox("Material Setting");
    auto* grid = new QGridLayout(group);
    // The last three captions are start values; show_entry rewrites them for steel or concrete.
    const char* const initial_captions[] = {"Material Name", "Elastic Mudulus E (MPa)", "Yield Stress Fc(MPa)",
                                            "Yield Strain eps_0", "Ultimate Strain eps_cu"};
    for (int i = 0; i < 5; ++i) {
        captions_[i] = new QLabel(initial_captions[i]);
        captions_[i]->setObjectName(QString("Label%1").arg(i + 1));
        captions_[i]->setMinimumWidth(150);
        boxes_[i] = number_box(QString("Edit%1").arg(i + 1), QString());
        boxes_[i]->setFixedWidth(100);
        grid->addWidget(captions_[i], i, 0);
        grid->addWidget(boxes_[i], i, 1);
    }
    // The name is for display: modify does not read this box.
    boxes_[0]->setEnabled(false);
    swatch_ = new QPushButton;
    swatch_->setObjectName("ColorSwatch");
    swatch_->setFixedSize(100, 22);
    grid->addWidget(new QLabel("Material Display Color"), 5, 0);
    grid->addWidget(swatch_, 5, 1);

    auto* hardening = new QGroupBox("Strain Hardening (M-Phi to failure)");
    hardening->setObjectName("SteelHardening");
    auto* hardening_grid = new QGridLayout(hardening);
    const char* const hardening_names[] = {"HardeningStrain", "UltimateStrain", "FsuRatio"};
    const char* const hardening_captions[] = {kHardeningStrainCaption, kUltimateStrainCaption, kFsuRatioCaption};
    for (int i = 0; i < 3; ++i) {
        hardening_[i] = labelled_edit(hardening_grid, i, hardening_captions[i], hardening_names[i], "");
        hardening_[i]->setFixedWidth(100);
    }
    // Kept so that show_entry can hide the captions and boxes of the group in one call when a
    // concrete is shown.
    hardening_group_ = hardening;

    picture_ = new CanvasPicture(320, 230);
    picture_->setObjectName("Image1");
    // The picture gets a callback instead of a finished drawing, so a repaint reads the entry
    // selected at that moment.
    picture_->set_drawing([this](Canvas& c) { draw_diagram(c); });

    auto* modify_button = push_button("Modify", "Modify");
    auto* close_button = push_button("CloseButton", "Close");
    connect(swatch_, &QPushButton::clicked, this, &MaterialWindow::choose_colour);
    connect(modify_button, &QPushButton::clicked, this, &MaterialWindow::modify);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    auto* left = new QVBoxLayout;
    left->addLayout(lists);
    left->addWidget(group);
    left->addWidget(hardening);
    left->addStretch();
    auto* picture_column = new QVBoxLayout;
    picture_column->addWidget(picture_);
    picture_column->addStretch();
    lay_out_window(this, {left, picture_column}, {modify_button, close_button});

    // Connected after the type list is filled and the widgets exist, because fill_names ends in
    // show_entry, which uses the captions, boxes, swatch and picture. The direct call below then
    // does the first fill.
    connect(types_, &QComboBox::currentIndexChanged, this, &MaterialWindow::fill_names);
    connect(names_, &QComboBox::currentIndexChanged, this, &MaterialWindow::show_entry);
    fill_names();
}

void MaterialWindow::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system, for instance when a minimized window
    // is restored; refilling then would discard what has been typed. A show by the program rereads
    // the names and goes back to the first entry of the current type.
    if (!event->spontaneous()) fill_names();
    QWidget::showEvent(event);
}

void MaterialWindow::fill_names() {
    {
        // Clearing the list and adding its first item both change the current index, and each
        // change would run show_entry on a half-filled list. The blocker ends with this scope, and
        // show_entry is then called once.
        const QSignalBlocker quiet(names_);
        names_->clear();
        // Entries count from 1 and list positions from 0, so entry 3 sits at position 2 and
        // entry() adds the 1 back.
        for (int i = 1; i <= offered(context_.model, table()); ++i)
            names_->addItem(qt(material_entry(context_.model, table(), i).NAME));
        names_->setCurrentIndex(names_->count() > 0 ? 0 : -1);
    }
    show_entry();
}

void MaterialWindow::show_entry() {
    const bool steel = table() == MaterialTable::Steel;
    captions_[2]->setText(steel ? "Yield Stress Fy(MPa)" : "Yield Stress Fc(MPa)");
    captions_[3]->setText(steel ? "Yield Stress Fy1(MPa)" : "Yield Strain eps_0");
    captions_[4]->setText(steel ? "ay Reduct. Factor" : "Ultimate Strain eps_cu");
    // For steel this box holds a derived value, FY times the reduction factor, so it cannot be
    // typed in.
    boxes_[3]->setEnabled(!steel);
    hardening_group_->setVisible(steel);
    picture_->update();
    // An empty list has index -1, which makes entry() 0: there is no entry to read, but the
    // captions already match the type.
    if (entry() < 1) return;

    const TMAT& m = material_entry(context_.model, table(), entry());
    boxes_[0]->setText(qt(m.NAME));
    if (steel) {
        boxes_[1]->setText(qt(format_fixed(m.ES, 2)));
        boxes_[2]->setText(qt(format_fixed(m.FY, 2)));
        // With FY 345 and RF 0.9 the box reads 310.50.
        boxes_[3]->setText(qt(format_fixed(m.FY * m.RF, 2)));
        boxes_[4]->setText(qt(format_fixed(m.RF, 2)));
        show_hardening(m);
    } else {
        boxes_[1]->setText(qt(format_fixed(m.EC, 2)));
        boxes_[2]->setText(qt(format_fixed(m.FC, 2)));
        // Strains need five decimals: 0.0035 reads 0.00350 here, while the two decimals used for
        // stresses would show 0.00.
        boxes_[3]->setText(qt(format_fixed(m.EPS_0, 5)));
        boxes_[4]->setText(qt(format_fixed(m.EPS_CU, 5)));
    }
    set_colour({m.RV, m.GV, m.BV});
}

// The text of a box tells whether the entry has hardening values of its own: it is filled when
// HARDENING is set and blank otherwise. The placeholder is set in both cases, so emptying a filled
// box reveals a value with the use of the steel in brackets.
void MaterialWindow::show_hardening(const TMAT& mat) {
    const SteelUse use = steel_entry_use(context_.model, entry());
    const SteelHardening shown = grade_hardening(mat, use);
    const double values[] = {shown.eps_sh, shown.eps_su, shown.fsu_ratio};
    for (int i = 0; i < 3; ++i) {
        hardening_[i]->setText(mat.HARDENING ? qt(format_exact(values[i], "a hardening value")) : QString());
        hardening_[i]->setPlaceholderText(
            QString("%1 (%2)").arg(qt(format_exact(values[i], "a hardening value")), qt(steel_use_text(use))));
    }
}

// Keeps colour_ and the swatch in step; modify takes the colour from colour_, so a change of the
// style sheet alone would not be stored.
void MaterialWindow::set_colour(const Color& c) {
    colour_ = c;
    swatch_->setStyleSheet(
        QString("background-color: rgb(%1, %2, %3); border: 1px solid black;").arg(c.r).arg(c.g).arg(c.b));
}

void MaterialWindow::choose_colour() {
    // A cancelled chooser returns no value and leaves the swatch alone. A chosen colour reaches
    // the entry with Modify, and showing another entry before that replaces it.
    if (const std::optional<Color> c = context_.dialogs.choose_color(colour_)) set_colour(*c);
}

void MaterialWindow::modify() {
    if (entry() < 1) return;
    // Filled by position, so the order here must follow the members of MaterialEdit: four property
    // boxes, three colour parts, three hardening boxes.
    const MaterialEdit edit{text_of(boxes_[1]),    text_of(boxes_[2]),    text_of(boxes_[3]),
                            text_of(boxes_[4]),    colour_.r,             colour_.g,
                            colour_.b,             text_of(hardening_[0]), text_of(hardening_[1]),
                            text_of(hardening_[2])};
    run_section_command(context_, "Material Setting", [&] {
        const std::string derived = modify_material(context_.model, table(), entry(), edit);
        // The disabled steel box was read before the edit, so it is rewritten from the value
        // modify_material returns.
        if (table() == MaterialTable::Steel) boxes_[3]->setText(qt(derived));
    });
    // Done whether or not the command succeeded, since a command that stops at a bad box has
    // already stored the fields before it.
    picture_->update();
}

void MaterialWindow::draw_diagram(Canvas& c) {
    if (entry() < 1) return;
    const TMAT& m = material_entry(context_.model, table(), entry());
    if (table() == MaterialTable::Steel)
        draw_steel_diagram(c, m);
    else
        draw_concrete_diagram(c, m);
}

}  // namespace nuv
