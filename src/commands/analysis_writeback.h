#pragma once
// What an analysis writes into the model on its way: the fibres' and the
// control points' strains and stresses, the steel grades' design strength
// and the section kind (the fibres' constants it refreshes are those of a
// current mesh already; what a check finds goes to its outcome only). Kept
// before a command that may be cancelled and put back when it is, so that a
// cancelled command leaves the model exactly as it was.

#include <vector>

#include "model/model.h"

namespace nuv {

class AnalysisWriteBack {
public:
    explicit AnalysisWriteBack(const Model& m);
    void restore(Model& m) const;

private:
    std::vector<double> fibre_eps_, fibre_stress_, control_eps_;
    std::vector<double> steel_fy1_;
    int sec_kind_ = 0;
};

}  // namespace nuv
