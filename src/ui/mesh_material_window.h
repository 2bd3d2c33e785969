#pragma once
// "Mesh Material Setting" (Form23): the material entry of every fibre of
// each kind.

#include <QComboBox>
#include <QWidget>

#include "ui/window_context.h"

namespace nuv {

class MeshMaterialWindow : public QWidget {
    Q_OBJECT
public:
    MeshMaterialWindow(WindowContext context, QWidget* owner);

    // ComboBox1 .. ComboBox4: core concrete, cover concrete, structural
    // steel, rebar steel.
    QComboBox* list(int number) const { return lists_[number - 1]; }

    // "Assign Material": every fibre gets its kind's chosen entry; the
    // window stays open.
    void assign();

protected:
    void showEvent(QShowEvent* event) override;

private:
    WindowContext context_;
    QComboBox* lists_[4] = {};
};

}  // namespace nuv
