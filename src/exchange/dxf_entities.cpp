#include "exchange/dxf_entities.h"

#include <cmath>

#include "common/fields.h"
#include "common/format.h"
#include "common/parse.h"
#include "model/model.h"

namespace nuv {

namespace {

int line_count(const TextLines& lines) { return static_cast<int>(lines.size()); }

// A group-code line (even index) whose trimmed text is `code`.
bool code_is(const TextLines& lines, int i, const char* code) {
    return i % 2 == 0 && i < line_count(lines) && trim(lines[i]) == code;
}

// A value line naming an entity: exactly `name`, after a group code 0.
bool entity_named(const TextLines& lines, int i, const char* name) {
    return i % 2 == 1 && lines[i] == name && code_is(lines, i - 1, "0");
}

// The group-code line that ends the entity named at `start`: the next
// group code 0. Throws LineError when the file ends first.
int entity_end(const TextLines& lines, int start) {
    for (int i = start + 1; i < line_count(lines); ++i)
        if (code_is(lines, i, "0")) return i;
    throw LineError(start + 1, "the " + lines[start] + " has no end: the file stops inside it");
}

double number_after(const TextLines& lines, int code_line) {
    const int value_line = code_line + 1;
    if (value_line >= line_count(lines)) throw LineError(code_line + 1, "the group code has no value line");
    try {
        return parse_double(lines[value_line]);
    } catch (const ConversionError& e) {
        throw LineError(value_line + 1, e.what());
    }
}

// Appends the values of the groups 10 and 20 on the code lines first..last-1.
void collect_xy(const TextLines& lines, int first, int last, std::vector<double>& xs, std::vector<double>& ys) {
    for (int i = first + first % 2; i < last; i += 2) {
        if (code_is(lines, i, "10")) xs.push_back(number_after(lines, i));
        if (code_is(lines, i, "20")) ys.push_back(number_after(lines, i));
    }
}

// A POLYLINE's vertices come from its VERTEX entities (its own group 10 is
// an elevation point, not a vertex); the list must end with SEQEND.
void collect_vertices(const TextLines& lines, int start, std::vector<double>& xs, std::vector<double>& ys) {
    int entity = entity_end(lines, start) + 1;
    while (entity < line_count(lines) && entity_named(lines, entity, "VERTEX")) {
        const int end = entity_end(lines, entity);
        collect_xy(lines, entity + 1, end, xs, ys);
        entity = end + 1;
    }
    if (entity >= line_count(lines) || !entity_named(lines, entity, "SEQEND"))
        throw LineError(start + 1, "the POLYLINE's vertices are not ended by SEQEND");
}

}  // namespace

std::vector<int> dxf_polyline_starts(const TextLines& lines, const std::string& layer) {
    std::vector<int> starts;
    for (int i = 1; i < line_count(lines); i += 2) {
        if (!entity_named(lines, i, "LWPOLYLINE") && !entity_named(lines, i, "POLYLINE")) continue;
        for (int k = i + 1; k <= i + 10 && k + 1 < line_count(lines) && !code_is(lines, k, "0"); k += 2) {
            if (code_is(lines, k, "8") && trim(lines[k + 1]) == layer) {
                starts.push_back(i);
                break;
            }
        }
    }
    return starts;
}

TPOLYSHAPE read_dxf_polyline(const TextLines& lines, int start) {
    std::vector<double> xs, ys;
    if (lines[start] == "POLYLINE")
        collect_vertices(lines, start, xs, ys);
    else
        collect_xy(lines, start + 1, entity_end(lines, start), xs, ys);
    if (xs.size() != ys.size())
        throw LineError(start + 1, "the " + lines[start] + " has " + format_int(static_cast<long long>(xs.size())) +
                                       " x values (group 10) but " + format_int(static_cast<long long>(ys.size())) +
                                       " y values (group 20)");
    TPOLYSHAPE poly;
    resize_polygon(poly, static_cast<int>(xs.size()));
    for (size_t k = 0; k < xs.size(); ++k) poly.PT[k] = {xs[k], ys[k]};
    return poly;
}

std::vector<int> dxf_circle_starts(const TextLines& lines) {
    std::vector<int> starts;
    for (int i = 1; i < line_count(lines); i += 2)
        if (entity_named(lines, i, "CIRCLE")) starts.push_back(i);
    return starts;
}

TBAR read_dxf_circle(const TextLines& lines, int start) {
    TBAR bar;
    bar.RS = start;
    bar.RE = entity_end(lines, start);
    for (int i = start + 1; i < bar.RE; i += 2) {
        if (code_is(lines, i, "10")) bar.X = number_after(lines, i);
        if (code_is(lines, i, "20")) bar.Y = number_after(lines, i);
        if (code_is(lines, i, "40")) {
            bar.DB = 2 * number_after(lines, i);
            if (!std::isfinite(bar.DB)) throw LineError(i + 2, "the radius " + lines[i + 1] + " is too large");
        }
    }
    return bar;
}

}  // namespace nuv
