/*
 * Builds three titled tables from the material library, core concrete, cover concrete and steel.
 * Cells are first formatted as strings, row by row, and only then padded, because a column's width
 * depends on its longest cell.
 */
#include "reports/material_table.h"

#include <algorithm>
#include <vector>

#include "common/format.h"

namespace nuv {

namespace {

using Row = std::vector<std::string>;

// Left-aligns the first two columns (index, name) and right-aligns numbers.
std::string aligned(const std::vector<Row>& rows) {
    // One width per column, in bytes, from a first pass over the rows, header included.
    std::vector<int> widths;
    for (const auto& row : rows) {
        // Only ever grows, so a row of six cells after a header of nine keeps the nine widths.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max<int>(widths[c], static_cast<int>(row[c].size()));
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += "  ";
            line += c < 2 ? LEFT_JUSTIFY(row[c], widths[c]) : RIGHT_JUSTIFY(row[c], widths[c]);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    return text;
}

// Entries count from 1 and table[0] is not shown, so the table must hold at least count + 1
// elements.
std::string concrete_table(const std::string& title, const std::vector<TMAT>& table, int count) {
    std::vector<Row> rows{{"No", "Name", "EC(MPa)", "FC(MPa)", "EPS_0", "EPS_CU"}};
    for (int i = 1; i <= count; ++i) {
        const TMAT& t = table[i];
        rows.push_back({format_int(i), t.NAME, format_fixed(t.EC, 2), format_fixed(t.FC, 2),
                        format_fixed(t.EPS_0, 5), format_fixed(t.EPS_CU, 5)});
    }
    return title + "\n" + aligned(rows);
}

}  // namespace

std::string material_library_text(const Model& m) {
    std::string text = concrete_table("Core Concrete", m.CONC_MAT, m.NCONCMAT) + "\n" +
                       concrete_table("Cover Concrete", m.COVER_MAT, m.NCOVERMAT) + "\n";
    std::vector<Row> rows{{"No", "Name", "ES(MPa)", "FY(MPa)", "FY1(MPa)", "RF", "EPS_SH", "EPS_SU", "FSU/FY"}};
    for (int k = 1; k <= m.NSTEELMAT; ++k) {
        const TMAT& s = m.STEEL_MAT[k];
        // FY1 as the window shows it, FY x RF: a section file keeps no FY1, so
        // the stored one may be stale until the next mesh.
        Row row{format_int(k), s.NAME, format_fixed(s.ES, 2), format_fixed(s.FY, 2), format_fixed(s.FY * s.RF, 2),
                format_fixed(s.RF, 2)};
        // Without hardening data the row ends after RF; aligned() accepts the shorter row and the
        // note under the table explains the blanks.
        if (const std::optional<SteelHardening>& h = s.HARDENING)
            row.insert(row.end(),
                       {format_fixed(h->eps_sh, 4), format_fixed(h->eps_su, 4), format_fixed(h->fsu_ratio, 3)});
        rows.push_back(row);
    }
    // The steel table is joined on last because its note refers to the columns just above it.
    return text + "Steel\n" + aligned(rows) +
           "(EPS_SH, EPS_SU, FSU/FY blank: the defaults of the grade's use, " + default_hardening_text() + ")\n";
}

}  // namespace nuv
