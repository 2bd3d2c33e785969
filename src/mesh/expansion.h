#pragma once
// Exact arithmetic on doubles with floating-point expansions: a number is the
// exact sum of its components, which are ordered by increasing magnitude and
// do not overlap (each one's lowest set bit lies above the highest set bit of
// the one before), so the last component carries the sign. Sums, differences
// and products are exact as long as no partial product overflows or falls
// below the normal range; the geometry predicates keep their inputs inside
// the range where that holds. Relies on round-to-nearest-even arithmetic.

#include <cmath>

namespace nuv {

// a + b = s + e exactly, s the rounded sum.
inline void two_sum(double a, double b, double& s, double& e) {
    s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    e = (a - av) + (b - bv);
}

// a * b = p + e exactly, p the rounded product.
inline void two_product(double a, double b, double& p, double& e) {
    p = a * b;
    e = std::fma(a, b, -p);
}

namespace expansion_detail {
// h := e + f, or e - f when `subtract`; returns the component count. h
// holds m + n components.
int add(const double* e, int m, const double* f, int n, bool subtract, double* h);
// h := e * b; returns the component count. h holds 2m components.
int scale(const double* e, int m, double b, double* h);
}  // namespace expansion_detail

// An expansion of at most N components; zero components are dropped, so zero
// has none.
template <int N>
struct Expansion {
    int size = 0;
    double c[N];

    int sign() const { return size == 0 ? 0 : (c[size - 1] > 0.0 ? 1 : -1); }
};

inline Expansion<2> exact_difference(double a, double b) {
    Expansion<2> r;
    double s, e;
    two_sum(a, -b, s, e);
    if (e != 0.0) r.c[r.size++] = e;
    if (s != 0.0) r.c[r.size++] = s;
    return r;
}

template <int M, int N>
Expansion<M + N> operator+(const Expansion<M>& e, const Expansion<N>& f) {
    Expansion<M + N> r;
    r.size = expansion_detail::add(e.c, e.size, f.c, f.size, false, r.c);
    return r;
}

template <int M, int N>
Expansion<M + N> operator-(const Expansion<M>& e, const Expansion<N>& f) {
    Expansion<M + N> r;
    r.size = expansion_detail::add(e.c, e.size, f.c, f.size, true, r.c);
    return r;
}

// The sum of f scaled by every component of e.
template <int M, int N>
Expansion<2 * M * N> operator*(const Expansion<M>& e, const Expansion<N>& f) {
    Expansion<2 * M * N> r;
    double sums[2][2 * M * N];
    double part[2 * N];
    int cur = 0;
    for (int i = 0; i < e.size; ++i) {
        const int k = expansion_detail::scale(f.c, f.size, e.c[i], part);
        r.size = expansion_detail::add(sums[cur], r.size, part, k, false, sums[1 - cur]);
        cur = 1 - cur;
    }
    for (int i = 0; i < r.size; ++i) r.c[i] = sums[cur][i];
    return r;
}

}  // namespace nuv
