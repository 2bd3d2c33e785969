#pragma once
// "Build Section Openning" (Form20): one rectangular or circular opening,
// replacing any earlier one.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "builders/opening_section.h"
#include "ui/shape_chooser.h"
#include "ui/window_context.h"

namespace nuv {

class OpeningWindow : public QWidget {
    Q_OBJECT
public:
    OpeningWindow(WindowContext context, QWidget* owner);

    QComboBox* shape_list() const { return shapes_->list(); }
    // The four boxes top first: the first size ("Section Dim B" or "Section
    // Dim D"), the second size, "Location X(mm)", "Location Y(mm)".
    QLineEdit* box(int index) const { return boxes_[index]; }
    QLabel* caption(int index) const { return captions_[index]; }

    // "Gen Section Opening": builds from the boxes, refreshes the main
    // window and closes; a failure is shown and the window stays open.
    void generate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_shape();

    WindowContext context_;
    ShapeChooser* shapes_ = nullptr;
    QLabel* captions_[4] = {};
    QLineEdit* boxes_[4] = {};
};

}  // namespace nuv
