#pragma once
// "Fiber Section Mesh": the whole road from the section geometry to fibres,
// control points, fibre materials and area ratios.

#include <string>

#include "common/progress.h"
#include "common/user_error.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// A section the mesher refuses; the message is ready to show.
class MeshRefused : public UserError {
public:
    using UserError::UserError;
};

// A mesh size the mesher refuses.
class MeshSizeError : public MeshRefused {
public:
    using MeshRefused::MeshRefused;
};

// A mesh stopped through its progress.
class MeshCancelled : public Cancelled {
public:
    MeshCancelled() : Cancelled("Meshing cancelled; the previous mesh is kept.") {}
};

// A mesh size: the number the mesher cuts with (mm, above 0) and the text it
// was typed as, which the section keeps (MESH_SIZE_TEXT) and messages quote.
// Typed sizes are read in one place (commands/mesh_size_input.h).
struct MeshSize {
    double mm = 0.0;
    std::string text;
};

// Refuses (MeshSizeError) a size that is not a number above 0.
void check_mesh_size(const MeshSize& size);

// Meshes the section at `size` with the section's mesher (MESHER) and keeps
// the size's text; the view is left as it is. A grade choice without an
// entry in its material table, or a polygon vertex the triangulator cannot take
// (mesh/predicates.h: beyond 1e30 or nearer 0 than 1e-50 without being 0)
// is refused before anything changes, so the previous mesh stays. So does
// a size so fine that the section would get more than about two million
// fibres: MeshSizeError names the smallest size allowed; the conforming
// mesher, whose count shows only as it refines, is refused in the same way
// when it passes the limit. Warnings of the triangulator go to `messages`,
// and so does one for a size larger than the section, meshed all the same.
//
// `progress`, when given, hears how far the mesh has come (0 to 100,
// rising); a cancel stops the mesh with MeshCancelled and the section keeps
// its previous mesh. Every refusal leaves the model as it was.
void mesh_section(Model& m, const MeshSize& size, Messages& messages, Progress* progress = nullptr);

// mesh_section on a copy: `m` is only read, so it may be drawn while the
// mesh is cut on another thread. The copy holds the section, the settings,
// the view and the new mesh.
Model meshed_section(const Model& m, const MeshSize& size, Messages& messages, Progress* progress = nullptr);

}  // namespace nuv
