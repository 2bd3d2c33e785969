#include "mesh/conforming_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The only file that includes CGAL, to keep its compile time here.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include "mesh/mesh_fibres.h"
#include "mesh/mesh_nodes.h"
#include "mesh/point_hash.h"

namespace nuv {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Delaunay_mesh_vertex_base_2<Kernel>;
using FaceBase = CGAL::Delaunay_mesh_face_base_2<Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Polygon edges may cross one another (steel across a core line, openings
// across steel): exact predicates with computed crossing points take them.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;
using Criteria = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;
using Refiner = CGAL::Delaunay_mesher_2<Cdt, Criteria>;

// CGAL's shape bound: no angle below about 20.6 degrees, where its
// refinement is known to end.
constexpr double kShapeBound = 0.125;
// Nodes inserted between two reports of the refinement.
constexpr long long kReportEvery = 1024;

// Polygon vertices closer than the duplicate tolerance in both x and y are
// one node, the first one met, as the grid road merges its nodes. Builders
// close a ring a rounding error away from where it started; two edges that
// near each other would need ever smaller triangles between them.
class SnappedVertices {
public:
    SnappedVertices() : hash_(kDuplicateTolerance) {}

    TPOS operator()(const TPOS& q) {
        int found = -1;
        hash_.any_near(q.X, q.Y, [&](int id) {
            const TPOS& p = kept_[static_cast<size_t>(id)];
            if (std::fabs(p.X - q.X) >= kDuplicateTolerance || std::fabs(p.Y - q.Y) >= kDuplicateTolerance)
                return false;
            found = id;
            return true;
        });
        if (found >= 0) return kept_[static_cast<size_t>(found)];
        hash_.add(static_cast<int>(kept_.size()), q.X, q.Y);
        kept_.push_back(q);
        return q;
    }

private:
    PointHash hash_;
    std::vector<TPOS> kept_;
};

void insert_polygon(Cdt& cdt, SnappedVertices& snap, const TPOLYSHAPE& p) {
    const int n = std::min(p.NPOINT, static_cast<int>(p.PT.size()));
    for (int i = 0; i < n; ++i) {
        const TPOS a = snap(p.PT[i]), b = snap(p.PT[(i + 1) % n]);
        const Kernel::Point_2 pa(a.X, a.Y), pb(b.X, b.Y);
        if (pa == pb) cdt.insert(pa);
        else cdt.insert_constraint(pa, pb);
    }
}

TPOS centroid(const Cdt::Face_handle& f) {
    const Kernel::Point_2 &a = f->vertex(0)->point(), &b = f->vertex(1)->point(), &c = f->vertex(2)->point();
    return {(a.x() + b.x() + c.x()) / 3.0, (a.y() + b.y() + c.y()) / 3.0};
}

void copy_result(const Cdt& cdt, Model& m) {
    m.NMESHNODE = static_cast<int>(cdt.number_of_vertices());
    m.MESH_NODE.assign(static_cast<size_t>(m.NMESHNODE) + 1, TNODE{});
    int k = 0;
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
        m.MESH_NODE[++k] = {v->point().x(), v->point().y(), true};
    m.NSHELL = 0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) m.NSHELL += f->is_in_domain();
    m.SHELL.assign(static_cast<size_t>(m.NSHELL) + 1, TSHELL{});
    int j = 0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (!f->is_in_domain()) continue;
        TSHELL& s = m.SHELL[++j];
        s.AX = f->vertex(0)->point().x();
        s.AY = f->vertex(0)->point().y();
        s.BX = f->vertex(1)->point().x();
        s.BY = f->vertex(1)->point().y();
        s.CX = f->vertex(2)->point().x();
        s.CY = f->vertex(2)->point().y();
        const TPOS o = centroid(f);
        s.OX = o.X;
        s.OY = o.Y;
        s.USED = false;
    }
}

}  // namespace

void GEN_CONFORMING_TRIANGLES(Model& m, const RefineProgress& progress) {
    Cdt cdt;
    SnappedVertices snap;
    insert_polygon(cdt, snap, m.CONC_POLY);
    for (int k = 1; k <= m.NREBARPOLY; ++k) insert_polygon(cdt, snap, m.REBAR_POLY[k]);
    for (int k = 1; k <= m.NSTEELSEC; ++k) insert_polygon(cdt, snap, m.STEEL_SEC[k]);
    for (int k = 1; k <= m.NOPENING; ++k) insert_polygon(cdt, snap, m.OPEN_SEC[k]);

    if (cdt.dimension() == 2) {
        // Every region is bounded by kept edges, so one centroid tells
        // whether a triangle's region is part of the section; only those are
        // refined.
        for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
            f->set_in_domain(!cdt.is_infinite(f) && fibre_kind_at(m, centroid(f)) != 0);
        Refiner refiner(cdt, Criteria(kShapeBound, kConformingEdgeFactor * m.MESH_SIZE));
        refiner.init(true);
        long long inserted = 0;
        while (refiner.step_by_step_refine_mesh())
            if (progress && ++inserted % kReportEvery == 0)
                progress(static_cast<long long>(cdt.number_of_vertices()));
    }
    copy_result(cdt, m);
}

}  // namespace nuv
