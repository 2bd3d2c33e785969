#pragma once
// "Build Typical Section" (Form2): one of fifteen reinforced-concrete shapes
// from its dimensions, replacing the whole section.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "builders/typical_section.h"
#include "ui/shape_chooser.h"
#include "ui/dimension_boxes.h"
#include "ui/transverse_steel_boxes.h"
#include "ui/window_context.h"

namespace nuv {

class TypicalSectionWindow : public QWidget {
    Q_OBJECT
public:
    TypicalSectionWindow(WindowContext context, QWidget* owner);

    QComboBox* shape_list() const { return shapes_->list(); }
    // The box holding parameter `name` of the selected shape; null when the
    // shape has no such parameter.
    QLineEdit* box(const std::string& name) const;
    // The caption beside that box.
    QString caption(const std::string& name) const;

    // "Gen Section": builds from the boxes, the transverse steel included,
    // then refreshes the main window and closes; a failure is shown and the
    // window stays open.
    void generate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* properties_group();
    QWidget* reinforcement_group();
    // Resets the dimension boxes and the rows for the selected shape.
    void show_shape();
    TypicalSectionInput input() const;

    WindowContext context_;
    ShapeChooser* shapes_ = nullptr;
    DimensionBoxes* dimensions_ = nullptr;
    std::map<std::string, QLineEdit*> kept_;  // boxes outside "Section Dimension"
    std::array<QLabel*, 3> row_captions_{};
    QGroupBox* rebar_group_ = nullptr;
    TransverseSteelBoxes* transverse_ = nullptr;
};

}  // namespace nuv
