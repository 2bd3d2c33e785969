/*
 * Lays the lines out 180 to a page, down the 60 rows of a block and then on to the next block,
 * drawing the logotype and frame of a page before its text.
 */
#include "reports/load_report.h"

#include "reports/page_frame.h"

namespace nuv {

void PRINT_OUT_REPORT(PrintJob& job, const TextLines& FORCE_LINES) {
    constexpr int kRows = 60, kBlocks = 3, kPerPage = kRows * kBlocks;
    Canvas& first = job.canvas();
    first.set_brush({colors::kWhite, BrushStyle::Clear});
    first.set_font({"Courier New", 7, false, colors::kBlack});
    const int count = static_cast<int>(FORCE_LINES.size());
    const int pages = (count + kPerPage - 1) / kPerPage;
    for (int p = 1; p <= pages; ++p) {
        Canvas& c = job.canvas();
        PRINT_PROGRAM_LOGO(c);
        PRINT_OUT_TABLE_GRID(c);
        c.text_out(kPageLabelAt.x, kPageLabelAt.y, page_label(p, pages));
        for (int b = 1; b <= kBlocks; ++b)
            for (int r = 1; r <= kRows; ++r) {
                // The 1-based line number: page 2, block 1, row 1 gives 180 * 1 + 60 * 0 + 1 =
                // 181, stored at index 180.
                const int a = kPerPage * (p - 1) + kRows * (b - 1) + r;
                if (a <= count) c.text_out(500 + 4400 * (b - 1), 1500 + 120 * r, FORCE_LINES[a - 1]);
            }
        // Exactly 180 lines need no second page, so none is opened.
        if (count > kPerPage * p) job.new_page();
    }
    job.finish();
}

}  // namespace nuv
