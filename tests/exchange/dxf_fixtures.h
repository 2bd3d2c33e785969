#pragma once
// Sections for the DXF tests, and small CAD-style drawings written the way
// CAD programs pad their group codes ("  0", " 10").

#include <string>

#include "builders/composite_section.h"
#include "builders/opening_section.h"
#include "common/text_file.h"
#include "model/model.h"

namespace nuv::test {

// An encased I-section in a rectangular column (outline, core polyline,
// steel, bars) with a rectangular opening off its centre.
inline Model composite_with_opening() {
    Model m;
    build_composite_section(m, composite_section_defaults(kRectSrcColumn));
    OpeningInput opening = opening_defaults(kRectangleOpening);
    opening.boxes.set("b", "100");
    opening.boxes.set("h", "150");
    opening.boxes.set("X", "-250");
    opening.boxes.set("Y", "275");
    build_opening(m, opening);
    return m;
}

// Group code and value pairs as a CAD program writes them, code first.
inline void add_pairs(TextLines& lines, std::initializer_list<std::pair<const char*, std::string>> pairs) {
    for (const auto& [code, value] : pairs) lines.insert(lines.end(), {code, value});
}

inline void add_lwpolyline(TextLines& lines, const std::string& layer, std::initializer_list<TPOS> points) {
    add_pairs(lines, {{"  0", "LWPOLYLINE"}, {"  5", "2F"}, {"330", "1F"}, {"100", "AcDbEntity"}, {"  8", layer},
                      {"100", "AcDbPolyline"}, {" 90", std::to_string(points.size())}, {" 70", "1"}});
    for (const TPOS& p : points) add_pairs(lines, {{" 10", std::to_string(p.X)}, {" 20", std::to_string(p.Y)}});
}

inline void add_circle(TextLines& lines, const std::string& layer, double x, double y, double radius) {
    add_pairs(lines, {{"  0", "CIRCLE"}, {"  5", "30"}, {"330", "1F"}, {"100", "AcDbEntity"}, {"  8", layer},
                      {"100", "AcDbCircle"}, {" 10", std::to_string(x)}, {" 20", std::to_string(y)},
                      {" 30", "0.0"}, {" 40", std::to_string(radius)}});
}

inline TextLines cad_header() {
    TextLines lines;
    add_pairs(lines, {{"  0", "SECTION"}, {"  2", "ENTITIES"}});
    return lines;
}

inline void add_ender(TextLines& lines) { add_pairs(lines, {{"  0", "ENDSEC"}, {"  0", "EOF"}}); }

}  // namespace nuv::test
