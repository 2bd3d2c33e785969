/*
 * Lets the user pick an opening shape, type its sizes and location, and build it into the model.
 * One set of four boxes serves both kinds of shape: show_shape() hides the second size for
 * anything but the rectangle, and generate() maps the boxes still in use onto the chosen shape's
 * inputs. The two methods must agree on which boxes a shape uses.
 */
#include "ui/opening_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/shape_chooser.h"

namespace nuv {

OpeningWindow::OpeningWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName(names::kOpeningWindow);
    setWindowTitle("Build Section Openning");

    std::vector<std::string> names;
    // The position in the list is the shape number, which current() is later compared with and
    // passed on as.
    for (int k = 0; k < kOpeningShapeCount; ++k) names.push_back(opening_shape_name(k));
    shapes_ = new ShapeChooser(names);

    // The boxes start from the rectangle's defaults and keep their texts
    // when the shape changes.
    auto* group = new QGroupBox("Section Dimension");
    auto* grid = new QGridLayout(group);
    const OpeningInput defaults = opening_defaults(kRectangleOpening);
    for (int i = 0; i < 4; ++i) {
        const BuilderBox& b = defaults.boxes.boxes()[i];
        captions_[i] = new QLabel(qt(b.caption));
        captions_[i]->setObjectName(QString("Label%1").arg(i + 1));
        captions_[i]->setMinimumWidth(110);
        boxes_[i] = number_box(QString("Edit%1").arg(i + 1), qt(b.text));
        // The second size box gets hidden for a circle; holding its room keeps the rows below from
        // jumping.
        keep_room_when_hidden(boxes_[i]);
        grid->addWidget(captions_[i], i, 0);
        grid->addWidget(boxes_[i], i, 1);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(shapes_);
    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addStretch();

    auto* gen = push_button("GenSectionOpening", "Gen Section Opening");
    auto* close_button = push_button("CloseButton", "Close");
    connect(gen, &QPushButton::clicked, this, &OpeningWindow::generate);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    lay_out_window(this, {left, right}, {gen, close_button});

    // Connected once the captions and boxes exist, since show_shape() uses them. The direct call
    // then sets up the first shape without waiting for a change of the list.
    connect(shapes_->list(), &QComboBox::currentIndexChanged, this, &OpeningWindow::show_shape);
    show_shape();
}

void OpeningWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) show_shape();
    QWidget::showEvent(event);
}

void OpeningWindow::show_shape() {
    const bool rect = shapes_->current() == kRectangleOpening;
    shapes_->show_sketch(opening_shape_sketch(shapes_->current()));
    captions_[0]->setText(rect ? "Section Dim B" : "Section Dim D");
    captions_[1]->setVisible(rect);
    boxes_[1]->setVisible(rect);
}

void OpeningWindow::generate() {
    const int k = shapes_->current();
    OpeningInput in = opening_defaults(k);
    // Entry i is the window box that feeds the shape's input i. For a circle, input 1 comes from
    // boxes_[2], the X location, because the hidden boxes_[1] is passed over.
    const std::vector<int> used = k == kRectangleOpening ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 2, 3};
    for (size_t i = 0; i < used.size(); ++i) in.boxes.set(in.boxes.boxes()[i].name, text_of(boxes_[used[i]]));
    if (!run_section_command(context_, "Build Section Opening", [&] { build_opening(context_.model, in); }))
        return;
    // Reached after a successful build, so a failed one neither refreshes the main window nor
    // closes this one.
    context_.section_changed();
    close();
}

}  // namespace nuv
