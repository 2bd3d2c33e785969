#pragma once
// The section seen through a strain plane: fibre strains and stresses, the
// resultants N, MX, MY, the elastic stiffness and the axial bounds.
//
// The strain at (X, Y) is kx·X + e0 + ky·Y with ABC = (e0, kx, ky); S = (N,
// MX, MY) in N and N·mm, MX being the first moment of the stresses in X.

#include "analysis/working_set.h"
#include "model/model.h"

namespace nuv {

// Writes the control points' EPS from ws.ABC.
void CALC_CFIB_EPS(Model& m, const AnalysisWorkingSet& ws);

// Writes the fibres' EPS and STRESS from ws.ABC and their resultants into
// ws.S. A fibre of unknown kind keeps its STRESS and is summed with it.
void CALC_SECTION_FORCE(Model& m, AnalysisWorkingSet& ws);

// The resultants of the packed section under the plane abc, into s; the
// same arithmetic in the same order as CALC_SECTION_FORCE, without writing
// the fibres. This is the solvers' inner loop.
void packed_section_force(const PackedSection& sec, const Vector3& abc, Vector3& s);

// Writes the fibres' EPS and STRESS for the plane abc from the packed data.
void write_fibre_state(Model& m, const PackedSection& sec, const Vector3& abc);
// Writes the control points' EPS for the plane abc.
void write_control_state(Model& m, const PackedSection& sec, const Vector3& abc);

// Fills KK from the fibres' E·AREA and their first and second moments.
void FORM_SECTION_STIFF_MATRIX(const Model& m, AnalysisWorkingSet& ws);

// P_MAX = (core concrete FC·AREA + steel FY1·AREA) / 1000 and
// P_MIN = −(steel FY1·AREA) / 1000, in kN. Cover concrete does not count.
void CALC_NMAX(const Model& m, AnalysisWorkingSet& ws);

}  // namespace nuv
