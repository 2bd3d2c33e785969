/*
 * Turns the model's section into fixed-width text: a labelled data sheet or a summary with
 * coordinate tables. Both builders resolve the chosen grades first, and a choice without an entry
 * throws there, so no partial text is returned. They then append lines in print order to one
 * TextLines, using small helpers for materials, block titles and coordinate rows. The model is
 * only read. Heading strings and row builders use the same column widths, so the two have to
 * change together.
 */
#include "reports/section_texts.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "model/materials.h"

namespace nuv {

namespace {

// Holds references into the model's material tables, so it must not outlive the Model it was taken
// from.
struct Grades {
    const TMAT& concrete;
    const TMAT& cover;
    const TMAT& rebar;
    const TMAT& steel;
};

Grades selected_grades(const Model& m) {
    // An empty string means that nothing is missing. The test has to come before the choices are
    // used as table indexes below.
    if (const std::string missing = missing_grade_entry(m); !missing.empty()) throw ReportRefused(missing);
    // The lookup is shifted by one, so USE_CONC = 0 reads CONC_MAT[1]. Rebar and structural steel
    // both come from STEEL_MAT.
    return {m.CONC_MAT[m.USE_CONC + 1], m.COVER_MAT[m.USE_COVER + 1], m.STEEL_MAT[m.USE_REBAR + 1],
            m.STEEL_MAT[m.USE_STEEL + 1]};
}

std::string fixed(double value, int decimals) { return format_fixed(value, decimals); }

// Labels are padded to 20 characters so that the values start in one column; the empty line at the
// end separates the block from the next.
void concrete_lines(TextLines& t, const std::string& caption, const TMAT& c) {
    t.push_back(caption + c.NAME);
    t.push_back("Elastic Modulus     " + fixed(c.EC, 0));
    t.push_back("Yield Stress fc     " + fixed(c.FC, 3));
    t.push_back("Strain eps_0        " + fixed(c.EPS_0, 5));
    t.push_back("Strain eps_cu       " + fixed(c.EPS_CU, 5));
    t.emplace_back();
}

void steel_lines(TextLines& t, const std::string& caption, const TMAT& s) {
    t.push_back(caption + s.NAME);
    t.push_back("Elastic Modulus     " + fixed(s.ES, 2));
    t.push_back("Yield Stress fy     " + fixed(s.FY, 0));
    t.emplace_back();
}

const std::string kSummaryRule(36, '-');
// Widths are 5 + 12 + 12 = 29 characters, as in coordinate_row, so each heading ends above the
// last digit of its column.
constexpr const char* kCoordinateHeader = "   NO           X           Y";

std::string coordinate_row(long long number, const TPOS& p) {
    return RIGHT_JUSTIFY(format_int(number), 5) + RIGHT_JUSTIFY(fixed(p.X, 3), 12) + RIGHT_JUSTIFY(fixed(p.Y, 3), 12);
}

void block_head(TextLines& t, const std::string& title) {
    t.push_back(kSummaryRule);
    t.push_back(LEFT_JUSTIFY(title, 36));
    t.push_back(kSummaryRule);
}

void polygon_rows(TextLines& t, const TPOLYSHAPE& poly) {
    t.push_back(kCoordinateHeader);
    for (int i = 0; i < poly.NPOINT; ++i) t.push_back(coordinate_row(i, poly.PT[i]));
}

}  // namespace

TextLines GEN_SECTION_DATA_TEXT(const Model& m, const std::optional<MemberCheckOutcome>& check) {
    const Grades g = selected_grades(m);
    const std::string rule(30, '-');
    TextLines t{"Material Properties", rule};
    concrete_lines(t, "Concrete            ", g.concrete);
    steel_lines(t, "Rebar material      ", g.rebar);
    steel_lines(t, "Steel material      ", g.steel);
    concrete_lines(t, "Concrete Cover      ", g.cover);
    t.push_back("Section Properties");
    t.push_back(rule);
    t.push_back("Conc Sec Points     " + format_int(m.CONC_POLY.NPOINT));
    t.push_back("Cover Line          " + format_int(m.NREBARPOLY));
    t.push_back("Num of Steel Sec    " + format_int(m.NSTEELSEC));
    t.push_back("Number of Rebars    " + format_int(m.NBAR));
    t.push_back("Section Area(m2)    " + fixed(m.SEC_AREA, 0));
    t.push_back("Rebar Area(m2)      " + fixed(m.REBAR_AREA, 0));
    t.push_back("Steel Area(m2)      " + fixed(m.STEEL_AREA, 0));
    t.push_back("Rebar Ratio         " + fixed(m.REBAR_RATIO, 3));
    t.push_back("Steel Ratio         " + fixed(m.STEEL_RATIO, 3));
    t.emplace_back();
    // FORCE[0] is not counted as a combination: 11 stored entries with NFORCE = 20 give 10.
    // Casting size() before subtracting makes an empty list give -1 instead of a huge unsigned
    // number.
    const int listed = std::min(m.NFORCE, static_cast<int>(m.FORCE.size()) - 1);
    // CRIT_COMB becomes an index into FORCE below, so it is first tested against the current list;
    // otherwise the whole block is left out.
    if (check && check->names_critical(listed)) {
        const int c = check->CRIT_COMB;
        const TFORCE& f = m.FORCE[c];
        t.push_back("Loading Checking");
        t.push_back(rule);
        t.push_back("Critical LoadComb   " + format_int(c));
        t.push_back("Axial Force P       " + fixed(f.P, 0));
        t.push_back("Moment Mxx          " + fixed(f.MX, 3));
        t.push_back("Moment Myy          " + fixed(f.MY, 3));
        t.push_back("Load Fraction       " + fixed(check->fraction(c), 3));
        t.emplace_back();
    }
    return t;
}

TextLines GEN_SECTION_SUMMARY(const Model& m) {
    const Grades g = selected_grades(m);
    TextLines t;
    block_head(t, "(1). Material Properties");
    t.push_back("  Concrete     " + RIGHT_JUSTIFY(g.concrete.NAME, 8));
    t.push_back("  Rebar        " + RIGHT_JUSTIFY(g.rebar.NAME, 8));
    t.push_back("  Steel        " + RIGHT_JUSTIFY(g.steel.NAME, 8));
    t.push_back("  MeshSize     " + RIGHT_JUSTIFY(m.MESH_SIZE_TEXT, 8));

    t.push_back(kSummaryRule);
    block_head(t, "(2). Concrete Section");
    polygon_rows(t, m.CONC_POLY);
    t.push_back(kSummaryRule);

    // Polylines are counted from 1, so the loop includes NREBARPOLY. With none, the block's title
    // is absent too.
    for (int p = 1; p <= m.NREBARPOLY; ++p) {
        block_head(t, "(3). Concrete Cover Line");
        polygon_rows(t, m.REBAR_POLY[p]);
    }

    t.push_back(kSummaryRule);
    block_head(t, "(4). Rebar Information");
    // The 7 characters added here match the width of the diameter column below and bring the 29 of
    // the coordinate heading to the 36 of kSummaryRule.
    t.push_back(std::string(kCoordinateHeader) + "     dB");
    for (int k = 1; k <= m.NBAR; ++k) {
        const TBAR& b = m.BAR[k];
        t.push_back(coordinate_row(k, {b.X, b.Y}) + RIGHT_JUSTIFY(fixed(b.DB, 1), 7));
    }
    t.push_back(kSummaryRule);

    for (int p = 1; p <= m.NSTEELSEC; ++p) {
        block_head(t, "(5). Stru Steel Section");
        polygon_rows(t, m.STEEL_SEC[p]);
        t.push_back(kSummaryRule);
    }
    for (int p = 1; p <= m.NOPENING; ++p) {
        block_head(t, "(6). Section Opening");
        polygon_rows(t, m.OPEN_SEC[p]);
        t.push_back(kSummaryRule);
    }
    return t;
}

}  // namespace nuv
