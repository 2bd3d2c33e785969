#pragma once
// The section seen through a strain plane: fibre strains and stresses, the
// resultants N, MX, MY, the elastic stiffness and the axial bounds.
//
// The strain at (X, Y) is kx·X + e0 + ky·Y with ABC = (e0, kx, ky); S = (N,
// MX, MY) in N and N·mm, MX being the first moment of the stresses in X.

#include "analysis/working_set.h"
#include "model/model.h"

namespace nuv {

// Writes the control points' EPS for the plane abc.
void CALC_CFIB_EPS(Model& m, const Vector3& abc);

// The resultants of the packed section under the plane in ws.ABC, into
// ws.S: one pass over the fibres in index order. This is the solvers' inner
// loop; the fibres themselves are written once per solve by
// write_fibre_state. A fibre of unknown kind is summed with the stress it
// had when packed.
void CALC_SECTION_FORCE(AnalysisWorkingSet& ws);

// The resultants S of the packed section under plane abc and their tangent
// dS/d(e0, kx, ky) from the fibres' tangent moduli, in one pass.
void section_force_and_tangent(const PackedSection& sec, const Vector3& abc, Vector3& S, Matrix3& Kt);
// The same resultants without the tangent.
Vector3 section_force(const PackedSection& sec, const Vector3& abc);

// Writes the fibres' EPS and STRESS for the plane abc from the packed data
// (a fibre of unknown kind keeps its STRESS).
void write_fibre_state(Model& m, const PackedSection& sec, const Vector3& abc);

// The elastic section stiffness: the fibres' E·AREA and their first and
// second moments, mapping (e0, kx, ky) to (N, MX, MY).
Matrix3 section_stiffness(const Model& m);

// Fills KK with the stiffness of the packed section (worked out once when
// packing; every solve starts from it because GAUSSJ overwrites KK).
void FORM_SECTION_STIFF_MATRIX(AnalysisWorkingSet& ws);

// P_MAX = (core concrete FC·AREA + steel FY1·AREA) / 1000 and
// P_MIN = −(steel FY1·AREA) / 1000, in kN. Cover concrete does not count.
void CALC_NMAX(const Model& m, AnalysisWorkingSet& ws);

}  // namespace nuv
