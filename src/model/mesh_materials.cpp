/*
 * Translates list positions, which count from 0, into fibre kinds and table entries, which count
 * from 1, and writes them into the fibres. Only TY and MAT change here; the constants copied into
 * a fibre stay until GEN_FIB_MAT runs.
 */
#include "model/mesh_materials.h"

#include <algorithm>

#include "common/format.h"
#include "common/user_error.h"

namespace nuv {

namespace {

// The order must match kMeshKindNames, since a position in that list indexes this array.
constexpr int kKinds[kMeshKindCount] = {kCoreConcrete, kStructuralSteel, kCoverConcrete};

// Indexed by the result of list_of below, whose order differs from that of kKinds.
constexpr const char* kListNames[4] = {"Confined Concrete", "Unconfined Concrete", "Structrual Steel", "Rebar Steel"};

int listed_count(int count, int limit) { return std::max(0, std::min(count, limit)); }

}  // namespace

int mesh_kind_position(int ty) {
    for (int p = 0; p < kMeshKindCount; ++p)
        if (kKinds[p] == ty) return p;
    return -1;
}

void assign_mesh_kind(Model& m, int position) {
    if (position < 0 || position >= kMeshKindCount) throw UserError("there is no material type " + format_int(position));
    const int ty = kKinds[position];
    for (int k = 1; k <= m.SEL_MESH.count; ++k) {
        const int index = m.SEL_MESH[k];
        // A selected index outside the mesh is skipped, and the other fibres are still changed.
        if (index < 1 || index > m.NFIB) continue;
        m.FIB[index].TY = ty;
        // The old MAT belonged to the table of the old kind and might lie outside the new one.
        m.FIB[index].MAT = 1;
    }
    m.SEL_MESH.clear();
}

std::vector<std::string> mesh_material_names(const std::vector<TMAT>& table, int count, int limit) {
    // Entry 0 is not listed, hence the - 1; an empty table gives -1 and no names. A count of 20, a
    // limit of 17 and a table of 4 elements give 3 names.
    const int n = std::min(listed_count(count, limit), static_cast<int>(table.size()) - 1);
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back(table[i].NAME);
    return names;
}

void assign_mesh_materials(Model& m, const MeshMaterialChoice& positions) {
    // The list index of each kind; a kind that is no list (-1) keeps its MAT.
    auto list_of = [](int ty) {
        switch (ty) {
            case kCoreConcrete: return 0;
            case kCoverConcrete: return 1;
            case kStructuralSteel: return 2;
            case kRebar: return 3;
            default: return -1;
        }
    };
    const int listed[4] = {listed_count(m.NCONCMAT, kLibraryConcreteGrades),
                           listed_count(m.NCOVERMAT, kLibraryConcreteGrades),
                           listed_count(m.NSTEELMAT, kLibrarySteelGrades),
                           listed_count(m.NSTEELMAT, kLibrarySteelGrades)};
    // An empty list only matters when fibres of its kind exist.
    for (int i = 1; i <= m.NFIB; ++i) {
        const int k = list_of(m.FIB[i].TY);
        // Checking all fibres in a pass of its own means a throw leaves no mesh half changed. With
        // 17 entries listed, position 17 is refused and reported as entry 18.
        if (k >= 0 && (positions[k] < 0 || positions[k] >= listed[k]))
            throw UserError("there is no material entry " + format_int(positions[k] + 1) + " for " + kListNames[k]);
    }
    for (int i = 1; i <= m.NFIB; ++i) {
        const int k = list_of(m.FIB[i].TY);
        if (k >= 0) m.FIB[i].MAT = positions[k] + 1;
    }
}

}  // namespace nuv
