#pragma once
// The 3 × 3 matrices and 3-vectors of the section analysis, used from index
// 1 as the strain plane (e0, kx, ky) and the resultants (N, MX, MY) are.

#include <array>

namespace nuv {

// Rows and columns 1..3 used; row and column 0 stay 0.
using Matrix3 = std::array<std::array<double, 4>, 4>;
// Entries 1..3 used; entries 0 and 4 stay 0.
using Vector3 = std::array<double, 5>;

}  // namespace nuv
