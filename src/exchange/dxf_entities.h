#pragma once
// Finding the polylines and circles of an ASCII DXF file in its list of
// lines: even lines are group codes, odd lines their values. Group codes are
// compared trimmed, since writers pad them differently ("0", "  0").

#include <string>
#include <vector>

#include "common/text_file.h"
#include "model/records.h"

namespace nuv {

// The 0-based indices of the entity-name lines of every LWPOLYLINE and
// POLYLINE on `layer` (compared trimmed, letter case included), in file
// order. The layer is looked for in the five pairs after the name, within
// the entity.
std::vector<int> dxf_polyline_starts(const TextLines& lines, const std::string& layer);

// The vertices of the polyline whose name is at `start`: an LWPOLYLINE's
// groups 10 and 20 up to the next entity, or the groups 10 and 20 of a
// POLYLINE's VERTEX entities up to its SEQEND. The closing point is not
// repeated. Throws LineError (1-based line numbers) for a value that is not
// a number, for x and y values that do not pair up, and for a POLYLINE
// whose vertices are not ended by SEQEND.
TPOLYSHAPE read_dxf_polyline(const TextLines& lines, int start);

// The 0-based indices of the entity-name lines of every CIRCLE, whatever
// its layer.
std::vector<int> dxf_circle_starts(const TextLines& lines);

// The circle whose name is at `start` as a bar: centre (groups 10, 20) and
// twice the radius (group 40), a later group overriding an earlier one; RS
// and RE are the lines of its name and of the next entity's group code.
// Throws LineError for a value that is not a number and for a radius whose
// diameter is not a finite number.
TBAR read_dxf_circle(const TextLines& lines, int start);

}  // namespace nuv
