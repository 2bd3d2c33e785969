/*
 * Reduces A to the identity one pivot at a time while its inverse grows in the same storage. Each
 * pass moves the largest remaining entry to the diagonal and clears its column from the other
 * rows; the recorded swaps are undone at the end.
 */
#include "analysis/gaussj.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace nuv {

namespace {
constexpr const char* kSingular = "Singular matrix.";
}

void GAUSSJ(Matrix3& A, int N, Vector3& B, Messages& msgs) {
    assert(N >= 1 && N <= 3);
    int use_count[4] = {0, 0, 0, 0};
    int pivot_row[4] = {0, 0, 0, 0};
    int pivot_col[4] = {0, 0, 0, 0};
    for (int i = 1; i <= N; ++i) {
        double big = 0.0;
        int row = 0, col = 0;
        for (int j = 1; j <= N; ++j) {
            if (use_count[j] == 1) continue;
            for (int k = 1; k <= N; ++k) {
                if (use_count[k] == 0) {
                    // With >= an all-zero remainder still yields a pivot, while a NaN entry fails
                    // the comparison and is passed over.
                    if (std::fabs(A[j][k]) >= big) {
                        big = std::fabs(A[j][k]);
                        row = j;
                        col = k;
                    }
                } else if (use_count[k] > 1) {
                    msgs.message(kSingular);
                }
            }
        }
        if (col == 0) {
            // Every candidate is NaN: pivot on the first unused diagonal entry
            // so the elimination stays inside the matrix.
            for (int k = 1; k <= N && col == 0; ++k)
                if (use_count[k] == 0) row = col = k;
        }
        ++use_count[col];
        if (row != col) {
            for (int l = 1; l <= N; ++l) std::swap(A[row][l], A[col][l]);
            std::swap(B[row], B[col]);
        }
        pivot_row[i] = row;
        pivot_col[i] = col;
        if (A[col][col] == 0.0) msgs.message(kSingular);
        const double inverse = 1.0 / A[col][col];
        // Set before scaling, so the slot ends as 1/pivot: with N = 1, A = 4 and B = 8 become 0.25
        // and 2.
        A[col][col] = 1.0;
        for (int l = 1; l <= N; ++l) A[col][l] *= inverse;
        B[col] *= inverse;
        for (int r = 1; r <= N; ++r) {
            if (r == col) continue;
            const double d = A[r][col];
            A[r][col] = 0.0;
            for (int l = 1; l <= N; ++l) A[r][l] -= A[col][l] * d;
            B[r] -= B[col] * d;
        }
    }
    // Row swaps left the inverse's columns permuted; they are undone last first, since swaps need
    // not commute. B is already in order.
    for (int l = N; l >= 1; --l) {
        if (pivot_row[l] == pivot_col[l]) continue;
        for (int k = 1; k <= N; ++k) std::swap(A[k][pivot_row[l]], A[k][pivot_col[l]]);
    }
}

}  // namespace nuv
