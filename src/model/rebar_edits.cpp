/*
 * Edits the bars named by the selection, after dropping picks outside 1..NBAR. Edits that keep the
 * number of bars change them in place through edit_selected; those that add or delete bars work
 * from copied values, since appending can move the vector's storage and deleting renumbers the
 * bars. A command that returns early leaves the selection as it was.
 */
#include "model/rebar_edits.h"

#include <algorithm>
#include <vector>

#include "model/rebar_tools.h"

namespace nuv {

namespace {

// The selected bars' indices in selection order; entries that name no bar
// are left out.
std::vector<int> selected_bars(const Model& m) {
    std::vector<int> bars;
    for (int k = 1; k <= m.SEL_BAR.count; ++k) {
        const int index = m.SEL_BAR[k];
        if (index >= 1 && index <= m.NBAR) bars.push_back(index);
    }
    return bars;
}

template <typename Edit>
void edit_selected(Model& m, Edit edit) {
    for (const int index : selected_bars(m)) edit(m.BAR[index]);
    m.SEL_BAR.clear();
}

}  // namespace

void align_rebars_x(Model& m) {
    const std::vector<int> bars = selected_bars(m);
    if (bars.empty()) return;
    const double y = m.BAR[bars.front()].Y;
    edit_selected(m, [y](TBAR& b) { b.Y = y; });
}

void align_rebars_y(Model& m) {
    const std::vector<int> bars = selected_bars(m);
    if (bars.empty()) return;
    const double x = m.BAR[bars.front()].X;
    edit_selected(m, [x](TBAR& b) { b.X = x; });
}

void align_rebars_dir(Model& m) {
    const std::vector<int> bars = selected_bars(m);
    const int n = static_cast<int>(bars.size());
    if (n < 3) return;
    // Copies, not references: the deletions below can put another bar in these places.
    const TBAR first = m.BAR[bars.front()];
    const TBAR last = m.BAR[bars.back()];
    // n bars span n - 1 gaps: four bars with the first at X 0 and the last at X 300 give a step of
    // 100, so the inner ones go to 100 and 200.
    const double step_x = (last.X - first.X) / (n - 1);
    const double step_y = (last.Y - first.Y) / (n - 1);
    // Positions and diameters first: each deletion renumbers the bars.
    std::vector<TBAR> inner;
    for (int k = 1; k < n - 1; ++k) inner.push_back(m.BAR[bars[k]]);
    // The first and last bars stay, though a deletion may change their index; the replacements are
    // appended at the end of BAR.
    for (const TBAR& b : inner) DELETE_SINGLE_BAR(m, b.X, b.Y);
    for (int r = 1; r <= n - 2; ++r)
        ADD_SINGLE_REBAR(m, first.X + r * step_x, first.Y + r * step_y, inner[r - 1].DB);
    m.SEL_BAR.clear();
}

void assign_rebar_diameter(Model& m, double db) {
    edit_selected(m, [db](TBAR& b) { b.DB = db; });
}

void move_rebars(Model& m, double dx, double dy) {
    edit_selected(m, [dx, dy](TBAR& b) {
        b.X += dx;
        b.Y += dy;
    });
}

void replicate_rebars(Model& m, double dx, double dy) {
    // All copies are taken before the first is appended, because ADD_SINGLE_REBAR resizes BAR.
    std::vector<TBAR> copies;
    for (const int index : selected_bars(m)) copies.push_back(m.BAR[index]);
    for (const TBAR& b : copies) ADD_SINGLE_REBAR(m, b.X + dx, b.Y + dy, b.DB);
    m.SEL_BAR.clear();
}

void move_rebars_to_x(Model& m, double x) {
    edit_selected(m, [x](TBAR& b) { b.X = x; });
}

void move_rebars_to_y(Model& m, double y) {
    edit_selected(m, [y](TBAR& b) { b.Y = y; });
}

int add_line_rebars(Model& m, int n, double db) {
    const std::vector<int> bars = selected_bars(m);
    if (bars.size() != 2) return 0;
    const TBAR p1 = m.BAR[bars[0]];
    const TBAR p2 = m.BAR[bars[1]];
    // n new bars make n + 1 gaps, so neither end is hit: between X 0 and X 400, n = 3 gives 100,
    // 200 and 300.
    for (int i = 1; i <= n; ++i)
        ADD_SINGLE_REBAR(m, p1.X + i * (p2.X - p1.X) / (n + 1), p1.Y + i * (p2.Y - p1.Y) / (n + 1), db);
    m.SEL_BAR.clear();
    // A negative n skips the loop, so 0 is reported; the selection is emptied all the same.
    return std::max(n, 0);
}

}  // namespace nuv
