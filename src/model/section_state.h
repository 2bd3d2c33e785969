#pragma once
// The part of the model an edit of the section can change, kept apart from
// the view and the pointer: what the section file holds (at full precision),
// the mesh, the fibres, the derived values that go with them and the picks.
// The undo history keeps one per step.

#include <cstddef>

#include "model/model.h"

namespace nuv {

// A copy of the whole model: what restoring it puts back is everything but
// the view, the pointer, the settings and the display choices, so a member
// added to the section is kept without being listed here.
struct SectionState {
    Model model;
};

SectionState capture_section(const Model& m);
// Puts the state back into the model; the view, the pointer mode, the
// settings and the display choices stay as they are.
void restore_section(Model& m, const SectionState& s);

// True when the model holds the state's section: the same file contents,
// mesh and fibres. What an analysis or a check writes back (fibre strains
// and stresses, load fractions, the critical combination), the derived
// values and the picks do not count: they change without an edit.
bool same_section(const Model& m, const SectionState& s);

// The bytes the state keeps, estimated from the sizes of its lists.
std::size_t section_state_bytes(const SectionState& s);

}  // namespace nuv
