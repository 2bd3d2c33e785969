/*
 * Draws the fixed lines and captions of the printed pages from absolute printer coordinates. Both
 * pages share the border and title block; the figure page adds a box for its data text, the load
 * page three ruled blocks. The load page sets its own pen and font, while the figure page uses
 * those it finds on the canvas.
 */
#include "reports/page_frame.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace nuv {

namespace {

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.move_to(x1, y1);
    c.line_to(x2, y2);
}

// Outlined with four lines, so nothing drawn before is covered.
void box(Canvas& c, int left, int top, int right, int bottom) {
    c.move_to(left, top);
    c.line_to(right, top);
    c.line_to(right, bottom);
    c.line_to(left, bottom);
    c.line_to(left, top);
}

// The border and the title block both pages share. The border reaches
// down past the footer so the program's name and code lie inside it.
void border_and_title_block(Canvas& c) {
    box(c, kPageBorder.left, kPageBorder.top, kPageBorder.right, kPageBorder.bottom);
    box(c, 425, 324, 13553, 1212);
    // Splits the title block into four cells; the three rules below cut the two right-hand ones
    // into four rows.
    for (int x : {2289, 11212, 12237}) line(c, x, 324, x, 1212);
    for (int y : {552, 779, 995}) line(c, 11212, y, 13553, y);
}

// A text and its position, so that a page's captions can be listed as a table.
struct Caption {
    int x, y;
    const char* text;
};

void captions(Canvas& c, std::initializer_list<Caption> list) {
    for (const Caption& t : list) c.text_out(t.x, t.y, t.text);
}

}  // namespace

void PRINT_TABLE_GRID(Canvas& canvas, int DESIGN_CODE) {
    border_and_title_block(canvas);
    box(canvas, 425, 4095, 3005, 8912);
    captions(canvas, {{514, 875, "SECTION ANLAYSIS"},
                      {514, 1042, "AND DESIGN"},
                      {11330, 404, "Project"},
                      {11334, 620, "Prepared by"},
                      {11341, 841, "Checked by"},
                      {11346, 1040, "Date"}});
    // The footer ends inside the border whatever the font's widths.
    const auto footer = [&canvas](int y, const std::string& text) {
        // The usual start is 12557, but the text has to end by 13740 - 80 = 13660. One 1200 wide
        // therefore starts at 12460, while one up to 1103 wide stays put.
        canvas.text_out(std::min(12557, kPageBorder.right - 80 - canvas.text_extent(text).width), y, text);
    };
    footer(9131, "NUV SECTION V1.0");
    footer(9277, DESIGN_CODE == 1 ? "BS-8110" : "HK-COP-2013");
}

void PRINT_OUT_TABLE_GRID(Canvas& canvas) {
    canvas.set_pen(Pen{colors::kBlack});
    Font font = canvas.font();
    // Only the size is taken over from the font in force.
    canvas.set_font({"Arial", font.size, false, colors::kBlack});
    border_and_title_block(canvas);

    // The four columns are the inner rules, which make five cells, hence five headings.
    struct Block {
        int left, right;
        int columns[4];
        int headings[5];
    };
    // The rules lie 844 apart and the headings about 62 to the right of a cell's left edge.
    // PRINT_OUT_REPORT places its rows by its own numbers, x from 500 in steps of 4400 and the
    // last row at y 8700, so moving a block here means changing them too.
    constexpr Block kBlocks[] = {
        {425, 4725, {1269, 2113, 2957, 3801}, {487, 1331, 2175, 3019, 3863}},
        {4838, 9133, {5682, 6526, 7370, 8214}, {4900, 5744, 6588, 7433, 8277}},
        {9246, 13553, {10090, 10934, 11778, 12622}, {9308, 10152, 10996, 11840, 12685}},
    };
    constexpr const char* kHeadings[] = {"LOAD COMB", "P(kN)", "Myy(kNm)", "Mxx(kNm)", "LoadFraction"};
    for (const Block& b : kBlocks) {
        box(canvas, b.left, 1355, b.right, 8912);
        line(canvas, b.left, 1535, b.right, 1535);
        for (int x : b.columns) line(canvas, x, 1355, x, 8912);
        for (int i = 0; i < 5; ++i) canvas.text_out(b.headings[i], 1415, kHeadings[i]);
    }
    captions(canvas, {{514, 914, "SECTION ANLAYSIS"},
                      {514, 1081, "AND DESIGN"},
                      {11553, 404, "Date"},
                      {11459, 620, "Calc. by"},
                      {11341, 841, "Reviewed. by"},
                      {11346, 1040, "Checked. by"},
                      {12614, 9131, "NUV SECTION V1.0"},
                      {12822, 9291, "HK-COP-2013"}});
    // Changes the name alone and keeps the size, as the report's rows are written next and count
    // on a fixed-width font to stay under their headings.
    font = canvas.font();
    font.name = "Courier New";
    canvas.set_font(font);
}

}  // namespace nuv
