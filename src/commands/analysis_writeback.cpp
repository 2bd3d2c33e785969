/*
 * Copies the values by list position on construction and writes them back on restore, so it must
 * be built before the analysis runs and restored into the same model.
 */
#include "commands/analysis_writeback.h"

namespace nuv {

AnalysisWriteBack::AnalysisWriteBack(const Model& m) : sec_kind_(m.SEC_KIND) {
    fibre_eps_.reserve(m.FIB.size());
    fibre_stress_.reserve(m.FIB.size());
    for (const TFIB& f : m.FIB) {
        fibre_eps_.push_back(f.EPS);
        fibre_stress_.push_back(f.STRESS);
    }
    for (const TCFIB& c : m.CFIB) control_eps_.push_back(c.EPS);
    for (const TMAT& s : m.STEEL_MAT) steel_fy1_.push_back(s.FY1);
}

// An analysis changes values, never the sizes of the lists.
void AnalysisWriteBack::restore(Model& m) const {
    // Each loop stops at the shorter of the model's list and the saved one, so neither is read
    // past its end.
    for (std::size_t i = 0; i < m.FIB.size() && i < fibre_eps_.size(); ++i) {
        m.FIB[i].EPS = fibre_eps_[i];
        m.FIB[i].STRESS = fibre_stress_[i];
    }
    for (std::size_t i = 0; i < m.CFIB.size() && i < control_eps_.size(); ++i) m.CFIB[i].EPS = control_eps_[i];
    for (std::size_t i = 0; i < m.STEEL_MAT.size() && i < steel_fy1_.size(); ++i) m.STEEL_MAT[i].FY1 = steel_fy1_[i];
    m.SEC_KIND = sec_kind_;
}

}  // namespace nuv
