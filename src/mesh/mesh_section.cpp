#include "mesh/mesh_section.h"

#include "common/parse.h"
#include "mesh/mesh_fibres.h"
#include "mesh/mesh_nodes.h"
#include "model/materials.h"
#include "model/properties.h"
#include "model/section_extents.h"

namespace nuv {

namespace {

// Node, triangle and edge counts stay well inside int at this many nodes;
// the memory of any machine runs out long before.
constexpr double kMaxMeshNodes = 200e6;

}  // namespace

double parse_mesh_size(const std::string& text) {
    const double size = parse_double(text);
    if (!(size > 0.0)) throw MeshSizeError("Mesh Size must be greater than 0 ('" + text + "')");
    return size;
}

void mesh_section(Model& m, const std::string& mesh_size_text, Messages& messages) {
    const double size = parse_mesh_size(mesh_size_text);
    // Every fibre takes its material from a grade choice; none may be left
    // without a stress law.
    if (const std::string missing = missing_grade_entry(m); !missing.empty()) throw MeshRefused(missing);
    CLEAR_MESH(m);
    m.MESH_SIZE_TEXT = mesh_size_text;
    m.MESH_SIZE_INPUT = size;
    m.MESH_SIZE = size;
    CALC_SECTION_EXTENTS(m);
    if (!(planned_node_count(m) <= kMaxMeshNodes))
        throw MeshSizeError("Mesh Size " + mesh_size_text + " is too small for this section");

    GEN_MESH_GRID_NODE(m);
    // Sets that are not regenerated must not carry nodes of an earlier
    // section into this mesh.
    if (m.CONC_POLY.NPOINT > 0) GEN_MESH_CONC_LINE_NODE(m);
    else m.NCONCNODE = 0;
    if (m.NSTEELSEC > 0) GEN_MESH_STEEL_LINE_NODE(m);
    else m.NSTEELNODE = 0;
    GEN_MESH_KEY_NODE(m);
    CHECK_MESH_POINT(m);
    GEN_MEHS_MASS_NODE(m);
    GEN_MESH_TRIANGLE(m, messages);
    CALC_TRI_AREA(m);
    CHECK_MESH_AREA(m);
    GEN_USER_DEFINE_SECTION(m);
    GEN_FIB_MAT(m);
    CALC_AREA_RATIO(m);
}

}  // namespace nuv
