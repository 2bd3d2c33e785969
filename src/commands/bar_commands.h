#pragma once
// The bar edits that take typed values, as the bar windows and "nuvsec bars"
// run them: the values, read by the caller, are checked here before any bar
// changes (ImpossibleValue names the box), then the edit is that of
// model/rebar_edits.h.

#include "model/model.h"

namespace nuv {

// "Assign": a diameter no bar can have (check_bar_diameter) is refused.
void assign_rebar_diameter_command(Model& m, double db);

// "Add Rebar": the diameter is checked as "Assign" checks it, and a count
// that would give the section more bars than a section file holds is
// refused. Returns how many bars were added.
int add_line_rebars_command(Model& m, int n, double db);

}  // namespace nuv
