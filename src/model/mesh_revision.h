#pragma once
// Which section a mesh was cut from. The fibres stay when the section
// changes; they are current only while the section still is what they were
// cut from, so nothing analyses, reports or exports fibres of another
// section.

#include <cstdint>
#include <string>

#include "common/user_error.h"
#include "model/model.h"

namespace nuv {

// Refusal of a command that needs fibres of the section as it stands.
class StaleMesh : public UserError {
public:
    StaleMesh();
};

// A fingerprint of what the fibres are cut from: the geometry, the bars,
// the material tables, the grade choices, the mesh size and the mesher
// (not the loads). Equal sections give equal revisions; any change gives
// another one. Never 0.
std::uint64_t mesh_source_revision(const SectionData& s);

// Marks the mesh as cut from the section as it stands.
void stamp_mesh(MeshData& mesh, const SectionData& s);

// There are fibres and they were cut from a section other than this one.
bool mesh_is_stale(const SectionData& s, const MeshData& mesh);

// Throws StaleMesh when mesh_is_stale.
void require_current_mesh(const SectionData& s, const MeshData& mesh);

// What a command that meshed a stale section again before it ran says.
std::string meshed_again_note(const SectionData& s, const MeshData& mesh);

}  // namespace nuv
