#pragma once
// The analysis window's printed reports: the figure report (title block,
// section drawing, data sheet, four interaction plots), the text report
// (four result tables) and the section summary. Each report is prepared
// first, running every analysis it needs and reading every typed box, and
// only then printed, so a report that fails leaves no half-printed job.

#include <array>
#include <string>

#include "analysis/working_set.h"
#include "common/text_file.h"
#include "loads/analysis_results.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/print_job.h"
#include "reports/curve_plots.h"

namespace nuv {

// A printed document's title: the section's name (its file's name without
// folder and extension) and the kind of report, "col - figure report".
std::string report_title(const std::string& section_file, const std::string& kind);

// The analysis window's boxes as typed: "Moment Angle", "Axial Force (kN)"
// and the load-combination check boxes.
struct ReportInputs {
    std::string moment_angle = "45";
    std::string axial_force = "1000";
    LoadCombMarks marks;
};

struct FigureReport {
    double angle = 0.0;  // the moment angle, degrees
    TextLines data_sheet;
    PmCurve pm_0, pm_90, pm_angle;
    MmCurve mm;
    LoadMarks loads;
    int DESIGN_CODE = 0;

    // False when a solve left a point that is not a number.
    bool finite() const { return pm_0.finite() && pm_90.finite() && pm_angle.finite() && mm.finite(); }
};

// Reads the boxes (ConversionError when one is not a number), refreshes
// the section centre, writes the data sheet and runs the P-M curves at 0,
// 90 and the moment angle (as typed, not negated) and the Myy-Mzz curve at
// the axial force. `results` keeps the last P-M and the Myy-Mzz runs.
FigureReport prepare_figure_report(Model& m, AnalysisWorkingSet& ws, const ReportInputs& inputs, Messages& msgs,
                                   AnalysisResults& results);
void print_figure_report(PrintJob& job, const Model& m, const FigureReport& report);

// The four result tables: P-M at 0, at 90 and at the moment angle, and
// Myy-Mzz at the axial force, each run just before its table is written.
struct TextReport {
    std::array<TextLines, 4> REPORT_LIST;
    bool finite = true;  // false when a solve left a point that is not a number
};
TextReport prepare_text_report(Model& m, AnalysisWorkingSet& ws, const ReportInputs& inputs, Messages& msgs,
                               AnalysisResults& results);
void print_text_report(PrintJob& job, const TextReport& report);

// The section summary from its second line on, 60 lines to a column and
// four columns to a page; a longer summary goes on over further pages.
void print_section_summary(PrintJob& job, const TextLines& summary);

// Line k (from 0) at (SX, SY + TH k), in the font in force.
void PRINT_SECTION_DATA_TEXT(Canvas& canvas, const TextLines& lines, int SX, int SY, int TH);

// Line k (from 0) at (SX, SY + 90 k) in "Courier New" 5 pt.
void PRINT_PM_TEXT(Canvas& canvas, const TextLines& lines, int SX, int SY);

}  // namespace nuv
