#include "mesh/mesh_section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/format.h"
#include "common/parse.h"
#include "mesh/conforming_mesh.h"
#include "mesh/delaunay.h"
#include "mesh/mesh_fibres.h"
#include "mesh/mesh_nodes.h"
#include "mesh/predicates.h"
#include "model/materials.h"
#include "model/mesh_revision.h"
#include "model/properties.h"
#include "model/section_extents.h"

namespace nuv {

namespace {

// About two million fibres (two triangles a node): a few seconds and a few
// hundred megabytes to mesh, far finer than any section needs.
constexpr double kMaxMeshNodes = 1e6;
// Point-against-edge tests that take about a minute: telling each fibre's
// kind costs the polygon edges near its centroid, and all of them when the
// edges of a polygon span its whole height.
constexpr double kMaxEdgeTests = 5e9;

int vertex_total(const Model& m) {
    long long total = m.CONC_POLY.NPOINT;
    for (int k = 1; k <= m.NREBARPOLY; ++k) total += m.REBAR_POLY[k].NPOINT;
    for (int k = 1; k <= m.NSTEELSEC; ++k) total += m.STEEL_SEC[k].NPOINT;
    for (int k = 1; k <= m.NOPENING; ++k) total += m.OPEN_SEC[k].NPOINT;
    return static_cast<int>(std::min<long long>(total, 2000000000));
}

// Up to two significant digits, rounding up, as text.
std::string two_digits_up(double v) {
    const int exponent = static_cast<int>(std::floor(std::log10(v)));
    const double unit = std::pow(10.0, exponent - 1);
    return format_fixed(std::ceil(v / unit) * unit, std::max(1 - exponent, 0));
}

// The smallest mesh size, from above too_small, whose node count stays
// within kMaxMeshNodes.
std::string smallest_mesh_size(const Model& m, double too_small) {
    double lo = too_small;
    double hi = std::max({m.XMAX - m.XMIN, m.YMAX - m.YMIN, 2.0 * too_small});
    for (int i = 0; i < 64 && planned_node_count(m, hi) > kMaxMeshNodes; ++i) hi *= 2.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = std::sqrt(lo * hi);
        (planned_node_count(m, mid) <= kMaxMeshNodes ? hi : lo) = mid;
    }
    return two_digits_up(hi);
}

// C's "%.NE": these coordinates lie far outside what the section data sheet
// formats.
std::string scientific(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*E", decimals, v);
    return text;
}

// The triangulator leaves out a point its exact tests cannot take, so a
// section with such a vertex is refused rather than meshed without it. The
// text names the first one; it is empty when there is none.
std::string untriangulable_vertex(const Model& m) {
    const auto find = [](const TPOLYSHAPE& p, const std::string& what) -> std::string {
        for (int i = 0; i < p.NPOINT && i < static_cast<int>(p.PT.size()); ++i) {
            const TPOS& q = p.PT[i];
            if (triangulable({q.X, q.Y})) continue;
            return what + " has a vertex at (" + scientific(q.X, 3) + ", " + scientific(q.Y, 3) +
                   "); the mesher takes coordinates that are 0 or between " + scientific(kMinExactCoordinate, 0) +
                   " and " + scientific(kMaxExactCoordinate, 0) + " in size.";
        }
        return "";
    };
    std::string found = find(m.CONC_POLY, "The outline");
    for (int k = 1; found.empty() && k <= m.NREBARPOLY; ++k)
        found = find(m.REBAR_POLY[k], "Core polyline " + format_int(k));
    for (int k = 1; found.empty() && k <= m.NSTEELSEC; ++k)
        found = find(m.STEEL_SEC[k], "Steel section " + format_int(k));
    for (int k = 1; found.empty() && k <= m.NOPENING; ++k) found = find(m.OPEN_SEC[k], "Opening " + format_int(k));
    return found;
}

// Reports how far a mesh has come; throws MeshCancelled when a stop was
// asked.
using Reached = std::function<void(int percent)>;

// The grid road to triangles: node sets, merged, then triangulated.
void grid_triangles(Model& m, Messages& messages, bool watched, const Reached& reached) {
    GEN_MESH_GRID_NODE(m);
    reached(5);
    // Sets that are not regenerated must not carry nodes of an earlier
    // section into this mesh.
    if (m.CONC_POLY.NPOINT > 0) GEN_MESH_CONC_LINE_NODE(m);
    else m.NCONCNODE = 0;
    if (m.NSTEELSEC > 0) GEN_MESH_STEEL_LINE_NODE(m);
    else m.NSTEELNODE = 0;
    GEN_MESH_KEY_NODE(m);
    CHECK_MESH_POINT(m);
    reached(12);
    GEN_MEHS_MASS_NODE(m);
    reached(20);
    // Inserting the nodes takes most of the time: 20 to 80.
    const int nodes = m.NMESHNODE;
    SweepProgress inserted;
    if (watched) inserted = [&](int done) { reached(20 + static_cast<int>(60LL * done / std::max(nodes, 1))); };
    GEN_MESH_TRIANGLE(m, messages, inserted);
}

// The conforming road: the polygon vertices are the control points as on
// the grid road; the triangulation brings its own nodes. Its node count is
// known only as it grows, so the limit is held while it refines.
void conforming_triangles(Model& m, const std::string& size_text, const Reached& reached) {
    m.NGRIDNODE = 0;
    m.NCONCNODE = 0;
    m.NSTEELNODE = 0;
    GEN_MESH_KEY_NODE(m);
    reached(5);
    // About a quarter more nodes than the grid road lays.
    const double expected = std::max(1.25 * planned_node_count(m, m.MESH_SIZE), 1.0);
    GEN_CONFORMING_TRIANGLES(m, [&](long long nodes) {
        if (static_cast<double>(nodes) > kMaxMeshNodes)
            throw MeshSizeError("The conforming mesher passed " +
                                format_int(static_cast<long long>(2 * kMaxMeshNodes)) + " fibres at Mesh Size " +
                                size_text +
                                " (polygon edges that nearly touch need ever smaller triangles between "
                                "them); choose a larger Mesh Size, or mesh without the conforming mesher");
        reached(5 + static_cast<int>(75.0 * std::min(static_cast<double>(nodes) / expected, 1.0)));
    });
}

// The pipeline from the geometry to fibres, once the section and size have
// been checked.
void mesh_checked(Model& m, const MeshSize& size, Messages& messages, Progress* progress) {
    const Reached reached = [progress](int percent) {
        try {
            report(progress, percent);
        } catch (const Cancelled&) {
            throw MeshCancelled();
        }
    };
    reached(0);
    CLEAR_MESH(m);
    m.MESH_SIZE_TEXT = size.text;
    m.MESH_SIZE_INPUT = size.mm;
    m.MESH_SIZE = size.mm;

    if (m.MESHER == Mesher::kConforming) conforming_triangles(m, trim(size.text), reached);
    else grid_triangles(m, messages, progress != nullptr, reached);
    reached(80);
    CALC_TRI_AREA(m);
    reached(85);
    const int triangles = m.NSHELL;
    CHECK_MESH_AREA(m, [&](int done) { reached(85 + static_cast<int>(5LL * done / std::max(triangles, 1))); });
    reached(90);
    GEN_USER_DEFINE_SECTION(m);
    reached(95);
    GEN_FIB_MAT(m);
    CALC_AREA_RATIO(m);
    stamp_mesh(m, m);
    reached(100);
}

// mesh_section on the section itself: what a refusal or a cancel
// interrupts is left half done.
void mesh_in_place(Model& m, const MeshSize& mesh_size, Messages& messages, Progress* progress) {
    check_mesh_size(mesh_size);
    const double size = mesh_size.mm;
    const std::string typed = trim(mesh_size.text);
    // Every fibre takes its material from a grade choice; none may be left
    // without a stress law.
    if (const std::string missing = missing_grade_entry(m); !missing.empty()) throw MeshRefused(missing);
    if (const std::string far = untriangulable_vertex(m); !far.empty()) throw MeshRefused(far);
    CALC_SECTION_EXTENTS(m);
    const double nodes = planned_node_count(m, size);
    if (!(nodes <= kMaxMeshNodes))
        throw MeshSizeError("Mesh Size " + typed + " would make about " +
                            format_code("%0.2E", 2.0 * nodes) + " fibres, more than " +
                            format_int(static_cast<long long>(2 * kMaxMeshNodes)) +
                            "; the smallest Mesh Size for this section is " + smallest_mesh_size(m, size));
    if (const double fibres = 2.0 * (nodes + vertex_total(m)), edge_tests = fibres * FibreKinds(m).edges_per_query();
        !(edge_tests <= kMaxEdgeTests))
        throw MeshSizeError("The section's " + format_int(vertex_total(m)) + " polygon vertices against about " +
                            format_code("%0.2E", fibres) + " fibres at Mesh Size " + typed +
                            " would take more than a minute to mesh (about " + format_code("%0.2E", edge_tests) +
                            " edge tests); choose a larger Mesh Size or polygons with fewer vertices");
    // Allowed, since the section is still meshed, but a handful of fibres
    // then stand for the whole section.
    if (const double across = std::max(m.XMAX - m.XMIN, m.YMAX - m.YMIN); size > across && across > 0.0)
        messages.message("Mesh Size " + typed + " is larger than the section (" +
                         format_code("%0.3F", across) + " mm across): its few fibres describe it coarsely.");
    mesh_checked(m, mesh_size, messages, progress);
}

}  // namespace

void check_mesh_size(const MeshSize& size) {
    if (!(size.mm > 0.0)) throw MeshSizeError("Mesh Size must be greater than 0 ('" + size.text + "')");
}

Model meshed_section(const Model& m, const MeshSize& size, Messages& messages, Progress* progress) {
    // The old mesh is not copied: the copy gets a mesh of its own.
    Model work;
    static_cast<SectionData&>(work) = m;
    static_cast<Settings&>(work) = m;
    static_cast<ViewState&>(work) = m;
    mesh_in_place(work, size, messages, progress);
    return work;
}

void mesh_section(Model& m, const MeshSize& size, Messages& messages, Progress* progress) {
    m = meshed_section(m, size, messages, progress);
}

}  // namespace nuv
