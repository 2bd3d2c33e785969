#pragma once
// The idealised elastic-perfectly-plastic curve of a moment-curvature curve:
// the elastic line from the origin through first yield, extended to the
// nominal moment Mn, then a plateau at Mn to the ultimate curvature, with
// Mn chosen so that the areas under the idealised and the computed curve up
// to φu are equal.

#include <vector>

namespace nuv {

struct BilinearIdealisation {
    bool valid = false;     // a first yield with a positive moment before φu
    double stiffness = 0.0;  // slope of the elastic line, My' / φy'
    double Mn = 0.0;         // nominal moment
    double phi_y = 0.0;      // idealised yield curvature, Mn / stiffness
    double phi_u = 0.0;      // ultimate curvature, the curve's last
    double ductility = 0.0;  // φu / φy
};

// The area under the polyline through (phi[i], M[i]).
double area_under(const std::vector<double>& phi, const std::vector<double>& M);

// The idealisation of the curve through (phi[i], M[i]) (from the origin to
// φu at its last point) with first yield at (phi_first, M_first). When the
// curve holds more area than any plateau below the elastic line can (it
// rises above that line), Mn is the elastic line's moment at φu and φy = φu.
BilinearIdealisation equal_area_idealisation(const std::vector<double>& phi, const std::vector<double>& M,
                                             double phi_first, double M_first);

}  // namespace nuv
