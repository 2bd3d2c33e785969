/*
 * Flattens the model's 1-based fibres and control points into 0-based arrays, with each fibre's
 * material law already reduced to constants.
 */
#include "analysis/working_set.h"

#include "analysis/section_response.h"
#include "model/mesh_revision.h"

namespace nuv {

void pack_section(const Model& m, AnalysisWorkingSet& ws) {
    require_current_mesh(m, m);
    PackedSection& p = ws.section;
    const int n = m.NFIB;
    p.x.resize(n);
    p.y.resize(n);
    p.area.resize(n);
    p.strength.resize(n);
    p.strain.resize(n);
    p.law.resize(n);
    // Fibres are added to the groups one by one, so without this reset a second pack would keep
    // the first one's too.
    p.groups = FibreGroups{};
    for (int i = 1; i <= n; ++i) {
        const TFIB& f = m.FIB[i];
        const int k = i - 1;
        p.x[k] = f.X;
        p.y[k] = f.Y;
        p.area[k] = f.AREA;
        const FibreLawConstants c = law_constants(f);
        p.law[k] = c.law;
        p.strength[k] = c.strength;
        p.strain[k] = c.strain;
        p.groups.add(c, f.X, f.Y, f.AREA);
    }
    p.groups.finish();
    p.cx.resize(m.NCFIB);
    p.cy.resize(m.NCFIB);
    for (int j = 1; j <= m.NCFIB; ++j) {
        p.cx[j - 1] = m.CFIB[j].X;
        p.cy[j - 1] = m.CFIB[j].Y;
    }
    p.stiffness = section_stiffness(m);
    // Set last, so a first pack that throws leaves it false.
    p.packed = true;
}

}  // namespace nuv
