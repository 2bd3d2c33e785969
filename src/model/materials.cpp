/*
 * Fills the grade tables, finds the entry a fibre uses and copies its constants into the fibre.
 * Tables start at entry 1, while the grade choices count from 0, so choice p means entry p + 1.
 * Because fibres hold copies, a changed table reaches them only when GEN_FIB_MAT runs.
 */
#include "model/materials.h"

#include <cmath>
#include <utility>

#include "model/mesh_revision.h"

namespace nuv {

namespace {

// For fcu = 30, fcu / 1.5 is 20, which gives EC of about 18684, FC = 13.4 and EPS_0 = 26.8 /
// 18684, about 0.00143.
TMAT concrete_grade(double fcu, const std::string& name, int grey) {
    TMAT mat;
    mat.FCU = fcu;
    mat.NAME = name;
    mat.EC = (3.46 * std::sqrt(fcu / 1.5) + 3.21) * 1000.0;
    mat.FC = 0.67 * fcu / 1.5;
    mat.EPS_0 = 1.34 * fcu / 1.5 / mat.EC;
    // Both branches give 0.0035 at 60, so there is no jump, and the root is taken only of positive
    // values. At 100 the result is about 0.00312.
    mat.EPS_CU = fcu <= 60.0 ? 0.0035 : 0.0035 - 0.00006 * std::sqrt(fcu - 60.0);
    mat.RV = mat.GV = mat.BV = grey;
    return mat;
}

}  // namespace

const TMAT* fibre_material(const Model& m, const TFIB& f) {
    const std::vector<TMAT>* table = nullptr;
    int count = 0;
    switch (f.TY) {
        case kCoreConcrete: table = &m.CONC_MAT; count = m.NCONCMAT; break;
        case kCoverConcrete: table = &m.COVER_MAT; count = m.NCOVERMAT; break;
        case kStructuralSteel:
        case kRebar: table = &m.STEEL_MAT; count = m.NSTEELMAT; break;
        default: return nullptr;
    }
    // Entry 0 is a placeholder and must not be handed out. The subscript below is unchecked, so
    // the count must not exceed the table's last index.
    if (f.MAT < 1 || f.MAT > count) return nullptr;
    return &(*table)[f.MAT];
}

std::string missing_grade_entry(const Model& m) {
    struct Choice {
        const char* grade;
        int position;
        const char* table;
        int entries;
    };
    for (const Choice& c : {Choice{"core concrete", m.USE_CONC, "core concrete", m.NCONCMAT},
                            Choice{"cover concrete", m.USE_COVER, "cover concrete", m.NCOVERMAT},
                            Choice{"rebar", m.USE_REBAR, "steel", m.NSTEELMAT},
                            Choice{"structural steel", m.USE_STEEL, "steel", m.NSTEELMAT}}) {
        // The choices are tested in the order listed and the first failure is reported. A rebar
        // choice of 4 with 3 steel entries fails and is named as grade 5.
        if (c.position >= 0 && c.position < c.entries) continue;
        return std::string("The ") + c.grade + " grade " + std::to_string(c.position + 1) + " is not in the " +
               c.table + " table of " + std::to_string(c.entries) + " entries.";
    }
    return {};
}

void GEN_MAT(Model& m) {
    m.NCONCMAT = kLibraryConcreteGrades;
    m.NCOVERMAT = kLibraryConcreteGrades;
    m.NSTEELMAT = kLibrarySteelGrades;
    // One element more than the count leaves room for the unused entry 0; assigning also discards
    // whatever the tables held before.
    m.CONC_MAT.assign(m.NCONCMAT + 1, TMAT{});
    m.COVER_MAT.assign(m.NCOVERMAT + 1, TMAT{});
    m.STEEL_MAT.assign(m.NSTEELMAT + 1, TMAT{});
    for (int i = 1; i <= kLibraryConcreteGrades; ++i) {
        const int fcu = 5 * i + 15;
        m.CONC_MAT[i] = concrete_grade(fcu, "C" + std::to_string(fcu), 245);
        m.COVER_MAT[i] = concrete_grade(fcu, "C" + std::to_string(fcu) + "_Cover", 200);
    }
    for (int k = 1; k <= kLibrarySteelGrades; ++k) {
        TMAT& s = m.STEEL_MAT[k];
        s.NAME = "STEEL" + std::to_string(k);
        s.ES = 200000.0;
        s.FY = 500.0;
        s.FY1 = 435.0;
        s.RF = 0.87;
        s.RV = 0;
        s.GV = 255;
        s.BV = 255;
    }
}

void GEN_FIB_MAT(Model& m) {
    // FY1 must be refreshed before the fibres copy it below. With FY = 500 and RF = 0.87 it
    // becomes 435; entries beyond the library's number keep their stored FY1.
    for (int k = 1; k <= std::min(kLibrarySteelGrades, m.NSTEELMAT); ++k)
        m.STEEL_MAT[k].FY1 = m.STEEL_MAT[k].FY * m.STEEL_MAT[k].RF;
    for (int i = 1; i <= m.NFIB; ++i) {
        TFIB& f = m.FIB[i];
        // A section file read after meshing may have shortened a table; such
        // fibres keep their constants until the next mesh.
        const TMAT* mat = fibre_material(m, f);
        if (!mat) continue;
        if (f.TY == kCoreConcrete || f.TY == kCoverConcrete) {
            f.FC = mat->FC;
            f.EPS_0 = mat->EPS_0;
            f.E = mat->EC;
        } else {
            f.FY1 = mat->FY1;
            f.E = 205000.0;
        }
    }
    for (int i = 1; i <= m.NCFIB; ++i) m.CFIB[i].EPS = 0.0;
}

std::vector<TMAT>& material_table(Model& m, MaterialTable table) {
    switch (table) {
        case MaterialTable::CoreConcrete: return m.CONC_MAT;
        case MaterialTable::CoverConcrete: return m.COVER_MAT;
        case MaterialTable::Steel: break;
    }
    return m.STEEL_MAT;
}

const std::vector<TMAT>& material_table(const Model& m, MaterialTable table) {
    switch (table) {
        case MaterialTable::CoreConcrete: return m.CONC_MAT;
        case MaterialTable::CoverConcrete: return m.COVER_MAT;
        case MaterialTable::Steel: break;
    }
    return m.STEEL_MAT;
}

int material_count(const Model& m, MaterialTable table) {
    switch (table) {
        case MaterialTable::CoreConcrete: return m.NCONCMAT;
        case MaterialTable::CoverConcrete: return m.NCOVERMAT;
        case MaterialTable::Steel: break;
    }
    return m.NSTEELMAT;
}

TMAT& material_entry(Model& m, MaterialTable table, int index) {
    // The bounds check throws std::out_of_range for an index outside the vector, but entry 0
    // exists and passes.
    return material_table(m, table).at(static_cast<size_t>(index));
}

void store_material(Model& m, MaterialTable table, int index, const TMAT& values) {
    // This must be asked before the entry changes: the revision covers the material tables, so
    // afterwards a current mesh could look stale.
    const bool mesh_was_current = m.NFIB > 0 && !mesh_is_stale(m, m);
    TMAT& stored = material_entry(m, table, index);
    TMAT mat = values;
    // Name and strength are taken from the old entry before it is overwritten.
    mat.NAME = stored.NAME;
    mat.FCU = stored.FCU;
    stored = std::move(mat);
    // The fibres keep their cut; only their stress-law constants follow the
    // table, so a fine mesh need not be cut again for a new strength.
    if (mesh_was_current) {
        // Only a mesh that was current gets here. Stamping a stale one would hide that its section
        // had changed since it was cut.
        GEN_FIB_MAT(m);
        stamp_mesh(m, m);
    }
}

SteelHardening grade_hardening(const TMAT& mat, SteelUse use) { return mat.HARDENING.value_or(default_hardening(use)); }

SteelUse steel_entry_use(const SectionData& m, int index) {
    // With USE_STEEL = 2 and USE_REBAR = 0, entry 3 serves shapes and the others bars. When both
    // choices are 2, entry 3 counts as bars.
    return index == m.USE_STEEL + 1 && index != m.USE_REBAR + 1 ? SteelUse::kShapes : SteelUse::kBars;
}

}  // namespace nuv
