/*
 * Sums the polygon areas and the fibre areas independently, so that a difference shows area lost
 * or counted twice.
 */
#include "model/mesh_area_check.h"

#include <cmath>

#include "model/properties.h"

namespace nuv {

MeshAreaCheck mesh_area_check(const Model& m) {
    const auto area = [](const TPOLYSHAPE& poly) {
        // The signed area depends on the direction a polygon is drawn in, hence the absolute
        // value.
        return poly.NPOINT < 3 ? 0.0 : std::abs(polygon_area_moments(poly).signed_area);
    };
    MeshAreaCheck check;
    if (m.CONC_POLY.NPOINT >= 3) {
        check.drawn = area(m.CONC_POLY);
    } else {
        for (int k = 1; k <= m.NSTEELSEC; ++k) check.drawn += area(m.STEEL_SEC[k]);
    }
    for (int k = 1; k <= m.NOPENING; ++k) check.drawn -= area(m.OPEN_SEC[k]);
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        // Bar fibres are left out because the drawn area has no bars in it either.
        if (f.TY == kCoreConcrete || f.TY == kCoverConcrete || f.TY == kStructuralSteel) check.fibres += f.AREA;
    }
    return check;
}

}  // namespace nuv
