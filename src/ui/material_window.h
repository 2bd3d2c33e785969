#pragma once
// "Concrete and Steel Material" (Form4): shows and edits the entries of the
// core concrete, steel and cover concrete tables, with the stress-strain
// diagram of the shown entry.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "model/materials.h"
#include "ui/canvas_picture.h"
#include "ui/window_context.h"

namespace nuv {

class MaterialWindow : public QWidget {
    Q_OBJECT
public:
    MaterialWindow(WindowContext context, QWidget* owner);

    QComboBox* type_list() const { return types_; }
    QComboBox* name_list() const { return names_; }
    // Boxes 1 to 5 of "Material Setting": name, modulus, then the three
    // boxes with switching captions; captions 3 to 5 belong to those.
    QLineEdit* box(int n) const { return boxes_[n - 1]; }
    QLabel* caption(int n) const { return captions_[n - 1]; }
    // Steel: the strain hardening boxes esh, esu, fsu/fy, blank for the
    // defaults of the grade's use (shown as placeholders).
    QLineEdit* hardening_box(int n) const { return hardening_[n - 1]; }
    QPushButton* swatch() const { return swatch_; }
    Color swatch_color() const { return colour_; }

    // Clicking the swatch: the colour chooser, then the swatch takes the choice.
    void choose_colour();
    // "Modify": stores the boxes into the shown entry; a box that is not a
    // number stops there with a message, the fields before it stored.
    void modify();

protected:
    void showEvent(QShowEvent* event) override;

private:
    MaterialTable table() const { return static_cast<MaterialTable>(types_->currentIndex()); }
    int entry() const { return names_->currentIndex() + 1; }
    void fill_names();
    void show_entry();
    void show_hardening(const TMAT& mat);
    void set_colour(const Color& c);
    void draw_diagram(Canvas& canvas);

    WindowContext context_;
    QComboBox* types_ = nullptr;
    QComboBox* names_ = nullptr;
    std::array<QLineEdit*, 5> boxes_{};
    std::array<QLabel*, 5> captions_{};
    QWidget* hardening_group_ = nullptr;
    std::array<QLineEdit*, 3> hardening_{};
    QPushButton* swatch_ = nullptr;
    Color colour_;
    CanvasPicture* picture_ = nullptr;
};

}  // namespace nuv
