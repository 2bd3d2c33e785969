#pragma once
// The group "Confined Laws" of the M-Phi window: the expected-strength
// factors and the strains of the confined law set.

#include <QGroupBox>

#include "commands/failure_curve_inputs.h"

class QLineEdit;

namespace nuv {

class ConfinedLawBoxes : public QGroupBox {
    Q_OBJECT
public:
    ConfinedLawBoxes();

    // The laws' boxes into `typed`; its axial force and steps stay.
    void fill(FailureCurveTexts& typed) const;

private:
    QLineEdit* concrete_factor_ = nullptr;
    QLineEdit* steel_factor_ = nullptr;
    QLineEdit* spalling_ = nullptr;
    QLineEdit* hardening_ = nullptr;
    QLineEdit* ultimate_ = nullptr;
    QLineEdit* ratio_ = nullptr;
};

}  // namespace nuv
