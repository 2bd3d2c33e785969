#pragma once
// The DXF import: closed polylines on the layers "POLY", "REBARLINE", "STEEL"
// and "OPENING" become the outline, the core polylines, the steel polygons
// and the openings, and every circle, on any layer, a bar. Both a CAD
// program's LWPOLYLINE entities and the POLYLINE entities of the DXF export
// are read. Coordinates are millimetres, without scaling.

#include <string>

#include "common/text_file.h"
#include "common/user_error.h"
#include "model/model.h"
#include "platform/user_dialogs.h"

namespace nuv {

// A file that is not a whole DXF drawing.
class DxfTruncated : public UserError {
public:
    using UserError::UserError;
};

// The readers, each over the file's lines (TEXT_LIST), filling its part of
// the model: the last polyline on "POLY" as the outline with its centroid
// (no points without one); every polyline on its layer as a polygon, in
// file order; every circle as a bar. They throw LineError as the entity
// readers of dxf_entities.h do and may leave their part half filled: run
// them on a scratch model.
void GET_CONC_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST);
void GET_REBAR_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST);
void GET_STEEL_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST);
void GET_OPEN_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST);
void GET_REBAR_INFO_DXF(Model& m, const TextLines& TEXT_LIST);

// Replaces the section's geometry by the drawing's: the model is cleared
// (mesh and fibres go too), the five readers run, bars at exactly the same
// position are kept once, and the centroids are recomputed; materials, load
// combinations and settings stay. Fitting the view is the caller's.
// All or nothing: a file that does not end with its EOF marker throws
// DxfTruncated, and whatever a reader refuses throws LineError, in both
// cases before the model is touched.
void IMPORT_DXF(Model& m, const TextLines& TEXT_LIST);

// IMPORT_DXF over a file; FileError when it cannot be read.
void import_dxf_file(Model& m, const std::string& path);

// "Import From DXF File": asks for the file and imports it. False when the
// dialog was cancelled and nothing changed.
bool IMPORT_DXF_FILE(Model& m, UserDialogs& dialogs);

}  // namespace nuv
