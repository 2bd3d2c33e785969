/*
 * Reuses a fixed set of caption and box pairs for whichever shape is shown: the record's boxes of
 * the matching group fill the rows from the top, and the remaining rows stay hidden. Lookups by
 * name count through the record in the same way, so they find the right widget only for a record
 * with the same box order as the one last shown.
 */
#include "ui/dimension_boxes.h"

#include <QGridLayout>

#include "ui/form_parts.h"

namespace nuv {

DimensionBoxes::DimensionBoxes(const QString& title, std::string group)
    : QGroupBox(title), group_(std::move(group)) {
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kCount; ++i) {
        captions_[i] = new QLabel;
        captions_[i]->setObjectName(QString("DimLabel%1").arg(i + 1));
        captions_[i]->setMinimumWidth(150);
        boxes_[i] = number_box(QString("Dim%1").arg(i + 1));
        keep_room_when_hidden(boxes_[i]);
        grid->addWidget(captions_[i], i, 0);
        grid->addWidget(boxes_[i], i, 1);
    }
}

void DimensionBoxes::show_record(const BuilderInput& record) {
    for (int i = 0; i < kCount; ++i) {
        captions_[i]->clear();
        boxes_[i]->hide();
        boxes_[i]->setText("0");
    }
    int i = 0;
    for (const BuilderBox& b : record.boxes()) {
        if (!holds(b) || i == kCount) continue;
        captions_[i]->setText(qt(b.caption));
        boxes_[i]->setText(qt(b.text));
        boxes_[i++]->show();
    }
}

// Counts matching boxes only: for groups A, B, A with group_ A, the third box has slot 1. An
// eighth match gives -1, so callers do not index past the arrays.
int DimensionBoxes::slot(const BuilderInput& record, const std::string& name) const {
    int i = 0;
    for (const BuilderBox& b : record.boxes()) {
        if (!holds(b)) continue;
        if (b.name == name) return i < kCount ? i : -1;
        ++i;
    }
    return -1;
}

QLineEdit* DimensionBoxes::box(const BuilderInput& record, const std::string& name) const {
    const int i = slot(record, name);
    return i < 0 ? nullptr : boxes_[i];
}

QLabel* DimensionBoxes::caption(const BuilderInput& record, const std::string& name) const {
    const int i = slot(record, name);
    return i < 0 ? nullptr : captions_[i];
}

}  // namespace nuv
