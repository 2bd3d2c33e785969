#include "mesh/mesh_area_check.h"

#include <cmath>
#include <cstdio>

#include "common/format.h"
#include "common/parse.h"
#include "mesh/kind_areas.h"
#include "mesh/mesh_section.h"

namespace nuv {

namespace {

// Halvings tried at most (down to 1/1024 of the size): bounds the time a
// section that no size mends can take.
constexpr int kMaxHalvings = 10;

std::string size_text(double size) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", size);
    return text;
}

// The size to six digits: the size tried is the one the warning names.
MeshSize six_digit_size(double size) {
    const std::string text = size_text(size);
    return {parse_double(text), text};
}

struct SizeSearch {
    bool passed = false;
    std::string size;  // the passing size, else the finest tried ("" for none)
};

// The first halving of the section's mesh size at which every kind passes.
SizeSearch passing_mesh_size(const Model& meshed) {
    NullMessages quiet;
    SizeSearch found;
    double size = meshed.MESH_SIZE;
    for (int i = 0; i < kMaxHalvings; ++i) {
        size /= 2.0;
        const MeshSize tried = six_digit_size(size);
        Model trial = meshed;
        try {
            mesh_section(trial, tried, quiet);
        } catch (const MeshSizeError&) {
            return found;  // beyond the fibre limit; finer ones are too
        }
        found.size = tried.text;
        if (fibre_area_mismatches(trial).empty()) {
            found.passed = true;
            return found;
        }
    }
    return found;
}

}  // namespace

std::string fibre_kind_name(int kind) {
    switch (kind) {
        case kCoreConcrete: return "Core concrete";
        case kStructuralSteel: return "Structural steel";
        case kRebar: return "Rebar";
        default: return "Cover concrete";
    }
}

std::vector<FibreAreaMismatch> fibre_area_mismatches(const Model& meshed) {
    const KindAreas fibres = fibre_kind_areas(meshed);
    const KindAreas polygons = polygon_kind_areas(meshed);
    std::vector<FibreAreaMismatch> found;
    for (int kind = kCoreConcrete; kind <= kCoverConcrete; ++kind)
        if (std::fabs(fibres[kind] - polygons[kind]) > kFibreAreaTolerance * polygons[kind])
            found.push_back({kind, fibres[kind], polygons[kind]});
    return found;
}

std::string fibre_area_warning(const Model& meshed) {
    const std::vector<FibreAreaMismatch> found = fibre_area_mismatches(meshed);
    if (found.empty()) return "";
    std::string text = "At Mesh Size " + size_text(meshed.MESH_SIZE) + " the fibres miss the section's areas:";
    for (const FibreAreaMismatch& f : found) {
        text += "\n" + fibre_kind_name(f.kind) + ": fibres " + format_fixed(f.fibres, 0) + " mm2, polygons " +
                format_fixed(f.polygons, 0) + " mm2";
        if (f.polygons > 0.0) {
            const double change = 100.0 * (f.fibres / f.polygons - 1.0);
            text += " (" + std::string(change >= 0.0 ? "+" : "") + format_fixed(change, 1) + " %)";
        }
    }
    const int percent = static_cast<int>(std::lround(100.0 * kFibreAreaTolerance));
    const std::string within = " keeps every kind within " + format_int(percent) + " %.";
    const SizeSearch search = passing_mesh_size(meshed);
    if (search.passed)
        text += "\nA Mesh Size of " + search.size + within;
    else if (!search.size.empty())
        text += "\nNo Mesh Size down to " + search.size + within;
    else
        text += "\nNo finer Mesh Size within the fibre limit" + within;
    return text;
}

}  // namespace nuv
