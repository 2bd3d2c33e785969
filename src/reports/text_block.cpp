/*
 * Fits monospaced lines into a box and splits tables over pages. fit_text_block tries smaller and
 * smaller fonts, and at the smallest it wraps and pages instead; its layout is then passed to
 * draw_text_block_page, once for each page. Measuring goes through the canvas's current font, so a
 * font has to be set before the helpers are called. page_table works on line counts alone and
 * needs no canvas.
 */
#include "reports/text_block.h"

#include <algorithm>

#include "common/format.h"

namespace nuv {

namespace {

struct Measure {
    int widest = 0;
    int line_height = 0;
};

Measure measure(Canvas& canvas, const TextLines& lines) {
    // "Xg" has both a capital and a descender, and gives a height even when there are no lines.
    Measure m{0, canvas.text_extent("Xg").height};
    for (const std::string& line : lines) m.widest = std::max(m.widest, canvas.text_extent(line).width);
    return m;
}

// How many lines at `pitch` keep their whole height inside the box.
size_t rows_in(const Box& box, int pitch, int line_height) {
    // The last row needs its height but no full pitch. For a box 100 high, line height 15 and
    // pitch 20, 85 / 20 + 1 = 5 rows, the last ending at 95. The result is at least 1, so paging
    // always moves forward.
    const int room = box.bottom - box.top - line_height;
    return room < 0 ? 1 : static_cast<size_t>(room / std::max(pitch, 1)) + 1;
}

// Splits a line into pieces no wider than the box (at least one character
// each), so a long name is wrapped rather than cut or drawn outside.
void wrap_into(Canvas& canvas, const std::string& line, int width, TextLines& out) {
    std::string rest = line;
    // Each pass takes the longest beginning that fits, breaking inside words if need be. At least
    // one character is removed, so the loop ends even in a very narrow box. An empty line is kept
    // as an empty line.
    while (canvas.text_extent(rest).width > width && rest.size() > 1) {
        size_t take = rest.size() - 1;
        while (take > 1 && canvas.text_extent(rest.substr(0, take)).width > width) --take;
        out.push_back(rest.substr(0, take));
        rest = rest.substr(take);
    }
    out.push_back(rest);
}

}  // namespace

TextBlockLayout fit_text_block(Canvas& canvas, const TextLines& lines, const TextBlockStyle& style, const Box& box) {
    const Font saved = canvas.font();
    const int width = box.right - box.left;
    TextBlockLayout layout;
    layout.font = style.font;
    // Needs floor_size no larger than the starting size: the loop sets the pitch and the canvas
    // font that the wrapping below relies on.
    for (int size = style.font.size; size >= style.floor_size; --size) {
        layout.font.size = size;
        // Scaled from the original pitch each time, so rounding does not add up: 20 at size 10
        // gives 18 at size 9 and 16 at size 8.
        layout.line_pitch = std::max(1, style.line_pitch * size / style.font.size);
        canvas.set_font(layout.font);
        const Measure m = measure(canvas, lines);
        if (m.widest <= width && lines.size() <= rows_in(box, layout.line_pitch, m.line_height)) {
            layout.pages = {lines};
            canvas.set_font(saved);
            return layout;
        }
    }
    // At the floor: wrap what is too wide and go on over further pages.
    TextLines wrapped;
    for (const std::string& line : lines) wrap_into(canvas, line, width, wrapped);
    const size_t rows = rows_in(box, layout.line_pitch, measure(canvas, {}).line_height);
    for (size_t start = 0; start < wrapped.size(); start += rows)
        layout.pages.emplace_back(wrapped.begin() + static_cast<long>(start),
                                  wrapped.begin() + static_cast<long>(std::min(start + rows, wrapped.size())));
    if (layout.pages.empty()) layout.pages.emplace_back();
    canvas.set_font(saved);
    return layout;
}

// Pages count from 0 here, and one past the end draws nothing. The layout's font stays set on the
// canvas.
void draw_text_block_page(Canvas& canvas, const TextBlockLayout& layout, size_t page, const Box& box) {
    if (page >= layout.pages.size()) return;
    canvas.set_font(layout.font);
    const TextLines& lines = layout.pages[page];
    for (size_t k = 0; k < lines.size(); ++k)
        canvas.text_out(box.left, box.top + layout.line_pitch * static_cast<int>(k), lines[k]);
}

std::vector<TextLines> page_table(const TextLines& table, size_t header_lines, size_t rows_per_page) {
    header_lines = std::min(header_lines, table.size());
    rows_per_page = std::max<size_t>(rows_per_page, 1);
    const TextLines header(table.begin(), table.begin() + static_cast<long>(header_lines));
    std::vector<TextLines> pages;
    // The pages.empty() test lets a table with only a header through once. With 2 header lines, 23
    // rows and 10 rows a page, the pages hold 10, 10 and 3 rows.
    for (size_t start = header_lines; start < table.size() || pages.empty(); start += rows_per_page) {
        TextLines page = header;
        const size_t end = std::min(start + rows_per_page, table.size());
        page.insert(page.end(), table.begin() + static_cast<long>(start), table.begin() + static_cast<long>(end));
        pages.push_back(std::move(page));
        if (end >= table.size()) break;
    }
    return pages;
}

std::string page_label(size_t page, size_t pages) {
    return "Page " + format_int(static_cast<long long>(page)) + " of " + format_int(static_cast<long long>(pages));
}

}  // namespace nuv
