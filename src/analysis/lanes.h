#pragma once
// A few doubles worked on together: every arithmetic operator and
// comparison of Lanes acts lane by lane (on processors without wide
// registers, in halves), so a loop over kLanes entries at a time compiles to
// vector instructions. A scalar added to Lanes{} fills every lane. Pass
// Lanes by reference: by value they change the calling convention.

namespace nuv {

constexpr int kLanes = 4;
using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));

}  // namespace nuv
