#pragma once
// "Assign Meshes Material Type" (Form22): the material kind of the selected
// fibres.

#include <QComboBox>
#include <QWidget>

#include "ui/window_context.h"

namespace nuv {

class MeshTypeWindow : public QWidget {
    Q_OBJECT
public:
    MeshTypeWindow(WindowContext context, QWidget* owner);

    QComboBox* kind_list() const { return kinds_; }

    // "Assign Material Type": the selected fibres get the kind and its first
    // material entry; the fibre selection empties and the window closes.
    void assign();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WindowContext context_;
    QComboBox* kinds_ = nullptr;
};

}  // namespace nuv
