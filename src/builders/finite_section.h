#pragma once
// Builders work on a copy of the model and keep it only when the section
// they made is finite everywhere: huge dimensions must not leave infinite
// coordinates or areas behind, which no file could hold.

#include <functional>

#include "model/model.h"

namespace nuv {

// True when every vertex, centroid and area of the polygons, every bar
// position and the bars' areas, one by one and summed, are finite numbers.
bool section_is_finite(const Model& m);

// Runs `build` on a copy of m and keeps the copy when section_is_finite;
// otherwise throws BuilderInputError and m stays as it was. A value no
// section can have (refuse_impossible_values) is refused the same way.
void build_finite(Model& m, const std::function<void(Model&)>& build);

}  // namespace nuv
