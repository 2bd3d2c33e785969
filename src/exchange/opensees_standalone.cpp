#include "exchange/opensees_standalone.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "analysis/material_laws.h"
#include "common/format.h"
#include "common/program_name.h"
#include "exchange/export_refused.h"
#include "exchange/opensees_tcl.h"
#include "model/materials.h"

namespace nuv {

namespace {

const char* kind_name(int TY) {
    switch (TY) {
        case kCoreConcrete: return "core concrete";
        case kCoverConcrete: return "cover concrete";
        case kStructuralSteel: return "structural steel";
        default: return "reinforcing bar";
    }
}

std::string number(double value, const std::string& what) {
    if (!std::isfinite(value)) format_fixed_finite(value, 6, what);
    return format_sci(value, 6);
}

// One uniaxial material per kind and table entry the fibres use, tagged
// from 1 in the order the fibres first name them.
struct Materials {
    std::map<std::pair<int, int>, int> tag_of;  // (TY, MAT) -> tag
    TextLines lines;
};

// The law the analysis uses, in OpenSees' terms: concrete rises as a
// parabola to its strength at EPS_0 and stays there (Concrete01 with the
// same strength at crushing, compression negative, no tension); steel is
// elastic-perfectly plastic at the analysis' modulus (Steel01, no
// hardening).
std::string material_line(int tag, const TFIB& f, const TMAT& grade) {
    const std::string what = "the material of " + std::string(kind_name(f.TY));
    const std::string t = format_int(tag);
    if (f.TY == kCoreConcrete || f.TY == kCoverConcrete)
        return "uniaxialMaterial Concrete01 " + t + " " + number(-f.FC, what) + " " + number(-f.EPS_0, what) + " " +
               number(-f.FC, what) + " " + number(-grade.EPS_CU, what) + "  ;# " + kind_name(f.TY) + " " +
               grade.NAME;
    return "uniaxialMaterial Steel01 " + t + " " + number(f.FY1, what) + " " + number(kSteelLawModulus, what) +
           " 0.0  ;# " + kind_name(f.TY) + " " + grade.NAME;
}

Materials section_materials(const Model& m) {
    Materials out;
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        if (opensees_material_variable(f.TY).empty())
            throw ExportRefused("Nothing was written: fibre " + format_int(k) + " has the type " + format_int(f.TY) +
                                ", which is no material kind.");
        const TMAT* grade = fibre_material(m, f);
        if (grade == nullptr)
            throw ExportRefused("Nothing was written: fibre " + format_int(k) + " names material " +
                                format_int(f.MAT) + ", which its table does not hold.");
        const auto key = std::make_pair(f.TY, f.MAT);
        if (out.tag_of.count(key) != 0) continue;
        const int tag = static_cast<int>(out.tag_of.size()) + 1;
        out.tag_of[key] = tag;
        out.lines.push_back(material_line(tag, f, *grade));
    }
    return out;
}

// An elastic torsional stiffness OpenSees needs for a 3-D section: the
// polar moment of the fibre areas with the shear modulus of the stiffest
// concrete (Poisson's ratio 0.2), or of steel for a section without
// concrete. It plays no part in the axial and bending response.
double torsional_stiffness(const Model& m) {
    double J = 0.0, E = 0.0;
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        J += f.AREA * (f.X * f.X + f.Y * f.Y);
        if (f.TY == kCoreConcrete || f.TY == kCoverConcrete) E = std::max(E, f.E);
    }
    if (E <= 0.0) E = kSteelLawModulus;
    return E / (2.0 * 1.2) * J;
}

TextLines header(OpenSeesModel model) {
    TextLines t = {"# OpenSees fibre section written by " + program_creator(),
                   "# Units: N, mm, MPa (N/mm2); moments N*mm; compression negative.",
                   "# Fibre lines: fiber yLoc zLoc area matTag."};
    switch (model) {
        case OpenSeesModel::k3d:
            t.push_back("# Axes: its y, z are our X, Y; its -My is our Mx and its Mz our My.");
            t.push_back("# Torsion: -GJ is an elastic estimate, uncoupled from axial force and bending.");
            break;
        case OpenSeesModel::k2dAboutX:
            t.push_back("# 2-D model bending about our X: its y is our Y, so its Mz is our Mx.");
            break;
        case OpenSeesModel::k2dAboutY:
            t.push_back("# 2-D model bending about our Y: its y is our X, so its Mz is our My.");
            break;
    }
    t.push_back("# Moments act about our section origin (-noCentroid), as in our analysis.");
    return t;
}

}  // namespace

std::optional<OpenSeesModel> opensees_model_named(const std::string& name) {
    if (name == "3d") return OpenSeesModel::k3d;
    if (name == "2d-x") return OpenSeesModel::k2dAboutX;
    if (name == "2d-y") return OpenSeesModel::k2dAboutY;
    return std::nullopt;
}

TextLines opensees_standalone_lines(const Model& m, OpenSeesModel model) {
    require_meshed(m);
    const Materials materials = section_materials(m);
    TextLines t = header(model);
    t.push_back(model == OpenSeesModel::k3d ? "model BasicBuilder -ndm 3 -ndf 6" : "model BasicBuilder -ndm 2 -ndf 3");
    t.insert(t.end(), materials.lines.begin(), materials.lines.end());
    const std::string torsion =
        model == OpenSeesModel::k3d ? " -GJ " + number(torsional_stiffness(m), "the torsional stiffness") : "";
    t.push_back("section Fiber 1" + torsion + " -noCentroid {");
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        const std::string what = "fibre " + format_int(k);
        const std::string x = number(f.X, "the X of " + what), y = number(f.Y, "the Y of " + what);
        const bool about_x = model == OpenSeesModel::k2dAboutX;
        t.push_back("  fiber " + (about_x ? y + " " + x : x + " " + y) + " " + number(f.AREA, "the area of " + what) +
                    " " + format_int(materials.tag_of.at({f.TY, f.MAT})));
    }
    t.push_back("}");
    return t;
}

}  // namespace nuv
