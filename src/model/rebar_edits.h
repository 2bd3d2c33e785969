#pragma once
// The bar editing commands over the bar selection: line up, move, copy,
// place at a coordinate, change the diameter, add a row between two bars.
// Each takes values already read from their boxes and checked
// (commands/bar_commands.h), works on the selected bars in selection order
// and empties the selection; the caller redraws. A command whose selection
// does not fit (see each) changes nothing.

#include "model/model.h"

namespace nuv {

// "Aligning Rebars along X" / "... along Y": every selected bar gets the Y
// (X) of the first selected bar. Needs at least one selected bar.
void align_rebars_x(Model& m);
void align_rebars_y(Model& m);

// "Aligning Rebar along Dir": the inner selected bars (all but the first and
// the last picked) are replaced by as many bars evenly spaced on the line
// from the first to the last, keeping the inner bars' own diameters in
// selection order. Needs at least three selected bars.
void align_rebars_dir(Model& m);

// "Assign": every selected bar gets diameter db.
void assign_rebar_diameter(Model& m, double db);

// "Move": every selected bar moves by (dx, dy).
void move_rebars(Model& m, double dx, double dy);
// "Replicate": a copy of every selected bar, moved by (dx, dy), is appended
// in selection order; the selected bars stay.
void replicate_rebars(Model& m, double dx, double dy);
// "Move to X" / "Move to Y": every selected bar gets X := x (Y := y).
void move_rebars_to_x(Model& m, double x);
void move_rebars_to_y(Model& m, double y);

// "Add Rebar": n bars of diameter db evenly spaced strictly between the
// first and the second selected bar. Needs exactly two selected bars;
// n below 1 adds nothing. Returns how many bars were added.
int add_line_rebars(Model& m, int n, double db);

}  // namespace nuv
