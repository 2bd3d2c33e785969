#pragma once
// "Build Composite Section" (Form18): ten ready-made RC, SRC and CFT
// sections. "Input Data" (and every change of the type) captures the boxes
// the type uses and previews them; "Gen Section" builds from the captured
// values only, with the transverse steel as its group shows it. The window
// captures its defaults when it is made, so a section can be built before
// any capture.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <map>
#include <string>

#include "builders/composite_section.h"
#include "ui/canvas_picture.h"
#include "ui/window_context.h"

namespace nuv {

class TransverseSteelBoxes;

class CompositeSectionWindow : public QWidget {
    Q_OBJECT
public:
    CompositeSectionWindow(WindowContext context, QWidget* owner);

    QComboBox* type_list() const { return types_; }
    // The box of letter `name` (B, H, c, s, LX ... DC, W1 ... t2).
    QLineEdit* box(const std::string& name) const { return boxes_.at(name); }
    QGroupBox* steel_group(int n) const { return n == 1 ? steel1_ : steel2_; }
    // The values the last capture took, as a builder record of the captured type.
    CompositeSectionInput captured() const;

    // "Input Data": captures the boxes the type uses and previews them; a box
    // that is not a number stops the capture there, with a message.
    void input_data();
    // "Gen Section": builds from the captured values with the transverse
    // steel (read and checked first), refreshes the main window and closes;
    // a failure is shown and the window stays open.
    void generate();

private:
    QGroupBox* concrete_group(const BuilderInput& all);
    QGroupBox* steel_group_box(const BuilderInput& all, const std::string& n);
    void add_box(QGridLayout* grid, const BuilderBox& b, int row, int column, bool with_caption);
    void show_type();
    void capture();

    WindowContext context_;
    QComboBox* types_ = nullptr;
    CanvasPicture* picture_ = nullptr;
    TransverseSteelBoxes* transverse_ = nullptr;
    QGroupBox* steel1_ = nullptr;
    QGroupBox* steel2_ = nullptr;
    std::map<std::string, QLineEdit*> boxes_;
    std::map<std::string, QLabel*> captions_;
    int captured_type_ = kRectRcColumn;
    std::map<std::string, std::string> captured_;
};

}  // namespace nuv
