#pragma once
// What an undo step keeps: the section part of the model (what the section
// file holds, at full precision) and the bar picks. The mesh is never
// copied: after an undo it is current again exactly when the section is
// back to what it was cut from (model/mesh_revision.h).

#include <cstddef>

#include "model/model.h"

namespace nuv {

struct SectionState {
    SectionData section;
    Selection SEL_BAR;
};

SectionState capture_section(const Model& m);
// Puts the section and its bar picks back; the mesh, the fibre picks, the
// view, the pointer mode and the settings stay as they are.
void restore_section(Model& m, const SectionState& s);

// True when the model holds the state's section. The values derived from
// the geometry do not count: they change without an edit.
bool same_section(const Model& m, const SectionState& s);

// The bytes the state keeps, estimated from the sizes of its lists.
std::size_t section_state_bytes(const SectionState& s);

}  // namespace nuv
