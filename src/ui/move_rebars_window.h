#pragma once
// "Move Rebars" (Form7): move or copy the selected bars by an offset, or
// place them at an x or a y.

#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "ui/window_context.h"

namespace nuv {

class MoveRebarsWindow : public QWidget {
    Q_OBJECT
public:
    MoveRebarsWindow(WindowContext context, QWidget* owner);

    // "Edit1" .. "Edit6" as the window names them: the offset (1, 2), the
    // coordinates to move to (3, 4), the first selected bar (5, 6).
    QLineEdit* box(int number) const { return boxes_[number - 1]; }

    // The buttons. Each reads its boxes before any bar changes; a box that
    // is not a number is shown and the window stays open.
    void move_by();
    void replicate();
    void move_to_x();
    void move_to_y();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs an edit, then redraws and closes; `needs_selection`: nothing at
    // all happens while no bar is selected.
    void edit(bool needs_selection, const std::function<void()>& command);

    WindowContext context_;
    QLineEdit* boxes_[6] = {};
};

}  // namespace nuv
