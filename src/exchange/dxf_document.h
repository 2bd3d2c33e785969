#pragma once
// An ASCII DXF file read as CAD programs write it: a list of pairs, a
// group-code line (an integer, padded as the writer likes) and a value line,
// grouped into sections; the header's variables, the block definitions and
// the entities of the ENTITIES section. An entity's groups are read by code,
// in whatever order they come; the groups no reader needs (extension
// dictionaries and reactors in "102 {...}" brackets, comments 999, extended
// data 1000 and above) are left out. Nothing here knows what the drawing
// means: dxf_entities.h reads its geometry.

#include <map>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "common/user_error.h"

namespace nuv {

// A file that is not a whole DXF drawing: it stops before its EOF marker.
class DxfTruncated : public UserError {
public:
    using UserError::UserError;
};

// A file that is not an ASCII DXF drawing at all: binary DXF, UTF-16 text,
// another kind of file.
class DxfUnreadable : public UserError {
public:
    using UserError::UserError;
};

inline constexpr const char* kBinaryDxfRefusal = "binary DXF is not supported: save as ASCII DXF";

// One pair: the group code and its value line as written (the line end
// removed); `line` is the 0-based index of the value line.
struct DxfGroup {
    int code = 0;
    std::string value;
    int line = 0;
};

struct DxfEntity {
    std::string type;  // the value of its group 0, trimmed and in capitals: "LWPOLYLINE"
    int line = 0;      // 0-based index of the line holding the type
    int end = 0;       // 0-based index of the next entity's group-code line
    std::vector<DxfGroup> groups;
    // A POLYLINE's VERTEX entities, an INSERT's ATTRIB entities (the
    // SEQEND that ends them is not kept).
    std::vector<DxfEntity> children;

    // The first group with this code, or null.
    const DxfGroup* find(int code) const;
    // The value of the first group with this code as a number; `fallback`
    // without one. Throws LineError for a value that is not a number.
    double number(int code, double fallback) const;
    int integer(int code, int fallback) const;
    // Trimmed text of the first group with this code, `fallback` without one.
    std::string text(int code, const std::string& fallback) const;
    // Group 8, "0" without one.
    std::string layer() const { return text(8, "0"); }
};

// A BLOCK ... ENDBLK definition of the BLOCKS section: the BLOCK entity
// (name 2, flags 70, base point 10/20/30) and the entities up to ENDBLK.
struct DxfBlock {
    DxfEntity begin;
    std::vector<DxfEntity> entities;

    std::string name() const { return begin.text(2, ""); }
};

struct DxfDocument {
    // Header variables ("$INSUNITS") with their value groups, in order.
    std::map<std::string, std::vector<DxfGroup>> header;
    std::vector<DxfBlock> blocks;
    std::vector<DxfEntity> entities;  // of the ENTITIES section, in file order
};

// A group value as a number or integer; LineError (1-based line number)
// when it is not one.
double dxf_number(const DxfGroup& group);
int dxf_integer(const DxfGroup& group);

// Reads the file's lines. Refusals, in the order they are tested:
// DxfUnreadable for binary DXF, UTF-16 text and files that do not begin like a
// DXF drawing (group code 0 and SECTION, comments aside); LineError for a
// code line that is not an integer (a line missing or extra above it) and
// for entities outside every section; DxfTruncated when the pairs run out
// before the pair 0 / EOF, and LineError for a POLYLINE whose vertices are
// not ended by SEQEND. Lines after EOF are not read.
DxfDocument parse_dxf(const TextLines& lines);

// ASCII capitals: DXF names (layers, blocks) are compared without case.
std::string dxf_upper(const std::string& text);

}  // namespace nuv
