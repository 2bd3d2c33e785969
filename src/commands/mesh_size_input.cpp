/*
 * Converts the typed mesh size and checks it, so typed and kept sizes meet the same refusals.
 */
#include "commands/mesh_size_input.h"

#include "common/parse.h"

namespace nuv {

MeshSize read_mesh_size(const std::string& text) {
    const MeshSize size{parse_double(text), text};
    check_mesh_size(size);
    return size;
}

MeshSize kept_mesh_size(const SectionData& s) { return read_mesh_size(s.MESH_SIZE_TEXT); }

}  // namespace nuv
