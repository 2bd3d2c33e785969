#pragma once
// The material library as an aligned text table.

#include <string>

#include "model/model.h"

namespace nuv {

// Core concrete, cover concrete and steel, one row per entry, in the formats
// of the material window.
std::string material_library_text(const Model& m);

}  // namespace nuv
