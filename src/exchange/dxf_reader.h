#pragma once
// The DXF import: a drawing as a CAD user makes it (dxf_entities.h) becomes
// the section. Closed shapes on the layers "POLY", "REBARLINE", "STEEL" and
// "OPENING" (letter case aside) become the outline, the core polylines, the
// steel polygons and the openings, and every other circle a bar; both a CAD
// program's LWPOLYLINE entities and the POLYLINE entities of the DXF export
// are read. Coordinates are converted to millimetres by $INSUNITS.
//
// The import is never silent: it returns a summary of what it read and left
// out, and warnings when the drawing cannot be the section it looks like.
// A warning is no refusal: the section is imported all the same.

#include <optional>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "common/user_error.h"
#include "exchange/dxf_document.h"
#include "exchange/dxf_entities.h"
#include "model/model.h"
#include "platform/user_dialogs.h"

namespace nuv {

struct DxfImportReport {
    // "Unit: ...", a line for each layer read, "Bars: ...", "Areas: ...",
    // "Ignored: ...".
    std::vector<std::string> summary;
    std::vector<std::string> warnings;
};

// The summary and the warnings as one text to show ("Warning: ..." lines
// after the summary).
std::string dxf_import_message(const DxfImportReport& report);

// The readers, each filling its part of the model from the drawing: the
// largest closed shape on "POLY" as the outline with its centroid (no
// points without one); every shape on its layer as a polygon, in drawing
// order; every bar circle as a bar.
void GET_CONC_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing);
void GET_REBAR_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing);
void GET_STEEL_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing);
void GET_OPEN_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing);
void GET_REBAR_INFO_DXF(Model& m, const DxfDrawing& drawing);

// Replaces the section's geometry by the drawing's: the model is cleared
// (mesh and fibres go too), the five readers run, bars at exactly the same
// position are kept once, and the centroids are recomputed; materials, load
// combinations and settings stay. Fitting the view is the caller's.
// All or nothing: whatever parse_dxf and read_dxf_drawing refuse
// (DxfUnreadable, DxfTruncated, LineError) is thrown before the model is
// touched.
DxfImportReport IMPORT_DXF(Model& m, const TextLines& TEXT_LIST);

// IMPORT_DXF over a file; FileError when it cannot be read.
DxfImportReport import_dxf_file(Model& m, const std::string& path);

// "Import From DXF File": asks for the file and imports it. Nothing when
// the dialog was cancelled and nothing changed.
std::optional<DxfImportReport> IMPORT_DXF_FILE(Model& m, UserDialogs& dialogs);

}  // namespace nuv
