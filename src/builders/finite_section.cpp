#include "builders/finite_section.h"

#include <cmath>

#include "builders/builder_input.h"
#include "model/section_values.h"

namespace nuv {

namespace {

bool finite(const TPOLYSHAPE& p) {
    if (!std::isfinite(p.CX) || !std::isfinite(p.CY) || !std::isfinite(p.GAREA)) return false;
    for (int i = 0; i < p.NPOINT && i < static_cast<int>(p.PT.size()); ++i)
        if (!std::isfinite(p.PT[i].X) || !std::isfinite(p.PT[i].Y)) return false;
    return true;
}

bool finite(const std::vector<TPOLYSHAPE>& polys, int count) {
    for (int k = 1; k <= count; ++k)
        if (!finite(polys[k])) return false;
    return true;
}

}  // namespace

bool section_is_finite(const Model& m) {
    // A bar's fibre area grows with the square of its diameter; the bars'
    // areas are summed into the section's.
    double bar_areas = 0.0;
    for (int i = 1; i <= m.NBAR; ++i) {
        const TBAR& b = m.BAR[i];
        if (!std::isfinite(b.X) || !std::isfinite(b.Y)) return false;
        bar_areas += b.DB * b.DB;
    }
    return std::isfinite(bar_areas) && finite(m.CONC_POLY) && finite(m.STEEL_SEC, m.NSTEELSEC) &&
           finite(m.OPEN_SEC, m.NOPENING) && finite(m.REBAR_POLY, m.NREBARPOLY);
}

void build_finite(Model& m, const std::function<void(Model&)>& build) {
    Model section = m;
    build(section);
    if (!section_is_finite(section))
        throw BuilderInputError("", "The dimensions are too large: the section would have coordinates or areas "
                                    "that are not finite numbers.");
    // What the section file would refuse to read back is refused here too.
    refuse_impossible_values(section);
    m = std::move(section);
}

}  // namespace nuv
