#include "exchange/export_refused.h"

namespace nuv {

void require_meshed(const Model& m) {
    if (m.NFIB <= 0) throw ExportRefused("The section has no fibres: mesh it first.");
}

}  // namespace nuv
