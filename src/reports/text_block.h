#pragma once
// Laying lines of monospaced text into a box on printed pages so that
// nothing is lost and nothing is drawn outside: the font shrinks down to a
// floor, lines wider than the box are wrapped, and what still does not fit
// goes on over further pages.

#include <string>
#include <vector>

#include "common/text_file.h"
#include "platform/canvas.h"

namespace nuv {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(const Box& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right && inner.bottom <= bottom;
    }
};

struct TextBlockStyle {
    Font font;          // the size to start from
    int line_pitch;     // pixels from line to line at that size
    int floor_size;     // the smallest size tried before going on over pages
};

struct TextBlockLayout {
    Font font;                       // the size chosen
    int line_pitch = 0;              // the pitch at that size
    std::vector<TextLines> pages;    // the lines on each page, at least one page
};

// The largest size from style.font.size down to style.floor_size at which
// the lines fit the box on one page; at the floor, lines wider than the box
// are wrapped and the rest continues on as many pages as it needs.
TextBlockLayout fit_text_block(Canvas& canvas, const TextLines& lines, const TextBlockStyle& style, const Box& box);

// Draws one page of a layout, line k at (box.left, box.top + pitch k).
void draw_text_block_page(Canvas& canvas, const TextBlockLayout& layout, size_t page, const Box& box);

// A table that goes on over pages: its first `header_lines` lines are
// repeated at the top of every page; the rows follow, at most
// `rows_per_page` of them (at least one) a page. A table without rows
// still gives one page.
std::vector<TextLines> page_table(const TextLines& table, size_t header_lines, size_t rows_per_page);

// "Page i of n", the page counted from 1.
std::string page_label(size_t page, size_t pages);

}  // namespace nuv
