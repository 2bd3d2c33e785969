#pragma once
// The section file: a tagged text file of comma-separated lines holding the
// outline, steel shapes, openings, core polylines, bars, the three material
// tables, the load combinations and the main window's grade, mesh-size and
// mesher choices ("MESHER,conforming" in the general block, only when the
// conforming mesher is chosen), and the transverse steel (a TRANSVERSE block
// of one HOOPS, SPIRALS or CIRCULAR_HOOPS line, only when there is some). The mesh and the fibres are not in it.

#include <string>
#include <vector>

#include "common/text_file.h"
#include "model/model.h"

namespace nuv {

// The largest count a section file's count line may give (bars, vertices,
// combinations, material entries); the reader refuses more.
constexpr int kMaxSectionFileCount = 1000000;

// The lines of the file for the section. Reals have five decimals and "."
// as the separator; every polygon has n + 1 "PT" lines, the spare element
// included. An `exact` file keeps every real exactly (the shortest text that
// reads back as the same number). With `load_fractions` (entry i for
// combination i) the "FORCE" lines carry them in their otherwise empty
// seventh field, which the reader ignores; a checked section is written so
// by checked_section_lines (loads/checked_section.h) alone.
TextLines SAVE_NUV_SEC_DATA(const SectionData& m, bool exact = false,
                            const std::vector<double>* load_fractions = nullptr);

// Merges the file in DATA into the model: the grade choices and mesh size,
// the outline, the bars, the transverse steel, the material tables and the
// load combinations are overwritten when their block is present and kept
// otherwise; the steel
// shapes, openings and core polylines are always replaced; the mesh and the
// fibres are never touched. The mesher is the file's: the grid mesher
// when it has no "MESHER" line.
// Then the outline and steel centroids and the section extents are
// recomputed; fitting the view is the caller's (CALC_POLY_ZONE).
// All or nothing: a file that is no section file (NotASectionFile), a line
// out of the file's layout (model/section_file_layout.h), a number that
// does not convert, an index outside the table its count line sized or
// given twice, a vertex, bar or combination that its count promises and the
// block leaves out, a line before its count line, a negative count or one
// above a million, a grade choice outside its list, a mesher other than
// "grid" or "conforming" or a line of more than kMaxFields fields throws
// (LineError names the line) and leaves the model unchanged; so does a value
// no section can have (refuse_impossible_values), with ImpossibleValue.
void LOAD_NUV_SEC_DATA(Model& m, const TextLines& DATA);

// File wrappers: FileError when the file cannot be read or written.
void save_section_file(const SectionData& m, const std::string& path);
void load_section_file(Model& m, const std::string& path);

// Open Section: the model becomes exactly the file's section. What the file
// does not hold takes its start-up value (a file without loads has none),
// the mesh and the picks go; the settings and the view stay. A file that
// is refused leaves the model as it was.
void open_section_lines(Model& m, const TextLines& DATA);
void open_section_file(Model& m, const std::string& path);

}  // namespace nuv
