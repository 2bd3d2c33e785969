/*
 * Turns a meshed section into the lines of a Tcl fibre section and hands them to the text file
 * writer. The whole list is built in memory first, so an unknown fibre type or a non-finite number
 * throws before the target file is touched. The lookup from fibre type to variable also serves the
 * standalone script, which only tests whether its result is empty.
 */
#include "exchange/opensees_tcl.h"

#include <cmath>

#include "common/format.h"
#include "exchange/export_refused.h"

namespace nuv {

namespace {

// "%0.6E" for a file: a value the receiving program cannot read is refused.
std::string sci_finite(double value, const std::string& what) {
    if (!std::isfinite(value))
        throw NonFiniteValue("Nothing was written: " + what + " is " + format_sci(value, 6) +
                             ", not a finite number.");
    return format_sci(value, 6);
}

}  // namespace

std::string opensees_material_variable(int TY) {
    switch (TY) {
        case kCoreConcrete: return "$Conc1";
        case kCoverConcrete: return "$Conc2";
        case kStructuralSteel: return "$Steel1";
        case kRebar: return "$Rebar1";
        default: return "";
    }
}

TextLines opensees_section_lines(const Model& m) {
    require_meshed(m);
    // These names must match the ones opensees_material_variable returns, because each fibre line
    // ends with one of them.
    TextLines lines = {"##Section Gen by NUV-SEC", "set Conc1 1", "set Conc2 2", "set Steel1 3", "set Rebar1 4",
                       "section Fiber 1 {"};
    // Fibres are numbered from 1 to NFIB, so the k named in a refusal is also the index into FIB.
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        const std::string what = "fibre " + format_int(k);
        // A fibre of no known kind would get a material that is not its own.
        const std::string variable = opensees_material_variable(f.TY);
        if (variable.empty())
            throw ExportRefused("Nothing was written: " + what + " has the type " + format_int(f.TY) +
                                ", which is no material kind.");
        lines.push_back("  fiber " + sci_finite(f.X, "the X of " + what) + " " + sci_finite(f.Y, "the Y of " + what) +
                        " " + sci_finite(f.AREA, "the area of " + what) + " " + variable);
    }
    lines.push_back("}");
    return lines;
}

void write_opensees_file(const Model& m, const std::string& path) {
    write_text_file(path, opensees_section_lines(m));
}

}  // namespace nuv
