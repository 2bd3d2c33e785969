// The builders and the mesher on fuzzed box texts and mesh sizes: one to
// three builds (typical, steel, composite, opening) on one model, then a
// mesh by either mesher. A refused build or mesh leaves the model as it
// was; a mesh gives finite fibres of no negative area and finite section
// areas. The grid mesher's triangles cover the nodes' hull exactly once
// and, in a convex outline holding every node, give no more concrete than
// the outline; the conforming mesher's fibres give each kind its polygons'
// area.
//
// NUV_FUZZ_SKIP_AREA_CHECKS=1 leaves out the two area sums (hull cover and
// concrete), for runs that must look past a known triangulator fault.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "builders/composite_section.h"
#include "builders/opening_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "common/parse.h"
#include "fuzz_checks.h"
#include "mesh/kind_areas.h"
#include "mesh/mesh_nodes.h"
#include "mesh/mesh_section.h"
#include "model/section_extents.h"
#include "model_dump.h"

using namespace nuv;

namespace {

// Finer meshes only take longer; the coarse ones reach the same code.
constexpr double kMaxNodes = 20000;
// Sizes this fine lie far beyond what the mesher takes: it must refuse them
// at once and change nothing.
constexpr double kRefusedNodes = 1e8;
// Sums of many triangle areas differ from the exact one by rounding only.
constexpr double kAreaTolerance = 1e-9;

std::string number_text(double v, const char* format) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Mostly the window's default, else a scaled default, a small whole number,
// any double (infinite and NaN included) or any text.
std::string box_text(const std::string& text, FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 4:
        try {
            return number_text(parse_double(text) * in.ConsumeIntegralInRange(-4, 40) / 10.0, "%.9g");
        } catch (const ConversionError&) {
            return text;
        }
    case 5: return std::to_string(in.ConsumeIntegralInRange(-2, 64));
    case 6: return number_text(in.ConsumeFloatingPoint<double>(), "%.17g");
    case 7: return in.ConsumeRandomLengthString(16);
    default: return text;
    }
}

// NUV_FUZZ_VERBOSE=1 prints what an input builds and meshes, to turn a
// finding into a test.
bool verbose() {
    static const bool on = std::getenv("NUV_FUZZ_VERBOSE") != nullptr;
    return on;
}

void fill(BuilderInput& boxes, int shape, FuzzedDataProvider& in) {
    std::vector<std::string> names;
    for (const BuilderBox& b : boxes.boxes()) names.push_back(b.name);
    for (const std::string& name : names) boxes.set(name, box_text(boxes.text(name), in));
    if (!verbose()) return;
    std::fprintf(stderr, " shape %d:", shape);
    for (const BuilderBox& b : boxes.boxes()) std::fprintf(stderr, " %s=[%s]", b.name.c_str(), b.text.c_str());
    std::fprintf(stderr, "\n");
}

void build_one(Model& m, FuzzedDataProvider& in) {
    const int builder = in.ConsumeIntegralInRange(0, 3);
    if (verbose()) std::fprintf(stderr, "builder %d", builder);
    switch (builder) {
    case 0: {
        TypicalSectionInput input = typical_section_defaults(in.ConsumeIntegralInRange(0, kTypicalShapeCount - 1));
        fill(input.boxes, input.shape, in);
        build_typical_section(m, input);
        break;
    }
    case 1: {
        SteelSectionInput input = steel_section_defaults(in.ConsumeIntegralInRange(0, kSteelShapeCount - 1));
        fill(input.boxes, input.shape, in);
        build_steel_section(m, input);
        break;
    }
    case 2: {
        CompositeSectionInput input =
            composite_section_defaults(in.ConsumeIntegralInRange(0, kCompositeTypeCount - 1));
        fill(input.boxes, input.type, in);
        build_composite_section(m, input);
        break;
    }
    default: {
        OpeningInput input = opening_defaults(in.ConsumeIntegralInRange(0, kOpeningShapeCount - 1));
        fill(input.boxes, input.shape, in);
        build_opening(m, input);
        break;
    }
    }
}

// A size of 1 to 200 divisions of the section's larger side, a size far
// too fine, or any text.
std::string mesh_size_text(const Model& m, FuzzedDataProvider& in) {
    const int kind = in.ConsumeIntegralInRange(0, 7);
    if (kind == 7) return in.ConsumeRandomLengthString(16);
    Model probe = m;
    CALC_SECTION_EXTENTS(probe);
    const double span = std::max(probe.XMAX - probe.XMIN, probe.YMAX - probe.YMIN);
    if (kind == 6) return number_text(span * 1e-6, "%.6g");
    const double size = span / in.ConsumeIntegralInRange(1, 200) * (1.0 + in.ConsumeIntegralInRange(0, 99) / 100.0);
    return number_text(size > 0.0 ? size : 100.0, "%.6g");
}

// Whether meshing at this text is quick: a mesh of few nodes, or a text
// the mesher refuses.
bool quick_to_mesh(const Model& m, const std::string& size_text) {
    Model probe = m;
    double size = 0.0;
    try {
        size = read_mesh_size(size_text).mm;
    } catch (const UserError&) {
        return true;
    }
    CALC_SECTION_EXTENTS(probe);
    const double nodes = planned_node_count(probe, size);
    return nodes <= kMaxNodes || nodes > kRefusedNodes;
}

// Twice the signed area (shoelace) of points[0..n-1].
double twice_signed_area(const std::vector<TPOS>& points, int n) {
    double a = 0.0;
    for (int i = 0; i < n; ++i) {
        const TPOS& p = points[i];
        const TPOS& q = points[(i + 1) % n];
        a += p.X * q.Y - q.X * p.Y;
    }
    return a;
}

double cross(const TPOS& o, const TPOS& a, const TPOS& b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// Area of the convex hull of the mesh nodes (monotone chain).
double hull_area(const Model& m) {
    std::vector<TPOS> p;
    for (int i = 1; i <= m.NMESHNODE; ++i) p.push_back({m.MESH_NODE[i].PX, m.MESH_NODE[i].PY});
    if (p.size() < 3) return 0.0;
    std::sort(p.begin(), p.end(), [](const TPOS& a, const TPOS& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    std::vector<TPOS> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    return std::fabs(twice_signed_area(h, static_cast<int>(k) - 1)) / 2.0;
}

double perimeter(const TPOLYSHAPE& p) {
    double sum = 0.0;
    for (int i = 0; i < p.NPOINT; ++i) {
        const TPOS &a = p.PT[i], &b = p.PT[(i + 1) % p.NPOINT];
        sum += std::hypot(b.X - a.X, b.Y - a.Y);
    }
    return sum;
}

// Every kind keeps its polygons' area; the near misses the mesher closes
// move an edge by less than the duplicate tolerance.
void check_conforming_areas(const Model& m) {
    double edges = perimeter(m.CONC_POLY);
    for (int k = 1; k <= m.NREBARPOLY; ++k) edges += perimeter(m.REBAR_POLY[k]);
    for (int k = 1; k <= m.NSTEELSEC; ++k) edges += perimeter(m.STEEL_SEC[k]);
    for (int k = 1; k <= m.NOPENING; ++k) edges += perimeter(m.OPEN_SEC[k]);
    const KindAreas fibres = fibre_kind_areas(m), polygons = polygon_kind_areas(m);
    double total = 0.0;
    for (int kind : {kCoreConcrete, kStructuralSteel, kCoverConcrete}) total += polygons[kind];
    for (int kind : {kCoreConcrete, kStructuralSteel, kCoverConcrete})
        fuzz::check(std::fabs(fibres[kind] - polygons[kind]) <= kAreaTolerance * total + kDuplicateTolerance * edges,
                    "kind " + std::to_string(kind) + ": fibres " + std::to_string(fibres[kind]) + ", polygons " +
                        std::to_string(polygons[kind]));
}

void check_mesh(const Model& m) {
    fuzz::check(m.NFIB >= 0 && m.FIB.size() > static_cast<size_t>(m.NFIB), "the fibre count exceeds the fibres");
    double concrete = 0.0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        fuzz::check(std::isfinite(f.AREA) && f.AREA >= 0.0 && std::isfinite(f.X) && std::isfinite(f.Y),
                    "fibre " + std::to_string(i) + " has area " + std::to_string(f.AREA) + " at " +
                        std::to_string(f.X) + ", " + std::to_string(f.Y));
        if (f.TY == kCoreConcrete || f.TY == kCoverConcrete) concrete += f.AREA;
    }
    fuzz::check(std::isfinite(m.SEC_AREA) && std::isfinite(m.STEEL_AREA) && std::isfinite(m.REBAR_AREA),
                "section areas " + std::to_string(m.SEC_AREA) + ", " + std::to_string(m.STEEL_AREA) + ", " +
                    std::to_string(m.REBAR_AREA));
    if (std::getenv("NUV_FUZZ_SKIP_AREA_CHECKS")) return;
    if (m.MESHER == Mesher::kConforming) {
        check_conforming_areas(m);
        return;
    }

    // Rounding in sums of slivers scales with the section, not with its area;
    // and the areas come from products of coordinates, so a section far from
    // the origin rounds each triangle by a few ulps of those products.
    const double span = std::max(m.XMAX - m.XMIN, m.YMAX - m.YMIN);
    double far_x = 0.0, far_y = 0.0;
    for (int i = 1; i <= m.NMESHNODE; ++i) {
        far_x = std::max(far_x, std::fabs(m.MESH_NODE[i].PX));
        far_y = std::max(far_y, std::fabs(m.MESH_NODE[i].PY));
    }
    const double slack = kAreaTolerance * span * span + 8.0 * DBL_EPSILON * far_x * far_y * (m.NSHELL + m.NMESHNODE);
    double triangles = 0.0;
    for (int j = 1; j <= m.NSHELL; ++j) triangles += m.SHELL[j].AREA;
    const double hull = hull_area(m);
    fuzz::check(std::fabs(triangles - hull) <= hull * kAreaTolerance + slack,
                "the triangles do not cover the nodes' hull once: their areas sum to " + std::to_string(triangles) +
                    ", the hull's is " + std::to_string(hull));
    // A triangle's centroid picks its material, so concrete spills over an
    // outline that triangles straddle: past a re-entrant corner or towards
    // steel outside it. Nothing straddles when the nodes' hull is the outline.
    const double outline = std::fabs(twice_signed_area(m.CONC_POLY.PT, m.CONC_POLY.NPOINT)) / 2.0;
    if (hull <= outline * (1.0 + kAreaTolerance) + slack)
        fuzz::check(concrete <= outline * (1.0 + kAreaTolerance) + slack,
                    "concrete fibres of " + std::to_string(concrete) + " in a convex outline of " +
                        std::to_string(outline));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Model m;
    for (int step = in.ConsumeIntegralInRange(1, 3); step > 0; --step) {
        const Model before = m;
        const std::string before_dump = fuzz::dump_model(m);
        try {
            build_one(m, in);
        } catch (const UserError&) {
            fuzz::check_unchanged(m, before, before_dump, "a refused build changed the model");
        }
    }

    m.MESHER = in.ConsumeBool() ? Mesher::kConforming : Mesher::kGrid;
    const std::string size_text = mesh_size_text(m, in);
    if (verbose()) std::fprintf(stderr, "mesher %s, mesh size [%s]\n", mesher_key(m.MESHER).c_str(), size_text.c_str());
    if (!quick_to_mesh(m, size_text)) return 0;
    const Model before = m;
    const std::string before_dump = fuzz::dump_model(m);
    NullMessages quiet;
    try {
        mesh_section(m, read_mesh_size(size_text), quiet);
    } catch (const UserError&) {
        fuzz::check_unchanged(m, before, before_dump, "a refused mesh changed the model");
        return 0;
    }
    check_mesh(m);
    return 0;
}
