/*
 * Runs the real builder on a local model and draws what comes out, so the picture follows the same
 * rules as the final section and no caller's model changes. Outlines and bars pass through one
 * mapping from section coordinates to pixels, which keeps them aligned.
 */
#include "builders/composite_preview.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "common/format.h"
#include "common/parse.h"
#include "model/model.h"

namespace nuv {

namespace {

// Words of `text` in lines no wider than the canvas, from the top left.
void draw_wrapped(Canvas& c, const std::string& text) {
    std::istringstream words(text);
    std::string word, row;
    int y = 4;
    auto flush = [&] {
        if (row.empty()) return;
        c.text_out(4, y, row);
        y += c.text_extent(row).height;
        row.clear();
    };
    while (words >> word) {
        const std::string wider = row.empty() ? word : row + " " + word;
        // The 8 pixels are the margin of 4 on both sides. A word wider than the canvas still gets
        // a row of its own, because an empty row is never flushed for it.
        if (!row.empty() && c.text_extent(wider).width > c.width() - 8) {
            flush();
            row = word;
        } else {
            row = wider;
        }
    }
    // The loop writes a row only when the next word does not fit, so the last one is still
    // pending.
    flush();
}

}  // namespace

void draw_composite_preview(Canvas& c, const CompositeSectionInput& input) {
    c.set_pen({colors::kWhite});
    c.set_brush({colors::kWhite});
    c.rectangle(0, 0, c.width(), c.height());

    Model m;
    try {
        build_composite_section(m, input);
    } catch (const std::exception& e) {
        c.set_font({"Arial", 9, false, colors::kRed});
        c.set_brush({colors::kWhite, BrushStyle::Clear});
        draw_wrapped(c, e.what());
        return;
    }

    // The builder has read these, so they convert.
    const double h = parse_double(input.boxes.text("H"));
    // Circular types have no B box; their diameter H serves both ways.
    const double b = input.boxes.has("B") ? parse_double(input.boxes.text("B")) : h;
    // On a 300 by 200 canvas with B 1000 and H 800 the factors are 0.21 and 0.175; the smaller
    // gives 175 by 140 pixels.
    const double f = std::min(0.7 * c.height() / h, 0.7 * c.width() / b);
    auto at = [&](double x, double y) {
        // Canvas rows count downwards, so y is subtracted.
        return Point{static_cast<int>(round_half_even(c.width() / 2.0 + f * x)),
                     static_cast<int>(round_half_even(c.height() / 2.0 - f * y))};
    };
    auto outline = [&](const TPOLYSHAPE& poly) {
        std::vector<Point> pts;
        for (int i = 0; i < poly.NPOINT; ++i) pts.push_back(at(poly.PT[i].X, poly.PT[i].Y));
        c.polygon(pts);
    };

    c.set_brush({colors::kWhite, BrushStyle::Clear});
    c.set_pen({colors::kBlack, 2});
    outline(m.CONC_POLY);
    if (m.NSTEELSEC >= 1) {
        c.set_pen({colors::kBlue, 2});
        outline(m.STEEL_SEC[1]);
    }
    c.set_pen({colors::kRed});
    c.set_brush({colors::kRed});
    // Bars are numbered from 1; entry 0 is a filler.
    for (int i = 1; i <= m.NBAR; ++i) {
        const Point p = at(m.BAR[i].X, m.BAR[i].Y);
        c.ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }
}

}  // namespace nuv
