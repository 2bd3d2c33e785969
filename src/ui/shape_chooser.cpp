/*
 * Fills a list with shape names and paints the sketch last handed over by its user; the chooser
 * itself does not react to a change of selection.
 */
#include "ui/shape_chooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/form_parts.h"

namespace nuv {

ShapeChooser::ShapeChooser(const std::vector<std::string>& shape_names, QWidget* parent)
    : QWidget(parent), list_(new QComboBox), picture_(new CanvasPicture(240, 190)) {
    list_->setObjectName("SectionShape");
    for (const auto& name : shape_names) list_->addItem(qt(name));
    picture_->setObjectName("Image1");
    // The lambda reads sketch_ when the picture is painted, so show_sketch() just replaces it and
    // asks for an update.
    picture_->set_drawing([this](Canvas& c) { draw_shape_sketch(c, sketch_); });

    auto* shape_row = new QHBoxLayout;
    shape_row->addWidget(new QLabel("Section Shape"));
    shape_row->addWidget(list_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(shape_row);
    column->addWidget(picture_);
}

void ShapeChooser::show_sketch(ShapeSketch sketch) {
    sketch_ = std::move(sketch);
    picture_->update();
}

}  // namespace nuv
