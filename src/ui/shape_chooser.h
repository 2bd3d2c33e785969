#pragma once
// The "Section Shape" list above a sketch of the chosen shape, as the
// typical, steel and opening windows show them.

#include <QComboBox>
#include <QWidget>
#include <string>
#include <vector>

#include "builders/shape_sketch.h"
#include "ui/canvas_picture.h"

namespace nuv {

class ShapeChooser : public QWidget {
public:
    explicit ShapeChooser(const std::vector<std::string>& shape_names, QWidget* parent = nullptr);

    QComboBox* list() const { return list_; }
    int current() const { return list_->currentIndex(); }
    void show_sketch(ShapeSketch sketch);

private:
    QComboBox* list_;
    CanvasPicture* picture_;
    ShapeSketch sketch_;
};

}  // namespace nuv
