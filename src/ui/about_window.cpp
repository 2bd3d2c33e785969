/*
 * Builds a small fixed-size dialog with a picture, two lines of text and a Close button, all in
 * the constructor.
 */
#include "ui/about_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/icons.h"
#include "ui/object_names.h"

namespace nuv {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kAboutWindow);
    setWindowTitle("About NUV Section");
    // Not modal, so the other windows stay usable while it is open.
    setModal(false);
    setFixedSize(455, 268);

    auto* group = new QGroupBox("About NUV Section", this);
    auto* picture = new QLabel(group);
    picture->setPixmap(product_picture(100, 100));
    picture->setFixedSize(100, 100);
    auto* product = new QLabel("nuv section v1.0", group);
    QFont large = product->font();
    large.setPointSize(20);
    large.setBold(true);
    product->setFont(large);
    auto* version = new QLabel("version 2022-04-07", group);
    auto* texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(version);
    // The stretch takes the spare height and keeps both labels at the top beside the picture.
    texts->addStretch();
    auto* row = new QHBoxLayout(group);
    row->addWidget(picture);
    row->addLayout(texts);

    auto* close = new QPushButton("Close", this);
    close->setObjectName(names::kAboutCloseButton);
    // Closing only hides the dialog, as no delete-on-close attribute is set here; its parent, if
    // given, destroys it.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace nuv
