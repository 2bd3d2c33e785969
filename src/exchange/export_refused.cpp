/*
 * Stops an export unless the section has fibres and they are current.
 */
#include "exchange/export_refused.h"

#include "model/mesh_revision.h"

namespace nuv {

void require_meshed(const Model& m) {
    if (m.NFIB <= 0) throw ExportRefused("The section has no fibres: mesh it first.");
    require_current_mesh(m, m);
}

}  // namespace nuv
