#include "ui/steel_section_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/form_parts.h"

namespace nuv {

SteelSectionWindow::SteelSectionWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName("Form13");
    setWindowTitle("Build Steel Section");

    shapes_ = new QComboBox;
    shapes_->setObjectName("SectionShape");
    for (int k = 0; k < kSteelShapeCount; ++k) shapes_->addItem(qt(steel_shape_name(k)));
    picture_ = new CanvasPicture(240, 190);
    picture_->setObjectName("Image1");
    picture_->set_drawing([this](Canvas& c) { draw_shape_sketch(c, sketch_); });
    // Steel dimensions carry no group in the builder's record.
    dimensions_ = new DimensionBoxes("Section Dimension", "");

    auto* angle_group = new QGroupBox("Rotate Angle");
    auto* angle_row = new QHBoxLayout(angle_group);
    angle_ = number_box("angle", "0");
    angle_row->addWidget(new QLabel("Section Angle"));
    angle_row->addWidget(angle_);

    auto* left = new QVBoxLayout;
    auto* shape_row = new QHBoxLayout;
    shape_row->addWidget(new QLabel("Section Shape"));
    shape_row->addWidget(shapes_, 1);
    left->addLayout(shape_row);
    left->addWidget(picture_);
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

    connect(shapes_, &QComboBox::currentIndexChanged, this, &SteelSectionWindow::show_shape);
    show_shape();
}

void SteelSectionWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) show_shape();
    QWidget::showEvent(event);
}

void SteelSectionWindow::show_shape() {
    const int k = shapes_->currentIndex();
    sketch_ = steel_shape_sketch(k);
    picture_->update();
    dimensions_->show_record(steel_section_defaults(k).boxes);
}

QLineEdit* SteelSectionWindow::box(const std::string& name) const {
    if (name == "angle") return angle_;
    return dimensions_->box(steel_section_defaults(shapes_->currentIndex()).boxes, name);
}

void SteelSectionWindow::generate() {
    SteelSectionInput in = steel_section_defaults(shapes_->currentIndex());
    for (const BuilderBox& b : in.boxes.boxes()) in.boxes.set(b.name, text_of(box(b.name)));
    if (!run_window_command(context_.dialogs, [&] { build_steel_section(context_.model, in); })) return;
    context_.section_changed();
    close();
}

}  // namespace nuv
