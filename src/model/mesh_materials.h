#pragma once
// The material kind and table entry of the fibres: "Assign Meshes Material
// Type" for the selected fibres, "Mesh Material Setting" for every fibre of
// each kind.

#include <array>
#include <string>
#include <vector>

#include "model/model.h"

namespace nuv {

// List positions of "Assign Meshes Material Type" and the kinds they stand for.
inline constexpr const char* kMeshKindNames[] = {"Confined Concrete", "Steel ", "Unconfined Concrete"};
inline constexpr int kMeshKindCount = 3;

// The list position of a fibre kind; -1 for a bar fibre or any other kind.
int mesh_kind_position(int ty);

// Every selected fibre gets the kind of list position `position` and MAT 1;
// the fibre selection is emptied. Throws UserError for a position that is
// none of the list.
void assign_mesh_kind(Model& m, int position);

// The entries listed for one kind: the names of table entries 1 to `limit`
// that the table holds (a hand-edited file may hold fewer).
std::vector<std::string> mesh_material_names(const std::vector<TMAT>& table, int count, int limit);

// The list positions of "Mesh Material Setting": core concrete, cover
// concrete, structural steel, rebar steel.
using MeshMaterialChoice = std::array<int, 4>;

// Every fibre (selected or not) gets MAT := position + 1 of its kind's list.
// Throws UserError when a position lies outside the entries listed for it,
// before any fibre changes.
void assign_mesh_materials(Model& m, const MeshMaterialChoice& positions);

}  // namespace nuv
