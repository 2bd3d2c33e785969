#pragma once
// Whether the fibres cover the drawn section: the area of the concrete and
// steel fibres against the area of the polygons they were cut from.

#include "model/model.h"

namespace nuv {

struct MeshAreaCheck {
    double drawn = 0.0;   // mm2: the outline (else the steel shapes) less the openings
    double fibres = 0.0;  // mm2: the concrete and structural-steel fibres
    // (fibres - drawn) / drawn; 0 for a section with no drawn area.
    double relative_difference() const { return drawn != 0.0 ? (fibres - drawn) / drawn : 0.0; }
};

MeshAreaCheck mesh_area_check(const Model& m);

}  // namespace nuv
