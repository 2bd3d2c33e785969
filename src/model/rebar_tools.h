#pragma once
// Adding and deleting single reinforcing bars. Bars are appended at the end;
// a deleted bar's place is taken by the last bar. Positions are compared
// exactly.

#include "model/model.h"

namespace nuv {

void ADD_SINGLE_REBAR(Model& m, double px, double py, double db);

// Deletes the first bar (lowest index) at exactly (px, py); nothing when no
// bar is there.
void DELETE_SINGLE_BAR(Model& m, double px, double py);

// Deletes every selected bar by its position, in selection order, and
// empties the bar selection. The caller redraws.
void DELETE_REBARS(Model& m);

// Removes duplicates: a bar is kept only when no bar kept before it has
// exactly its X and Y. The kept bars keep their order and diameters.
void REMOVE_REP_REBAR(Model& m);

}  // namespace nuv
