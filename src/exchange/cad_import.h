#pragma once
// Taking the section from the objects the user selects in a running CAD
// application: lightweight polylines on the layers "POLY", "REBARLINE",
// "STEEL" and "OPENING" (compared exactly, letter case included) become the
// outline, core polylines, steel polygons and openings, and every selected
// circle a bar. Each polygon gets its first vertex repeated as its last
// point. Coordinates are millimetres, without scaling.

#include "model/model.h"
#include "platform/cad_automation.h"

namespace nuv {

// The automation identifier of the CAD application.
inline constexpr const char* ACAD_PROGID = "autocad.application.20";

// The prompt shown on the CAD command line before the pick.
inline constexpr const char* kCadSelectPrompt = "SELECT THE PILE TEXT ... ... ...";

// "Import Section From CAD (2016)": connects, replaces the document's
// selection sets by an empty "SSET", lets the user pick and reads the
// selection. A selected "POLY" polyline clears the model first and the last
// one becomes the outline; without one the outline and the fibres stay. The
// core polylines, steel polygons, openings and bars are always replaced by
// the selection's (possibly none); duplicate bars stay. Centroids follow;
// fitting the view is the caller's. All or nothing: when the application
// cannot be reached or raises an error, CadAutomationError propagates and
// the model is unchanged.
void IMPORT_FROM_CAD(Model& m, CadAutomation& cad);

}  // namespace nuv
