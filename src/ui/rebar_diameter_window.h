#pragma once
// "Assign Rebar Diameter" (Form6): one diameter for every selected bar.

#include <QLineEdit>
#include <QWidget>

#include "ui/window_context.h"

namespace nuv {

class RebarDiameterWindow : public QWidget {
    Q_OBJECT
public:
    RebarDiameterWindow(WindowContext context, QWidget* owner);

    QLineEdit* diameter_box() const { return diameter_; }

    // "Assign": a box that is not a number is shown and the window stays open.
    void assign();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WindowContext context_;
    QLineEdit* diameter_ = nullptr;
};

}  // namespace nuv
