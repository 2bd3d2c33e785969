#pragma once
// The tables of a moment-curvature run to failure: its points with their
// strain state, and the values read off the curve with the law set and
// parameters it ran under.

#include <string>

#include "analysis/failure_curve.h"
#include "exchange/data_table.h"

namespace nuv {

// One row per point from step 0: step, curvature (1/m), moment, axial
// force, e0, the extreme concrete, core and steel strains and the neutral
// axis depth; a value the point has not is "-".
DataTable failure_points_table(const FailureCurve& curve, const std::string& caption);

// "Name", "Value", "Unit": the law set and its parameters, then first
// yield, the peak, Mn, phi_y, phi_u, the ductility and the limiting event.
DataTable failure_values_table(const FailureCurve& curve, const std::string& caption);

// The headers of both tables with no rows: no run to failure yet.
DataTable failure_points_table_without_run(const std::string& caption);
DataTable failure_values_table_without_run(const std::string& caption);

}  // namespace nuv
