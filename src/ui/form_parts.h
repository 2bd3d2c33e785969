#pragma once
// Small pieces shared by the secondary windows.

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <string>

namespace nuv {

// An edit box of the width the number boxes share.
inline QLineEdit* number_box(const QString& object_name, const QString& text = "0") {
    auto* box = new QLineEdit(text);
    box->setObjectName(object_name);
    box->setFixedWidth(80);
    return box;
}

// A number box with its caption on the left, in row `row` of a two-column grid.
inline QLineEdit* labelled_edit(QGridLayout* grid, int row, const char* label, const char* name, const char* text) {
    auto* e = number_box(name, text);
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(e, row, 1);
    return e;
}

inline QPushButton* push_button(const QString& object_name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(object_name);
    b->setMinimumWidth(90);
    b->setAutoDefault(false);
    return b;
}

// A hidden widget keeps its room, so its window keeps its size.
inline void keep_room_when_hidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// The frame every builder and material window shares: its columns side by
// side above a row of buttons on the right; the window keeps a fixed size.
inline void lay_out_window(QWidget* window, std::initializer_list<QLayoutItem*> columns,
                           std::initializer_list<QPushButton*> buttons) {
    auto* column_row = new QHBoxLayout;
    for (QLayoutItem* column : columns) column_row->addItem(column);
    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    for (QPushButton* b : buttons) button_row->addWidget(b);
    auto* whole = new QVBoxLayout(window);
    whole->addLayout(column_row);
    whole->addLayout(button_row);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

// The width a window needs for its whole caption in the title bar, the
// title bar's buttons included.
inline int title_room(const QWidget* window) {
    constexpr int kTitleBarButtons = 160;
    return window->fontMetrics().horizontalAdvance(window->windowTitle()) * 6 / 5 + kTitleBarButtons;
}

inline QString qt(const std::string& text) { return QString::fromStdString(text); }
inline std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace nuv
