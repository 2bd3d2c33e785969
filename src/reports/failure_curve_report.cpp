/*
 * Lays the report and its table out in pages and prints them. The paging works on lines of text
 * alone and needs no print job; the printing then places each finished page.
 */
#include "reports/failure_curve_report.h"

#include "reports/failure_curve_text.h"
#include "reports/text_block.h"

namespace nuv {

std::vector<TextLines> failure_report_pages(const FailureCurve& curve, size_t rows) {
    const TextLines report = failure_curve_report(curve);
    const TextLines table = failure_curve_table(curve);
    // The first line of the report must be its title and the first line of the table its column
    // heads, as both are repeated here.
    const TextLines continued_heads{report.front() + " (continued)", "", table.front()};
    TextLines page = report;
    page.push_back("");
    page.push_back(table.front());
    std::vector<TextLines> pages;
    size_t rows_on_page = 0;
    // Row 0 is the heads, already on the page. With 62 lines a page, the 3 lines of repeated heads
    // leave room for 59 rows.
    for (size_t i = 1; i < table.size(); ++i) {
        // Every page carries at least one row, however long its heads.
        if (rows_on_page > 0 && page.size() >= rows) {
            pages.push_back(page);
            page = continued_heads;
            rows_on_page = 0;
        }
        page.push_back(table[i]);
        ++rows_on_page;
    }
    // The page in hand is added after the loop, so a table without rows still gives one page.
    pages.push_back(page);
    return pages;
}

void print_failure_curve_report(PrintJob& job, const FailureCurve& curve) {
    // Courier New 8 pt at 140 pixels a line inside the page's border.
    constexpr int kLeft = 425, kTop = 450, kRight = 13425, kBottom = 9450, kPitch = 140;
    constexpr size_t kRows = 62;
    const std::vector<TextLines> pages = failure_report_pages(curve, kRows);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) job.new_page();
        Canvas& c = job.canvas();
        c.set_font({"Courier New", 8, false, colors::kBlack});
        // The border is drawn after the text, so a filled rectangle would cover it.
        c.set_brush({colors::kWhite, BrushStyle::Clear});
        for (size_t k = 0; k < pages[p].size(); ++k)
            c.text_out(kLeft + 100, kTop + kPitch * static_cast<int>(k + 1), pages[p][k]);
        c.text_out(kLeft, kBottom - 200, page_label(p + 1, pages.size()));
        c.rectangle(kLeft, kTop, kRight, kBottom);
    }
    job.finish();
}

}  // namespace nuv
