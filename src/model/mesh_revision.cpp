/*
 * Detects a mesh that no longer matches its section by comparing a hash of the section's data with
 * the one stored in the mesh. stamp_mesh stores the hash, and the staleness test computes it
 * afresh on each call that finds fibres. Data left out of mesh_source_revision can change without
 * making a mesh stale, so a new input to meshing has to be added there.
 */
#include "model/mesh_revision.h"

#include <cstring>
#include <string>
#include <vector>

namespace nuv {

namespace {

// FNV-1a over the values' bytes: cheap enough to ask on every repaint, and
// a 64-bit collision between two edits of one section is not a concern.
class Fingerprint {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Each step mixes in the hash so far, so order counts; the unsigned product wraps modulo 2
        // to the 64th.
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ULL;
    }
    void add(double v) {
        if (v == 0.0) v = 0.0;  // -0 and 0 cut the same fibres
        add(&v, sizeof v);
    }
    void add(int v) { add(&v, sizeof v); }
    void add(const std::string& s) {
        // The length goes first so that the neighbours "ab", "c" and "a", "bc" do not feed in the
        // same bytes.
        add(static_cast<int>(s.size()));
        add(s.data(), s.size());
    }
    void add(const TPOLYSHAPE& p) {
        add(p.NPOINT);
        for (int i = 0; i < p.NPOINT && i < static_cast<int>(p.PT.size()); ++i) {
            add(p.PT[i].X);
            add(p.PT[i].Y);
        }
    }
    void add(const TBAR& b) {
        add(b.X);
        add(b.Y);
        add(b.DB);
    }
    void add(const TMAT& m) {
        // Not FY1: it is derived from FY and RF, and refreshed by every P-M run.
        for (double v : {m.FCU, m.EC, m.EPS_0, m.FC, m.EPS_CU, m.FY, m.ES, m.RF}) add(v);
        add(m.NAME);
    }
    template <class T>
    void add_list(const std::vector<T>& items, int count) {
        // The count marks where one list ends and the next begins; items start at 1, so the
        // placeholder in entry 0 has no influence.
        add(count);
        for (int i = 1; i <= count && i < static_cast<int>(items.size()); ++i) add(items[i]);
    }
    // Zero is never returned, so a stored revision of 0 matches no section.
    std::uint64_t value() const { return hash_ == 0 ? 1 : hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

}  // namespace

StaleMesh::StaleMesh()
    : UserError("The mesh is out of date: the section has changed since it was meshed. "
                "Mesh it again (Fiber Section Mesh).") {}

std::uint64_t mesh_source_revision(const SectionData& s) {
    Fingerprint f;
    f.add(s.CONC_POLY);
    f.add_list(s.STEEL_SEC, s.NSTEELSEC);
    f.add_list(s.OPEN_SEC, s.NOPENING);
    f.add_list(s.REBAR_POLY, s.NREBARPOLY);
    f.add_list(s.BAR, s.NBAR);
    f.add_list(s.CONC_MAT, s.NCONCMAT);
    f.add_list(s.COVER_MAT, s.NCOVERMAT);
    f.add_list(s.STEEL_MAT, s.NSTEELMAT);
    for (int choice : {s.USE_CONC, s.USE_REBAR, s.USE_STEEL, s.USE_COVER, static_cast<int>(s.MESHER)}) f.add(choice);
    // The size is hashed as typed: changing "10" to "10.0" makes the mesh stale.
    f.add(s.MESH_SIZE_TEXT);
    return f.value();
}

void stamp_mesh(MeshData& mesh, const SectionData& s) { mesh.MESH_REVISION = mesh_source_revision(s); }

bool mesh_is_stale(const SectionData& s, const MeshData& mesh) {
    // A mesh without fibres is never stale, so require_current_mesh lets it pass; callers that
    // need fibres must check for them separately.
    return mesh.NFIB > 0 && mesh.MESH_REVISION != mesh_source_revision(s);
}

std::string meshed_again_note(const SectionData& s, const MeshData& mesh) {
    // The fibre count is read from the mesh as it stands, so the note has to be made after meshing
    // again.
    return "The section had changed since it was meshed, so it was meshed again first (Mesh Size " +
           s.MESH_SIZE_TEXT + ", " + std::to_string(mesh.NFIB) + " fibres).";
}

void require_current_mesh(const SectionData& s, const MeshData& mesh) {
    if (mesh_is_stale(s, mesh)) throw StaleMesh();
}

}  // namespace nuv
