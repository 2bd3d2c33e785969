/*
 * Adds six captioned read-only boxes to a grid owned by the caller and later writes the texts of
 * one load combination into them, matching box and value purely by position.
 */
#include "ui/critical_comb_boxes.h"

#include <QLabel>

namespace nuv {

CriticalCombBoxes::CriticalCombBoxes(QGridLayout* grid, int first_row, const Captions& captions) {
    const std::array<std::pair<const char*, const char*>, 6> rows{{
        {captions.index_label, captions.index_name},
        {"Comb Name", "CombName"},
        {captions.fraction_label, captions.fraction_name},
        {"Axial Force P[kN]", "AxialForceP"},
        {"Moment Mxx[kNm]", "MomentMxx"},
        {"Moment Myy[kNm]", "MomentMyy"},
    }};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(rows[i].second);
        box->setReadOnly(true);
        box->setFixedWidth(110);
        // With first_row 3, the six boxes take grid rows 3 to 8.
        const int row = first_row + static_cast<int>(i);
        grid->addWidget(new QLabel(rows[i].first), row, 0);
        grid->addWidget(box, row, 1);
        boxes_[i] = box;
    }
}

void CriticalCombBoxes::fill(const CriticalCombValues& v) {
    // The order must match the constructor's rows: position 2 is the load fraction in both.
    // Reordering one alone would put values beside the wrong captions.
    const std::array<const std::string*, 6> texts{&v.index, &v.name, &v.load_fraction, &v.P, &v.MX, &v.MY};
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::fromStdString(*texts[i]));
}

}  // namespace nuv
