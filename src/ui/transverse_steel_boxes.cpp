/*
 * Shows the kind of transverse steel with its texts and hands both over unparsed. The position in
 * the kind list is cast straight to TransverseKind, and a change of kind switches which boxes take
 * input.
 */
#include "ui/transverse_steel_boxes.h"

#include <QComboBox>
#include <QGridLayout>

#include "ui/form_parts.h"

namespace nuv {

namespace {

// The list's items in the order of TransverseKind.
const char* const kKindItems[] = {"None", "Hoops", "Spirals", "Circular Hoops"};

}  // namespace

TransverseSteelBoxes::TransverseSteelBoxes() : QGroupBox("Transverse Reinforcement") {
    setObjectName("TransverseReinforcement");
    auto* grid = new QGridLayout(this);
    kind_ = new QComboBox;
    kind_->setObjectName("TransverseKind");
    for (const char* item : kKindItems) kind_->addItem(item);
    grid->addWidget(new QLabel("Kind"), 0, 0);
    grid->addWidget(kind_, 0, 1);
    diameter_ = labelled_edit(grid, 1, "Bar Diameter (mm)", "TransverseDiameter", "10");
    spacing_ = labelled_edit(grid, 2, "Spacing (mm)", "TransverseSpacing", "100");
    yield_ = labelled_edit(grid, 3, "Yield Strength fyh (MPa)", "TransverseYield", "500");
    legs_x_ = labelled_edit(grid, 4, "Legs along X", "TransverseLegsX", "2");
    legs_y_ = labelled_edit(grid, 5, "Legs along Y", "TransverseLegsY", "2");
    connect(kind_, &QComboBox::currentIndexChanged, this, &TransverseSteelBoxes::enable_for_kind);
    // The first item is already selected, but that happened before the connection, so the boxes
    // are disabled for None here.
    enable_for_kind();
}

TransverseTexts TransverseSteelBoxes::texts() const {
    // Disabled boxes are read too: with Spirals the legs still come back as "2" unless edited, so
    // the kind tells which texts count.
    return {static_cast<TransverseKind>(kind_->currentIndex()), text_of(diameter_), text_of(spacing_), text_of(yield_),
            text_of(legs_x_), text_of(legs_y_)};
}

void TransverseSteelBoxes::enable_for_kind() {
    const auto kind = static_cast<TransverseKind>(kind_->currentIndex());
    // Spirals, for example, enables diameter, spacing and yield and leaves both leg boxes off;
    // Hoops enables all five.
    for (QLineEdit* box : {diameter_, spacing_, yield_}) box->setEnabled(kind != TransverseKind::kNone);
    for (QLineEdit* box : {legs_x_, legs_y_}) box->setEnabled(kind == TransverseKind::kHoops);
}

}  // namespace nuv
