/*
 * Builds a grid of six labelled text boxes, filled at the start with the texts of a default-made
 * FailureCurveTexts, and copies what they hold back into such a record when asked. The texts
 * travel exactly as typed; no number is parsed or checked on the way.
 */
#include "ui/confined_law_boxes.h"

#include <QGridLayout>
#include <QLineEdit>

#include "ui/form_parts.h"

namespace nuv {

ConfinedLawBoxes::ConfinedLawBoxes() : QGroupBox("Confined Laws") {
    setObjectName("ConfinedLaws");
    const FailureCurveTexts defaults;
    auto* grid = new QGridLayout(this);
    concrete_factor_ = labelled_edit(grid, 0, "f'c Factor", "ConcreteFactor", defaults.concrete_factor.c_str());
    steel_factor_ = labelled_edit(grid, 1, "fy Factor", "SteelFactor", defaults.steel_factor.c_str());
    spalling_ = labelled_edit(grid, 2, "Spalling Strain", "SpallingStrain", defaults.spalling_strain.c_str());
    hardening_ = labelled_edit(grid, 3, "Hardening Strain esh", "HardeningStrain", defaults.hardening_strain.c_str());
    ultimate_ = labelled_edit(grid, 4, "Ultimate Strain esu", "UltimateStrain", defaults.ultimate_strain.c_str());
    ratio_ = labelled_edit(grid, 5, "fsu/fy", "FsuRatio", defaults.ultimate_ratio.c_str());
    // Qt draws the placeholder just while a box is empty, so the hint shows what a blank means
    // without becoming part of the text that fill reads.
    for (QLineEdit* grade_value : {hardening_, ultimate_, ratio_}) {
        grade_value->setPlaceholderText("the grade's");
        grade_value->setToolTip("Blank: each steel grade's own value; a typed value applies to every steel grade");
    }
}

// A box the user has emptied hands over an empty string, not the default it started with.
void ConfinedLawBoxes::fill(FailureCurveTexts& typed) const {
    typed.concrete_factor = text_of(concrete_factor_);
    typed.steel_factor = text_of(steel_factor_);
    typed.spalling_strain = text_of(spalling_);
    typed.hardening_strain = text_of(hardening_);
    typed.ultimate_strain = text_of(ultimate_);
    typed.ultimate_ratio = text_of(ratio_);
}

}  // namespace nuv
