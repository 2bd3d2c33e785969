#pragma once
// The mesh size as typed in the main window, on the command line or kept in
// the section file, read into the number the mesher takes.

#include <string>

#include "mesh/mesh_section.h"
#include "model/model.h"

namespace nuv {

// Throws ConversionError when the text is not a number and MeshSizeError
// when it is zero or negative; the size keeps the text as typed.
MeshSize read_mesh_size(const std::string& text);

// The size the section keeps (MESH_SIZE_TEXT), read as typed.
MeshSize kept_mesh_size(const SectionData& s);

}  // namespace nuv
