#pragma once
// "Add Rebar From Start Point to End Point" (Form11): a row of bars between
// the two selected bars.

#include <QLineEdit>
#include <QWidget>

#include "ui/window_context.h"

namespace nuv {

class LineRebarsWindow : public QWidget {
    Q_OBJECT
public:
    LineRebarsWindow(WindowContext context, QWidget* owner);

    QLineEdit* count_box() const { return count_; }
    QLineEdit* diameter_box() const { return diameter_; }

    // "Add Rebar": both boxes are read first; a box that is not a number is
    // shown and the window stays open. Otherwise the window closes, whether
    // or not two bars were selected.
    void add();

private:
    WindowContext context_;
    QLineEdit* count_ = nullptr;
    QLineEdit* diameter_ = nullptr;
};

}  // namespace nuv
