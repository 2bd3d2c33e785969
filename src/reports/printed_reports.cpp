/*
 * Prepares and prints the figure report, the text report and the section summary. The prepare
 * functions read the typed boxes, run the curve analyses and gather what is to be printed; the
 * print functions only lay that out, so a report must be prepared before it is printed. Preparing
 * also leaves the latest curves in the shared results. Page counts are settled before the first
 * label is written, because each label shows the total.
 */
#include "reports/printed_reports.h"

#include <algorithm>
#include <filesystem>

#include "analysis/load_fraction.h"
#include "common/parse.h"
#include "model/properties.h"
#include "reports/page_frame.h"
#include "reports/printed_section.h"
#include "reports/result_tables.h"
#include "reports/section_texts.h"
#include "reports/text_block.h"

namespace nuv {

// Drops the folder and the last extension: "jobs/col1.dat" with kind "figure" gives "col1 - figure
// report".
std::string report_title(const std::string& section_file, const std::string& kind) {
    return std::filesystem::path(section_file).stem().string() + " - " + kind + " report";
}

namespace {

struct TypedBoxes {
    double angle;
    double axial_force;
};

// Both boxes are read before anything runs.
TypedBoxes read_boxes(const ReportInputs& inputs) {
    const double angle = parse_double(inputs.moment_angle);
    return {angle, parse_double(inputs.axial_force)};
}

Font courier(int size) { return {"Courier New", size, false, colors::kBlack}; }


}  // namespace

FigureReport prepare_figure_report(Model& m, AnalysisWorkingSet& ws, const ReportInputs& inputs, Messages& msgs,
                                   AnalysisResults& results) {
    // Read ahead of the steps that change the model and the results.
    const TypedBoxes boxes = read_boxes(inputs);
    FigureReport r;
    r.angle = boxes.angle;
    r.DESIGN_CODE = m.DESIGN_CODE;
    CALC_POLY_CENTER_POINT(m);
    r.data_sheet = GEN_SECTION_DATA_TEXT(m, results.check);
    set_sec_kind(m);
    // The fixed angles 0 and 90 are kept in the report only; of the P-M curves, just the one at
    // the typed angle goes into the shared results below.
    r.pm_0 = RUN_PM_CURVE_ANALYSIS(m, ws, 0.0, msgs);
    r.pm_90 = RUN_PM_CURVE_ANALYSIS(m, ws, 90.0, msgs);
    r.pm_angle = RUN_PM_CURVE_ANALYSIS(m, ws, boxes.angle, msgs);
    r.mm = RUN_MM_CURVE_ANALYSIS(m, ws, boxes.axial_force, msgs);
    // Uses the check results as they stand; no check is run here.
    r.loads = load_marks(m, results.check, inputs.marks);
    results.pm = r.pm_angle;
    results.mm = r.mm;
    return r;
}

void print_figure_report(PrintJob& job, const Model& m, const FigureReport& r) {
    // The data sheet keeps inside its box: a smaller font first, then the
    // rest on further pages with the same frame.
    constexpr Box kDataSheetBox{425, 4100, 3005, 8912};
    // Laid out before anything is drawn, since the first page's label already needs the number of
    // pages.
    const TextBlockLayout sheet =
        fit_text_block(job.canvas(), r.data_sheet, {courier(8), 140, 5}, kDataSheetBox);
    Canvas& c = job.canvas();
    PRINT_DESIGN_SECTION(c, m, r.angle, 425, 1350, 2580, 2580);
    draw_text_block_page(c, sheet, 0, kDataSheetBox);
    // Set again because the data sheet may have been drawn in a smaller font to fit its box.
    c.set_font(courier(8));
    PRINT_TABLE_GRID(c, r.DESIGN_CODE);
    c.text_out(kPageLabelAt.x, kPageLabelAt.y, page_label(1, sheet.pages.size()));
    // The four plots form a two by two grid, 5150 wide and 3720 high each. The angle at the end of
    // each P-M call must be the one its curve was run with, as the load points are projected on
    // it.
    PRINT_PM_CURVE_IMAGE_PDF(c, r.pm_0, r.loads, r.DESIGN_CODE, 3100, 1350, 5150, 3720, 0.0);
    PRINT_PM_CURVE_IMAGE_PDF(c, r.pm_90, r.loads, r.DESIGN_CODE, 8350, 1350, 5150, 3720, 90.0);
    PRINT_PM_CURVE_IMAGE_PDF(c, r.pm_angle, r.loads, r.DESIGN_CODE, 3100, 5150, 5150, 3720, r.angle);
    PRINT_MM_CURVE_IMAGE_PDF(c, r.mm, r.loads, r.DESIGN_CODE, 8350, 5150, 5150, 3720);
    // Page 0 of the sheet shares the first printed page with the plots; later pages carry only the
    // rest of the text and the frame.
    for (size_t page = 1; page < sheet.pages.size(); ++page) {
        job.new_page();
        // Fetched again after new_page so that drawing goes to the current page.
        Canvas& next = job.canvas();
        draw_text_block_page(next, sheet, page, kDataSheetBox);
        next.set_font(courier(8));
        PRINT_TABLE_GRID(next, r.DESIGN_CODE);
        next.text_out(kPageLabelAt.x, kPageLabelAt.y, page_label(page + 1, sheet.pages.size()));
    }
    job.finish();
}

TextReport prepare_text_report(Model& m, AnalysisWorkingSet& ws, const ReportInputs& inputs, Messages& msgs,
                               AnalysisResults& results) {
    const TypedBoxes boxes = read_boxes(inputs);
    set_sec_kind(m);
    TextReport r;
    // The typed angle comes last on purpose of the loop below: results.pm is overwritten on each
    // turn and must end with that curve.
    const double angles[3] = {0.0, 90.0, boxes.angle};
    for (int i = 0; i < 3; ++i) {
        results.pm = RUN_PM_CURVE_ANALYSIS(m, ws, angles[i], msgs);
        r.REPORT_LIST[i] = GEN_PM_analysis_result(*results.pm, angles[i]);
        // One curve with a value that is not finite clears the flag for the whole report.
        r.finite = r.finite && results.pm->finite();
    }
    results.mm = RUN_MM_CURVE_ANALYSIS(m, ws, boxes.axial_force, msgs);
    r.REPORT_LIST[3] = GEN_MM_analysis_result(*results.mm, boxes.axial_force);
    r.finite = r.finite && results.mm->finite();
    return r;
}

void print_text_report(PrintJob& job, const TextReport& report) {
    // Each table keeps its title and column heads on every page; a long
    // curve goes on over as many pages as it needs.
    constexpr size_t kHeaderLines = 5, kLinesPerPage = 96;
    const int columns[4] = {425, 3825, 7225, 10625};
    std::array<std::vector<TextLines>, 4> paged;
    // Starts at 1 so that empty tables still give one framed and numbered page.
    size_t pages = 1;
    for (int i = 0; i < 4; ++i) {
        // The header takes 5 of the 96 lines, leaving 91 for rows. At 90 units a line from 450,
        // the last line starts at 9000, above the page label at 9300.
        paged[i] = page_table(report.REPORT_LIST[i], kHeaderLines, kLinesPerPage - kHeaderLines);
        pages = std::max(pages, paged[i].size());
    }
    for (size_t page = 0; page < pages; ++page) {
        if (page > 0) job.new_page();
        Canvas& c = job.canvas();
        // Tables may differ in length; a column whose table has ended stays blank while the others
        // go on.
        for (int i = 0; i < 4; ++i)
            if (page < paged[i].size()) PRINT_PM_TEXT(c, paged[i][page], columns[i], 450);
        c.text_out(425, 9300, page_label(page + 1, pages));
        // The frame is drawn over the finished page, so a filled brush would hide the tables.
        c.set_brush({c.brush().color, BrushStyle::Clear});
        c.rectangle(420, 445, 13420, 9445);
    }
    job.finish();
}

// Fills each page column by column, four columns of 60 lines.
void print_section_summary(PrintJob& job, const TextLines& summary) {
    constexpr int kRows = 60, kPerPage = 4 * kRows;
    const int count = std::max(static_cast<int>(summary.size()) - 1, 0);  // the first line, a rule, is left out
    // Rounds up: 301 lines leave 300 to print, which need 2 pages of 240. An empty summary still
    // gives one page.
    const int pages = std::max((count + kPerPage - 1) / kPerPage, 1);
    job.canvas().set_font(courier(8));
    job.canvas().set_brush({colors::kWhite, BrushStyle::Clear});
    for (int page = 0; page < pages; ++page) {
        if (page > 0) job.new_page();
        Canvas& c = job.canvas();
        // Slot 75 falls in the second column at row 15, so its text goes to x = 3675, y = 2690.
        // The index is one higher than the slot count to pass over the rule.
        for (int slot = 0; slot < kPerPage && page * kPerPage + slot < count; ++slot)
            c.text_out(425 + 3250 * (slot / kRows), 450 + 140 * (slot % kRows + 1), summary[page * kPerPage + slot + 1]);
        c.text_out(425, 9250, page_label(page + 1, pages));
        c.rectangle(425, 450, 13425, 9450);
    }
    job.finish();
}

// Writes in the canvas's current font and does not break pages; the caller must make sure the
// lines fit.
void PRINT_SECTION_DATA_TEXT(Canvas& canvas, const TextLines& lines, int SX, int SY, int TH) {
    for (size_t k = 0; k < lines.size(); ++k) canvas.text_out(SX, SY + TH * static_cast<int>(k), lines[k]);
}

void PRINT_PM_TEXT(Canvas& canvas, const TextLines& lines, int SX, int SY) {
    // The font is not put back, so text written afterwards, such as the text report's page label,
    // uses it too.
    canvas.set_font(courier(5));
    for (size_t k = 0; k < lines.size(); ++k) canvas.text_out(SX, SY + 90 * static_cast<int>(k), lines[k]);
}

}  // namespace nuv
