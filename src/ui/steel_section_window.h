#pragma once
// "Build Steel Section" (Form13): one structural steel shape, optionally
// turned, as the section's only steel polygon.

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "builders/steel_section.h"
#include "ui/shape_chooser.h"
#include "ui/dimension_boxes.h"
#include "ui/window_context.h"

namespace nuv {

class SteelSectionWindow : public QWidget {
    Q_OBJECT
public:
    SteelSectionWindow(WindowContext context, QWidget* owner);

    QComboBox* shape_list() const { return shapes_->list(); }
    // The box holding parameter `name` of the selected shape (null when the
    // shape has none); "angle" is "Section Angle".
    QLineEdit* box(const std::string& name) const;

    // "Gen Section": builds from the boxes, refreshes the main window and
    // closes; a failure is shown and the window stays open.
    void generate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_shape();

    WindowContext context_;
    ShapeChooser* shapes_ = nullptr;
    DimensionBoxes* dimensions_ = nullptr;
    QLineEdit* angle_ = nullptr;
};

}  // namespace nuv
