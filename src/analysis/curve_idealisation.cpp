/*
 * Integrates a moment-curvature curve by trapezoids and solves a quadratic for the plateau moment
 * that encloses the same area.
 */
#include "analysis/curve_idealisation.h"

#include <algorithm>
#include <cmath>

namespace nuv {

double area_under(const std::vector<double>& phi, const std::vector<double>& M) {
    double area = 0.0;
    for (size_t i = 1; i < phi.size() && i < M.size(); ++i) area += (phi[i] - phi[i - 1]) * (M[i] + M[i - 1]) / 2.0;
    return area;
}

BilinearIdealisation equal_area_idealisation(const std::vector<double>& phi, const std::vector<double>& M,
                                             double phi_first, double M_first) {
    BilinearIdealisation b;
    // Emptiness is tested before back() is called. The negated comparisons also send NaN to the
    // result marked not valid.
    if (phi.empty() || !(phi_first > 0.0 && M_first > 0.0) || !(phi_first < phi.back())) return b;
    b.valid = true;
    b.stiffness = M_first / phi_first;
    b.phi_u = phi.back();
    // Area of the idealised curve: Mn·φu − Mn² / (2k); the smaller root
    // keeps φy below φu.
    const double k = b.stiffness, area = area_under(phi, M);
    const double discriminant = b.phi_u * b.phi_u - 2.0 * area / k;
    // With k = 100, phi_u = 2 and area = 150 the discriminant is 1, so Mn = 100, phi_y = 1 and the
    // ductility is 2.
    b.Mn = k * (b.phi_u - std::sqrt(std::max(0.0, discriminant)));
    b.phi_y = b.Mn / k;
    b.ductility = b.phi_u / b.phi_y;
    return b;
}

}  // namespace nuv
