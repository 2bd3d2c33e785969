#pragma once
// "Show Table": the table of a tree node, running the analysis of a result
// table first so the table shows the section as it is now.

#include <string>

#include "analysis/working_set.h"
#include "exchange/data_table.h"
#include "loads/analysis_results.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// The analysis window's boxes as typed.
struct TableInputs {
    std::string moment_angle = "45";    // "Moment Angle"
    std::string axial_force = "1000";   // "Axial Force (kN)"
};

inline constexpr const char* kNoFailureRunMessage =
    "No moment-curvature run to failure yet: run the M-Phi analysis with the confined laws first.";

// Reads both boxes as numbers first, for every index (ConversionError on
// the first that is not one). Indices 13 to 15 run the P-M curve at 0, 90
// and the typed angle (as typed), 16 the Myy-Mzz curve at the typed axial
// force, each into `results` (SEC_KIND set first, the fibre materials as
// the last mesh or P-M run left them); the table is then built from the
// results holder. Indices 17 and 18 show the last run to failure of the
// results holder; without one, their heads only and kNoFailureRunMessage
// in `msgs`. Groups and indices outside the tree give the cleared
// table. Refusals of the runs (AnalysisRefused) pass through.
DataTable SHOW_TABLE(int index, Model& m, AnalysisWorkingSet& ws, AnalysisResults& results, const TableInputs& typed,
                     Messages& msgs);

}  // namespace nuv
