/*
 * Builds a section file as nested Begin and End blocks, with each helper appending to one shared
 * list of lines. The order of calls in xtract_file_lines is therefore the order in the file, and
 * the End_Section added there closes the block that add_section_header opens. Shapes and bars
 * refer to their materials by name, so a name used there has to be one that add_materials writes,
 * apart from "Delete" for openings. The file is written only after the list is complete, so a
 * refused section or number leaves it untouched.
 */
#include "exchange/xtract_file.h"

#include "common/format.h"
#include "exchange/export_refused.h"

namespace nuv {

namespace {

void add_global(TextLines& lines) {
    lines.insert(lines.end(), {"", "", "Begin_Global", "\tVER = 3.00", "\tUNITS = N-mm", "End_Global", ""});
}

// Placeholders the user replaces in the receiving program.
void add_materials(TextLines& lines) {
    for (int i = 1; i <= 3; ++i) {
        lines.insert(lines.end(), {"Begin_Material", "\tNAME = Confined" + format_int(i), "\tTYPE = Confined Concrete",
                                   "\tFc = 23.30", "\tey = .0014", "\tecu = .0035", "\tFl = 23.30", "\tEc = 22.85E+3",
                                   "\tcompStrength = 23.30", "End_Material", ""});
    }
    for (int i = 1; i <= 4; ++i) {
        // The fourth steel is named "rebar", the name that ends every bar line in add_rebar; the
        // steel polygons use "BiLinear1".
        const std::string name = i <= 3 ? "BiLinear" + format_int(i) : "rebar";
        lines.insert(lines.end(), {"Begin_Material", "\tNAME = " + name, "\tTYPE = Bilinear Steel", "\tFy = 200.0",
                                   "\tH = .001", "\tesu = .01", "\tEs = 199.9E+3", "End_Material", ""});
    }
}

void add_section_header(TextLines& lines) {
    lines.insert(lines.end(), {"Begin_Section", "\tBegin_Builder", "\t\tNAME = section2",
                               "\t\tBoundary_Bottom = -20000", "\t\tBoundary_Left = -20000",
                               "\t\tBoundary_Right = 20000", "\t\tBoundary_Top = 20000",
                               "\t\tMin_Triangle_Area = 64.52", "\t\tMax_Number_of_Fibers = 4000",
                               "\t\tWindow_Left = 304.8", "\t\tWindow_Bottom = 304.8", "\t\tWindow_Height = 1219",
                               "\tEnd_Builder", "", "\tBegin_UserComments", "\t\tUser Comments",
                               "\tEnd_UserComments"});
}

// The polygon's points, closed by repeating the first one.
void add_line(TextLines& lines, const TPOLYSHAPE& poly, const std::string& what) {
    lines.push_back("\t\tBegin_Line ");
    // The loop runs one step past the last point to close the outline: with NPOINT = 4 it writes
    // points 0, 1, 2, 3 and 0 again, five lines in all. Points count from 0, unlike bars, steel
    // polygons and openings, which count from 1.
    for (int i = 0; i <= poly.NPOINT; ++i) {
        const TPOS& p = poly.PT[i < poly.NPOINT ? i : 0];
        lines.push_back("\t\t\t" + format_fixed_finite(p.X, 3, "a point of " + what) + ", " +
                        format_fixed_finite(p.Y, 3, "a point of " + what));
    }
    lines.push_back("\t\tEnd_Line");
}

void add_shape(TextLines& lines, const TPOLYSHAPE& poly, const std::string& material, double cover,
               const std::string& mesh, const std::string& what) {
    // The shape and its core get the same material. The cover skips the finite check that the
    // coordinates get, since the callers pass only the constants 35.0 and 0.0.
    lines.insert(lines.end(), {"", "\tBegin_Shape  ", "\t\tMATERIAL = " + material + " ", "\t\tMESH = " + mesh + " ",
                               "\t\tCOVER = " + format_fixed(cover, 2) + " ", "\t\tMATERIAL_CORE = " + material});
    add_line(lines, poly, what);
    lines.push_back("\tEnd_Shape");
}

void add_opening(TextLines& lines, const TPOLYSHAPE& poly, const std::string& mesh, const std::string& what) {
    lines.insert(lines.end(), {"", "\tBegin_Shape  ", "\t\tMATERIAL = Delete", "\t\tMESH = " + mesh + " "});
    add_line(lines, poly, what);
    lines.push_back("\tEnd_Shape");
}

void add_rebar(TextLines& lines, const Model& m) {
    lines.insert(lines.end(), {"", "\tBegin_Rebar"});
    // A bar with DB = 20 gets the area 20 * 20 * 3.14 / 4 = 314.000.
    for (int k = 1; k <= m.NBAR; ++k) {
        const TBAR& b = m.BAR[k];
        const std::string what = "bar " + format_int(k);
        // The area with 3.14, as the section's bar areas are figured.
        lines.push_back("\t\t" + format_fixed_finite(b.X, 3, "the X of " + what) + ", " +
                        format_fixed_finite(b.Y, 3, "the Y of " + what) + ", " +
                        format_fixed_finite(b.DB * b.DB * 3.14 / 4, 3, "the area of " + what) + ", 0, rebar");
    }
    lines.push_back("\tEnd_Rebar");
}

}  // namespace

TextLines xtract_file_lines(const Model& m) {
    require_meshed(m);
    // Formatted once, so a mesh size that is not finite throws before any line is built, and all
    // shapes and openings carry the same text.
    const std::string mesh = format_fixed_finite(m.MESH_SIZE_INPUT, 2, "the mesh size");
    TextLines lines;
    add_global(lines);
    add_materials(lines);
    add_section_header(lines);
    // A section without a concrete outline gets no concrete shape; add_line would otherwise write
    // point 0 of an empty polygon.
    if (m.CONC_POLY.NPOINT > 0) add_shape(lines, m.CONC_POLY, "Confined1", 35.0, mesh, "the concrete outline");
    for (int i = 1; i <= m.NSTEELSEC; ++i)
        add_shape(lines, m.STEEL_SEC[i], "BiLinear1", 0.0, mesh, "steel polygon " + format_int(i));
    for (int i = 1; i <= m.NOPENING; ++i) add_opening(lines, m.OPEN_SEC[i], mesh, "opening " + format_int(i));
    // Without bars the whole Begin_Rebar block is left out, rather than written empty.
    if (m.NBAR != 0) add_rebar(lines, m);
    lines.insert(lines.end(), {"", "End_Section"});
    return lines;
}

void write_xtract_file(const Model& m, const std::string& path) { write_text_file(path, xtract_file_lines(m)); }

void EXPORT_XTARCT_FILE(const Model& m, UserDialogs& dialogs) {
    // xtract_file_lines makes this check again, because write_xtract_file can also be called
    // without the dialog.
    require_meshed(m);
    const std::optional<std::string> path = dialogs.save_file_name(kXtractFilter);
    if (!path) return;
    write_xtract_file(m, *path);
}

}  // namespace nuv
