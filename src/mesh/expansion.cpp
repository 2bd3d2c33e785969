#include "mesh/expansion.h"

namespace nuv::expansion_detail {

// The components of both, merged by magnitude, are summed from the smallest
// up; every rounding error that is not zero stays as a component. For inputs
// that do not overlap the result does not overlap either.
int add(const double* e, int m, const double* f, int n, bool subtract, double* h) {
    if (m + n == 0) return 0;
    int i = 0, j = 0, k = 0;
    auto next = [&]() {
        if (j >= n || (i < m && std::fabs(e[i]) < std::fabs(f[j]))) return e[i++];
        const double v = f[j++];
        return subtract ? -v : v;
    };
    double q = next();
    while (i < m || j < n) {
        double s, err;
        two_sum(q, next(), s, err);
        if (err != 0.0) h[k++] = err;
        q = s;
    }
    if (q != 0.0) h[k++] = q;
    return k;
}

// Each component's product is added to the running sum: its error part
// first, then its rounded part, keeping every rounding error.
int scale(const double* e, int m, double b, double* h) {
    if (m == 0) return 0;
    int k = 0;
    double q, err;
    two_product(e[0], b, q, err);
    if (err != 0.0) h[k++] = err;
    for (int i = 1; i < m; ++i) {
        double hi, lo, s;
        two_product(e[i], b, hi, lo);
        two_sum(q, lo, s, err);
        if (err != 0.0) h[k++] = err;
        two_sum(hi, s, q, err);
        if (err != 0.0) h[k++] = err;
    }
    if (q != 0.0) h[k++] = q;
    return k;
}

}  // namespace nuv::expansion_detail
