#pragma once
// Gauss-Jordan elimination with full pivoting, one right-hand side, in place.

#include "analysis/working_set.h"
#include "platform/messages.h"

namespace nuv {

// Solves A·x = B for N ≤ 3 (rows, columns and entries 1..N). On return A
// holds the inverse and B the solution. A zero pivot or an over-used column
// reports "Singular matrix." through msgs and the elimination goes on, so
// the results become non-finite.
void GAUSSJ(Matrix3& A, int N, Vector3& B, Messages& msgs);

}  // namespace nuv
