#include "ui/opening_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/form_parts.h"

namespace nuv {

OpeningWindow::OpeningWindow(WindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    setObjectName("Form20");
    setWindowTitle("Build Section Openning");

    shapes_ = new QComboBox;
    shapes_->setObjectName("SectionShape");
    for (int k = 0; k < kOpeningShapeCount; ++k) shapes_->addItem(qt(opening_shape_name(k)));
    picture_ = new CanvasPicture(240, 190);
    picture_->setObjectName("Image1");
    picture_->set_drawing([this](Canvas& c) { draw_shape_sketch(c, sketch_); });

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
        keep_room_when_hidden(boxes_[i]);
        grid->addWidget(captions_[i], i, 0);
        grid->addWidget(boxes_[i], i, 1);
    }

    auto* left = new QVBoxLayout;
    auto* shape_row = new QHBoxLayout;
    shape_row->addWidget(new QLabel("Section Shape"));
    shape_row->addWidget(shapes_, 1);
    left->addLayout(shape_row);
    left->addWidget(picture_);
    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addStretch();

    auto* gen = push_button("GenSectionOpening", "Gen Section Opening");
    auto* close_button = push_button("CloseButton", "Close");
    connect(gen, &QPushButton::clicked, this, &OpeningWindow::generate);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    lay_out_window(this, {left, right}, {gen, close_button});

    connect(shapes_, &QComboBox::currentIndexChanged, this, &OpeningWindow::show_shape);
    show_shape();
}

void OpeningWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) show_shape();
    QWidget::showEvent(event);
}

void OpeningWindow::show_shape() {
    const bool rect = shapes_->currentIndex() == kRectangleOpening;
    sketch_ = opening_shape_sketch(shapes_->currentIndex());
    picture_->update();
    captions_[0]->setText(rect ? "Section Dim B" : "Section Dim D");
    captions_[1]->setVisible(rect);
    boxes_[1]->setVisible(rect);
}

void OpeningWindow::generate() {
    const int k = shapes_->currentIndex();
    OpeningInput in = opening_defaults(k);
    const std::vector<int> used = k == kRectangleOpening ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 2, 3};
    for (size_t i = 0; i < used.size(); ++i) in.boxes.set(in.boxes.boxes()[i].name, text_of(boxes_[used[i]]));
    if (!run_window_command(context_.dialogs, [&] { build_opening(context_.model, in); })) return;
    context_.section_changed();
    close();
}

}  // namespace nuv
