/*
 * Lets the user pick a typical shape, edit its dimensions, properties and bars, and builds the
 * section from them. The dimension boxes follow the shape's record, while the property, bar and
 * spacer boxes are made once, from the rectangle column's record, and are kept by parameter name
 * in kept_ for the other shapes. show_shape() adapts the form to the selection; box() finds the
 * edit behind a name in either place, and input() uses it to turn the form back into a record for
 * generate().
 */
#include "ui/typical_section_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/shape_chooser.h"

namespace nuv {

namespace {

const char* const kDimensionGroup = "Section Dimension";

}  // namespace

TypicalSectionWindow::TypicalSectionWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kTypicalSectionWindow);
    setWindowTitle("Build Typical Section");

    std::vector<std::string> names;
    for (int k = 0; k < kTypicalShapeCount; ++k) names.push_back(typical_shape_name(k));
    shapes_ = new ShapeChooser(names);

    auto* left = new QVBoxLayout;
    left->addWidget(shapes_);
    left->addWidget(properties_group());
    transverse_ = new TransverseSteelBoxes;
    left->addWidget(transverse_);
    left->addStretch();

    dimensions_ = new DimensionBoxes(kDimensionGroup, kDimensionGroup);
    auto* right = new QVBoxLayout;
    right->addWidget(dimensions_);
    right->addWidget(reinforcement_group());
    right->addStretch();

    auto* gen = push_button("GenSection", "Gen Section");
    auto* close_button = push_button("CloseButton", "Close");
    connect(gen, &QPushButton::clicked, this, &TypicalSectionWindow::generate);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    lay_out_window(this, {left, right}, {gen, close_button});

    connect(shapes_->list(), &QComboBox::currentIndexChanged, this, &TypicalSectionWindow::show_shape);
    show_shape();
}

QWidget* TypicalSectionWindow::properties_group() {
    auto* group = new QGroupBox("Section Properties");
    auto* grid = new QGridLayout(group);
    // The boxes are made once from this record and show_shape() does not touch them, so typed
    // properties survive a change of shape.
    const TypicalSectionInput defaults = typical_section_defaults(kRectangleColumn);
    int row = 0;
    for (const BuilderBox& b : defaults.boxes.boxes()) {
        if (b.group != "Section Properties") continue;
        kept_[b.name] = number_box(qt(b.name), qt(b.text));
        grid->addWidget(new QLabel(qt(b.caption)), row, 0);
        grid->addWidget(kept_[b.name], row++, 1);
    }
    return group;
}

QWidget* TypicalSectionWindow::reinforcement_group() {
    rebar_group_ = new QGroupBox("Reinforcement ");
    rebar_group_->setObjectName("Reinforcement");
    keep_room_when_hidden(rebar_group_);
    auto* grid = new QGridLayout(rebar_group_);
    grid->addWidget(new QLabel("Row"), 0, 1);
    grid->addWidget(new QLabel("Number"), 0, 2);
    grid->addWidget(new QLabel("Diameter"), 0, 3);
    const TypicalSectionInput defaults = typical_section_defaults(kRectangleColumn);
    for (int r = 1; r <= 3; ++r) {
        const std::string n = std::to_string(r);
        row_captions_[r - 1] = new QLabel;
        row_captions_[r - 1]->setObjectName(QString("RowLabel%1").arg(r));
        row_captions_[r - 1]->setMinimumWidth(90);
        grid->addWidget(row_captions_[r - 1], r, 0);
        int column = 1;
        for (const std::string& name : {"L" + n, "C" + n, "phi" + n}) {
            // For r = 1 the names are L1, C1 and phi1 in columns 1, 2 and 3. A name the record
            // lacks gets no box, but column still advances, so that the later ones stay under
            // their headings.
            if (defaults.boxes.has(name)) {
                kept_[name] = number_box(qt(name), qt(defaults.boxes.text(name)));
                kept_[name]->setFixedWidth(60);
                keep_room_when_hidden(kept_[name]);
                grid->addWidget(kept_[name], r, column);
            }
            ++column;
        }
    }
    kept_["s"] = number_box("s", qt(defaults.boxes.text("s")));
    kept_["s"]->setFixedWidth(60);
    grid->addWidget(new QLabel("Row Spacer"), 4, 0);
    grid->addWidget(kept_["s"], 4, 1);
    return rebar_group_;
}

void TypicalSectionWindow::showEvent(QShowEvent* event) {
    // Opening the window again resets row counts, but a show sent by the window system, such as
    // after minimising, leaves them as typed.
    if (!event->spontaneous()) show_shape();
    QWidget::showEvent(event);
}

void TypicalSectionWindow::show_shape() {
    const int k = shapes_->current();
    shapes_->show_sketch(typical_shape_sketch(k));

    rebar_group_->hide();
    const TypicalSectionInput defaults = typical_section_defaults(k);
    dimensions_->show_record(defaults.boxes);
    // Shapes numbered after kCircularColumn show no bar rows: the group hidden above stays hidden
    // and its boxes keep their texts.
    if (k > kCircularColumn) return;

    // The rows' counts start again from the shape's layout; layers,
    // diameters and the spacer keep what was typed.
    for (int r = 1; r <= 3; ++r) {
        const std::string n = std::to_string(r);
        const bool used = defaults.boxes.has("C" + n);
        row_captions_[r - 1]->setText(used ? qt(defaults.boxes.box("C" + n).group) : QString());
        // Rows 1 and 2 take the shape's count; the count of row 3 is left as it is.
        if (used && r < 3) kept_["C" + n]->setText(qt(defaults.boxes.text("C" + n)));
        for (const std::string& name : {"L" + n, "C" + n, "phi" + n})
            if (kept_.count(name)) kept_[name]->setVisible(used);
    }
    rebar_group_->show();
}

QLineEdit* TypicalSectionWindow::box(const std::string& name) const {
    const TypicalSectionInput defaults = typical_section_defaults(shapes_->current());
    if (!defaults.boxes.has(name)) return nullptr;
    if (QLineEdit* dim = dimensions_->box(defaults.boxes, name)) return dim;
    // at() throws std::out_of_range for a name that is in the record but has neither a dimension
    // box nor a kept one, so a new parameter needs one of the two.
    return kept_.at(name);
}

QString TypicalSectionWindow::caption(const std::string& name) const {
    const TypicalSectionInput defaults = typical_section_defaults(shapes_->current());
    // Labels of kept boxes are not stored, so their captions come from the record; a name found in
    // neither gives an empty string.
    if (const QLabel* label = dimensions_->caption(defaults.boxes, name)) return label->text();
    return defaults.boxes.has(name) ? qt(defaults.boxes.box(name).caption) : QString();
}

TypicalSectionInput TypicalSectionWindow::input() const {
    TypicalSectionInput in = typical_section_defaults(shapes_->current());
    for (const BuilderBox& b : in.boxes.boxes()) in.boxes.set(b.name, text_of(box(b.name)));
    return in;
}

void TypicalSectionWindow::generate() {
    const bool built = run_section_command(context_, "Build Typical Section", [this] {
        // Read before the build, so that a failure here comes before build_typical_section has
        // changed the model; stored after it, so that this value stands whatever the build leaves
        // in TRANSVERSE.
        const TransverseSteel transverse = read_transverse_steel(transverse_->texts());
        build_typical_section(context_.model, input());
        context_.model.TRANSVERSE = transverse;
    });
    if (!built) return;
    context_.section_changed();
    close();
}

}  // namespace nuv
