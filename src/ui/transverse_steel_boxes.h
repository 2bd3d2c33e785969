#pragma once
// The group "Transverse Reinforcement" of the builders' windows: the
// kind (none, hoops, spirals, circular hoops), the bar, its spacing and
// yield strength and, for hoops, the legs each way.

#include <QGroupBox>

#include "commands/transverse_input.h"

class QComboBox;
class QLineEdit;

namespace nuv {

class TransverseSteelBoxes : public QGroupBox {
    Q_OBJECT
public:
    TransverseSteelBoxes();

    // The kind chosen and the texts of its boxes.
    TransverseTexts texts() const;

private:
    // Only the boxes of the chosen kind take input.
    void enable_for_kind();

    QComboBox* kind_ = nullptr;
    QLineEdit* diameter_ = nullptr;
    QLineEdit* spacing_ = nullptr;
    QLineEdit* yield_ = nullptr;
    QLineEdit* legs_x_ = nullptr;
    QLineEdit* legs_y_ = nullptr;
};

}  // namespace nuv
