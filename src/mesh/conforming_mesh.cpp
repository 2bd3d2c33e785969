#include "mesh/conforming_mesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

// The only file that includes CGAL, to keep its compile time here.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include "mesh/lattice_seeds.h"
#include "mesh/mesh_fibres.h"
#include "mesh/snapped_edges.h"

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

TPOS centroid(const Cdt::Face_handle& f) {
    const Kernel::Point_2 &a = f->vertex(0)->point(), &b = f->vertex(1)->point(), &c = f->vertex(2)->point();
    return {(a.x() + b.x() + c.x()) / 3.0, (a.y() + b.y() + c.y()) / 3.0};
}

double area(const Cdt::Face_handle& f) {
    return std::fabs(CGAL::area(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point()));
}

// Every region is bounded by polygon edges, so one point tells whether all
// of a region's triangles are in the section; only those are refined. The
// point is the centroid of the region's largest triangle, never a sliver
// whose centroid rounding could put across an edge.
void mark_section(Cdt& cdt, const Model& m) {
    const FibreKinds kinds(m);
    std::unordered_set<const void*> seen;
    std::vector<Cdt::Face_handle> region;
    for (auto start = cdt.all_faces_begin(); start != cdt.all_faces_end(); ++start) {
        if (!seen.insert(&*start).second) continue;
        region.assign(1, start);
        bool outside = cdt.is_infinite(start);
        for (size_t i = 0; i < region.size(); ++i)
            for (int e = 0; e < 3; ++e) {
                const Cdt::Face_handle next = region[i]->neighbor(e);
                if (region[i]->is_constrained(e) || !seen.insert(&*next).second) continue;
                region.push_back(next);
                outside = outside || cdt.is_infinite(next);
            }
        bool in_section = false;
        if (!outside) {
            const auto largest = std::max_element(region.begin(), region.end(),
                                                  [](const auto& a, const auto& b) { return area(a) < area(b); });
            in_section = kinds.at(centroid(*largest)) != 0;
        }
        for (const Cdt::Face_handle& f : region) f->set_in_domain(in_section);
    }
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
    for (const EdgePiece& e : snapped_edges(m)) {
        const Kernel::Point_2 a(e.a.X, e.a.Y), b(e.b.X, e.b.Y);
        if (a == b) cdt.insert(a);
        else cdt.insert_constraint(a, b);
    }

    std::vector<Kernel::Point_2> seeds;
    for (const TPOS& q : lattice_seeds(m, m.MESH_SIZE)) seeds.emplace_back(q.X, q.Y);
    cdt.insert(seeds.begin(), seeds.end());
    if (progress) progress(static_cast<long long>(cdt.number_of_vertices()));

    if (cdt.dimension() == 2) {
        mark_section(cdt, m);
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
