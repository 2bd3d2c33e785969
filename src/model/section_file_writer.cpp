#include "model/section_file.h"

#include "common/format.h"

namespace nuv {

namespace {

// The reals of the file: five decimals, or exact when asked. A
// value that is not finite is refused, as the reader would refuse the file.
struct Reals {
    bool exact = false;

    std::string operator()(double value, const std::string& key) const {
        const std::string what = "a " + key + " value";
        return exact ? format_exact(value, what) : format_fixed_finite(value, 5, what);
    }
};

// "NPOINT" and the n + 1 "PT" lines of a polygon; the spare element n is
// written with whatever it holds.
void add_polygon(TextLines& data, const TPOLYSHAPE& poly, const Reals& real) {
    data.push_back("NPOINT," + format_int(poly.NPOINT));
    for (int i = 0; i <= poly.NPOINT; ++i) {
        const TPOS p = i < static_cast<int>(poly.PT.size()) ? poly.PT[i] : TPOS{};
        data.push_back("PT," + format_int(i) + "," + real(p.X, "PT") + "," + real(p.Y, "PT"));
    }
}

void add_polygons(TextLines& data, const std::vector<TPOLYSHAPE>& polys, int count, const std::string& tag,
                  const Reals& real) {
    for (int k = 1; k <= count; ++k) {
        data.push_back(tag + " START");
        add_polygon(data, polys[k], real);
        data.push_back(tag + " END");
    }
}

// The TRANSVERSE block: one line of the kind's key and its values.
void add_transverse(TextLines& data, const TransverseSteel& t, const Reals& real) {
    const std::string values = real(t.DB, "TRANSVERSE") + "," + real(t.S, "TRANSVERSE") + "," + real(t.FYH, "TRANSVERSE");
    data.push_back("TRANSVERSE START");
    if (t.kind == TransverseKind::kHoops)
        data.push_back("HOOPS," + values + "," + format_int(t.NX) + "," + format_int(t.NY));
    else
        data.push_back((t.kind == TransverseKind::kSpirals ? "SPIRALS," : "CIRCULAR_HOOPS,") + values);
    data.push_back("TRANSVERSE END");
}

// The STEEL HARDENING block, when an entry has values of its own.
void add_hardening(TextLines& data, const std::vector<TMAT>& table, int count, const Reals& real) {
    TextLines lines;
    for (int i = 1; i <= count; ++i)
        if (const std::optional<SteelHardening>& h = table[i].HARDENING)
            lines.push_back("HARDENING," + format_int(i) + "," + real(h->eps_sh, "HARDENING") + "," +
                            real(h->eps_su, "HARDENING") + "," + real(h->fsu_ratio, "HARDENING"));
    if (lines.empty()) return;
    data.push_back("STEEL HARDENING START");
    data.insert(data.end(), lines.begin(), lines.end());
    data.push_back("STEEL HARDENING END");
}

std::string colour(const TMAT& mat) {
    return format_int(mat.RV) + "," + format_int(mat.GV) + "," + format_int(mat.BV);
}

void add_concrete(TextLines& data, const std::vector<TMAT>& table, int count, const std::string& block,
                  const std::string& key, const Reals& real) {
    data.push_back(block + " START");
    data.push_back("N" + key + "," + format_int(count));
    for (int i = 1; i <= count; ++i) {
        const TMAT& c = table[i];
        data.push_back(key + "," + format_int(i) + "," + c.NAME + "," + real(c.EC, key) + "," + real(c.FC, key) + "," +
                       real(c.EPS_0, key) + "," + real(c.EPS_CU, key) + "," + colour(c));
    }
    data.push_back(block + " END");
}

}  // namespace

TextLines SAVE_NUV_SEC_DATA(const SectionData& m, bool exact, const std::vector<double>* load_fractions) {
    const Reals real{exact};
    const auto fraction_field = [&](int i) {
        if (!load_fractions) return std::string();
        const auto k = static_cast<size_t>(i);
        return real(k < load_fractions->size() ? (*load_fractions)[k] : 0.0, "load fraction") + ",";
    };
    TextLines data{"GEN START",
                   "USE_CONC," + format_int(m.USE_CONC),
                   "USE_REBAR," + format_int(m.USE_REBAR),
                   "USE_STEEL," + format_int(m.USE_STEEL),
                   "USE_COVER," + format_int(m.USE_COVER),
                   "MESH_SIZE," + m.MESH_SIZE_TEXT};
    // Only the new choice is written, so that a section meshed as before
    // gives the same file as before.
    if (m.MESHER != Mesher::kGrid) data.push_back("MESHER," + mesher_key(m.MESHER));
    data.push_back("GEN END");
    if (m.CONC_POLY.NPOINT != 0) {
        data.push_back("POLY START");
        add_polygon(data, m.CONC_POLY, real);
        data.push_back("POLY END");
    }
    add_polygons(data, m.STEEL_SEC, m.NSTEELSEC, "STEELPOLY", real);
    add_polygons(data, m.OPEN_SEC, m.NOPENING, "OPENPOLY", real);
    add_polygons(data, m.REBAR_POLY, m.NREBARPOLY, "REBARPOLY", real);

    data.push_back("REBAR START");
    data.push_back("NBAR," + format_int(m.NBAR));
    for (int i = 1; i <= m.NBAR; ++i) {
        const TBAR& b = m.BAR[i];
        data.push_back("BAR," + format_int(i) + "," + real(b.X, "BAR") + "," + real(b.Y, "BAR") + "," + real(b.DB, "BAR"));
    }
    data.push_back("REBAR END");
    // Only a section with transverse steel has the block, so that any
    // other gives the same file as before.
    if (m.TRANSVERSE.present()) add_transverse(data, m.TRANSVERSE, real);

    add_concrete(data, m.CONC_MAT, m.NCONCMAT, "CONC MAT", "CONCMAT", real);
    add_concrete(data, m.COVER_MAT, m.NCOVERMAT, "COVER MAT", "COVERMAT", real);
    data.push_back("STEEL MAT START");
    data.push_back("NSTEELMAT," + format_int(m.NSTEELMAT));
    for (int i = 1; i <= m.NSTEELMAT; ++i) {
        const TMAT& s = m.STEEL_MAT[i];
        data.push_back("STEELMAT," + format_int(i) + "," + s.NAME + "," + real(s.ES, "STEELMAT") + "," + real(s.FY, "STEELMAT") + "," +
                       real(s.RF, "STEELMAT") + "," + colour(s));
    }
    data.push_back("STEEL MAT END");
    // Only a grade with hardening values of its own has a line, so that a
    // library on its defaults gives the same file as before.
    add_hardening(data, m.STEEL_MAT, m.NSTEELMAT, real);

    if (m.NFORCE > 0) {
        data.push_back("CHECKLOADING START");
        data.push_back("NFORCE," + format_int(m.NFORCE));
        for (int i = 1; i <= m.NFORCE; ++i) {
            const TFORCE& f = m.FORCE[i];
            data.push_back("FORCE," + format_int(i) + "," + real(f.P, "FORCE") + "," + real(f.MX, "FORCE") + "," +
                           real(f.MY, "FORCE") + "," + f.COMB_NAME + "," + fraction_field(i));
        }
        data.push_back("CHECKLOADING END");
    }
    return data;
}

void save_section_file(const SectionData& m, const std::string& path) { write_text_file(path, SAVE_NUV_SEC_DATA(m)); }

}  // namespace nuv
