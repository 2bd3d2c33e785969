#pragma once
// Dropping bars that repeat the position of an earlier bar.

#include "model/model.h"

namespace nuv {

// Keeps a bar only when no bar kept before it has exactly the same X and Y;
// the kept bars, with their own diameters, keep their order.
void REMOVE_REP_REBAR(Model& m);

}  // namespace nuv
