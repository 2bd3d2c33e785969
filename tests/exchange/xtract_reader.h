/*
 * Parses the lines in one pass, with a stack of open blocks and a pointer to the key map that
 * assignments currently fill. The innermost block decides how a line is read: as a point, a bar, a
 * comment or an assignment. Anything else throws std::runtime_error, with the line number where
 * the block structure or the shape of a line is wrong.
 */
#pragma once
// A small reader of the XTRACT section file as the receiving program sees
// it: nested Begin_/End_ blocks of "KEY = VALUE" lines, point lists in
// shapes and bar lists in the rebar block. It refuses what it does not
// understand, so a test sees any line the writer got wrong.

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text_file.h"

namespace nuv::test {

using XtractKeys = std::map<std::string, std::string>;

struct XtractShape {
    XtractKeys keys;
    std::vector<std::pair<double, double>> points;
};

struct XtractBar {
    double x = 0, y = 0, area = 0;
    std::string material;
};

// Materials and shapes get a new entry for each block, in file order. Global and Builder have one
// map each, so a repeated block would add to it or overwrite its keys.
struct XtractFile {
    XtractKeys global;
    std::vector<XtractKeys> materials;
    XtractKeys builder;
    std::vector<XtractShape> shapes;
    std::vector<XtractBar> bars;
    bool has_rebar_block = false;
};

inline std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The whole text must be a number: for "1.5 mm" from_chars stops after 1.5, short of the end, and
// the text is refused. An empty field is refused as well.
inline double xtract_number(const std::string& text) {
    const std::string t = trimmed(text);
    double value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size()) throw std::runtime_error("not a number: '" + text + "'");
    return value;
}

// Gives one field more than there are commas. Empty fields are kept, so "1, 2," has three and
// fails the count for a point.
inline std::vector<std::string> comma_fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(trimmed(line.substr(start, comma - start)));
    fields.push_back(trimmed(line.substr(start)));
    return fields;
}

inline XtractFile read_xtract(const TextLines& lines) {
    XtractFile file;
    std::vector<std::string> blocks;  // open blocks, outermost first
    // It may point into a vector that grows later, but each new Material or Shape sets it to the
    // new entry at once, so the old address is not used again.
    XtractKeys* keys = nullptr;      // where assignments of the open block go
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string line = trimmed(lines[n]);
        const std::string where = "line " + std::to_string(n + 1) + ": ";
        // A copy, so that it can still be compared after the block is popped.
        const std::string open = blocks.empty() ? "" : blocks.back();
        if (line.empty()) continue;
        if (line.rfind("Begin_", 0) == 0) {
            const std::string block = line.substr(6);
            blocks.push_back(block);
            if (block == "Global") keys = &file.global;
            else if (block == "Material") keys = &file.materials.emplace_back();
            else if (block == "Builder") keys = &file.builder;
            else if (block == "Shape") keys = &file.shapes.emplace_back().keys;
            else if (block == "Rebar") file.has_rebar_block = true;
            else if (block != "Section" && block != "UserComments" && block != "Line")
                throw std::runtime_error(where + "unknown block " + block);
        } else if (line.rfind("End_", 0) == 0) {
            if (open != line.substr(4)) throw std::runtime_error(where + line + " closes " + open);
            blocks.pop_back();
            // A Line block lies inside a Shape. Keeping the pointer when it ends lets assignments
            // after the points still reach that shape.
            if (open != "Line") keys = nullptr;
        } else if (open == "Line") {
            const auto f = comma_fields(line);
            if (f.size() != 2) throw std::runtime_error(where + "a point needs x, y");
            // Points go to the shape begun last, so a Shape must come before its Line.
            file.shapes.back().points.emplace_back(xtract_number(f[0]), xtract_number(f[1]));
        } else if (open == "Rebar") {
            const auto f = comma_fields(line);
            if (f.size() != 5) throw std::runtime_error(where + "a bar needs x, y, area, prestrain, material");
            // The prestrain is only checked to be a number; its value is not kept.
            xtract_number(f[3]);
            file.bars.push_back({xtract_number(f[0]), xtract_number(f[1]), xtract_number(f[2]), f[4]});
        } else if (open == "UserComments") {
            continue;
        } else if (const auto eq = line.find(" = "); eq != std::string::npos && keys != nullptr) {
            (*keys)[line.substr(0, eq)] = trimmed(line.substr(eq + 3));
        } else {
            // Assignments outside a block with keys end here, and so does a key without a value,
            // since trimming leaves "KEY =" without the blank the separator needs.
            throw std::runtime_error(where + "unexpected '" + line + "' in " + open);
        }
    }
    if (!blocks.empty()) throw std::runtime_error("block " + blocks.back() + " is not closed");
    return file;
}

}  // namespace nuv::test
