#pragma once
// The --json form of the moment-curvature run to failure.

#include "analysis/failure_curve.h"
#include "json_output.h"

namespace nuv::cli {

// The laws, the values read off the curve and the points with their strain
// state; a value a point has not is null.
Json failure_curve_json(const FailureCurve& curve);

}  // namespace nuv::cli
