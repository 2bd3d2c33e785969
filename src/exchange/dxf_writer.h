#pragma once
// The DXF drawing of the section's geometry: the outline, the core
// polylines, the steel polygons and the openings as closed POLYLINE entities
// on their own layers, and the bars as circles. The DXF import reads it back.
// The header names the unit, millimetres ($INSUNITS 4), and the extents of
// the drawing ($EXTMIN, $EXTMAX), so that CAD programs fit and print it.

#include <string>

#include "common/text_file.h"
#include "model/model.h"
#include "platform/user_dialogs.h"

namespace nuv {

// The open and save filter of the DXF commands.
inline constexpr const char* kDxfFilter = "AutoCAD_DXF|*.dxf";

// The file's lines (DXF_TEXT). Throws NonFiniteValue for a coordinate or a
// diameter that is not a finite number: no reader takes it back.
TextLines dxf_file_lines(const Model& m);

// Writes the file atomically (CR LF line ends); throws as dxf_file_lines and
// FileError.
void write_dxf_file(const Model& m, const std::string& path);

// "Export to DXF File": asks for a file name and writes the file; a
// cancelled dialog writes nothing.
void EXPORT_DXF_FILE(const Model& m, UserDialogs& dialogs);

}  // namespace nuv
