#pragma once
// After a mesh: does each fibre kind cover the area of its polygons? A
// coarse mesh of thin plates loses much of their area without any sign.

#include <string>
#include <vector>

#include "model/model.h"

namespace nuv {

// Largest relative difference between a kind's fibre and polygon areas
// that passes.
constexpr double kFibreAreaTolerance = 0.02;

struct FibreAreaMismatch {
    int kind = 0;  // FibreKind
    double fibres = 0.0;
    double polygons = 0.0;
};

// "Core concrete", "Structural steel", "Rebar" or "Cover concrete".
std::string fibre_kind_name(int kind);

// The kinds of the meshed section whose fibre area differs from their
// polygons' by more than kFibreAreaTolerance, in kind order.
std::vector<FibreAreaMismatch> fibre_area_mismatches(const Model& meshed);

// Empty when every kind passes; else a warning naming each kind that does
// not, both areas, and the first of the halved mesh sizes that passes (each
// tried on a copy, none beyond the mesher's fibre limit).
std::string fibre_area_warning(const Model& meshed);

}  // namespace nuv
