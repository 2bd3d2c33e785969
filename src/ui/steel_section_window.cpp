/*
 * Offers the steel shapes with a sketch, their dimension boxes and an angle, and builds the chosen
 * one into the model. Selecting a shape or opening the window shows that shape's sketch and
 * default record; generating goes the other way, from the boxes into a fresh record that the
 * builder takes. The parameter names in the record link the two directions.
 */
#include "ui/steel_section_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/shape_chooser.h"

namespace nuv {

SteelSectionWindow::SteelSectionWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kSteelSectionWindow);
    setWindowTitle("Build Steel Section");

    std::vector<std::string> names;
    for (int k = 0; k < kSteelShapeCount; ++k) names.push_back(steel_shape_name(k));
    shapes_ = new ShapeChooser(names);
    // Steel dimensions carry no group in the builder's record.
    dimensions_ = new DimensionBoxes("Section Dimension", "");

    auto* angle_group = new QGroupBox("Rotate Angle");
    auto* angle_row = new QHBoxLayout(angle_group);
    angle_ = number_box("angle", "0");
    angle_row->addWidget(new QLabel("Section Angle"));
    angle_row->addWidget(angle_);

    auto* left = new QVBoxLayout;
    left->addWidget(shapes_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(dimensions_);
    right->addWidget(angle_group);
    right->addStretch();

    auto* gen = push_button("GenSection", "Gen Section");
    auto* close_button = push_button("CloseButton", "Close");
    connect(gen, &QPushButton::clicked, this, &SteelSectionWindow::generate);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    lay_out_window(this, {left, right}, {gen, close_button});

    connect(shapes_->list(), &QComboBox::currentIndexChanged, this, &SteelSectionWindow::show_shape);
    // The list was filled before the connection was made, so its first selection did not reach
    // show_shape(); this call makes up for it.
    show_shape();
}

void SteelSectionWindow::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as restoring a minimised window; the
    // boxes are left as they are then.
    if (!event->spontaneous()) show_shape();
    QWidget::showEvent(event);
}

void SteelSectionWindow::show_shape() {
    const int k = shapes_->current();
    shapes_->show_sketch(steel_shape_sketch(k));
    dimensions_->show_record(steel_section_defaults(k).boxes);
}

QLineEdit* SteelSectionWindow::box(const std::string& name) const {
    if (name == "angle") return angle_;
    return dimensions_->box(steel_section_defaults(shapes_->current()).boxes, name);
}

void SteelSectionWindow::generate() {
    SteelSectionInput in = steel_section_defaults(shapes_->current());
    for (const BuilderBox& b : in.boxes.boxes()) in.boxes.set(b.name, text_of(box(b.name)));
    // A false result leaves the window open with the boxes as typed; the refresh and the close
    // belong to a finished build.
    if (!run_section_command(context_, "Build Steel Section", [&] { build_steel_section(context_.model, in); }))
        return;
    context_.section_changed();
    close();
}

}  // namespace nuv
