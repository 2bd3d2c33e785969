#pragma once
// The load-fraction solver: the factor that brings a load (P, MX, MY) onto
// the resistance surface of the section at the strain limit 0.005.

#include <string>

#include "analysis/strain_plane_iteration.h"
#include "analysis/surface_atlas.h"
#include "analysis/working_set.h"
#include "common/user_error.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// An analysis refused before any solve (no fibres, unusable step counts);
// what() is the text to show the user.
class AnalysisRefused : public UserError {
public:
    using UserError::UserError;
};

// SEC_KIND := 2 when the concrete outline has no points, else 1. Every
// command that solves sets it before its first solve.
void set_sec_kind(Model& m);

// Throws AnalysisRefused when the section has no fibres, StaleMesh when
// they were cut from an earlier state of the section.
void require_fibres(const Model& m);

// The load fraction of CALC_LOAD_FRACTION_TYPE1 with how the solve went:
// whether R fell below 1e-4 and the section passes it took. With an atlas
// of the section the fast solver starts from its nearest charted state.
SolveResult load_fraction_type1(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY, double K_P,
                                double K_MX, double K_MY, Messages& msgs, const SurfaceAtlas* atlas = nullptr);

// Load fraction of P (kN, compression positive), MX and MY (kN·m, MX
// conjugate to fibre X) with the minimum magnitudes K_P, K_MX, K_MY, found
// by the solver ws.solver names. Reads m.SEC_KIND (set_sec_kind; any value
// but 2 is taken as a section with concrete) and the section packed in
// ws.section: call pack_section(m, ws) once at the start of the command (a
// working set packed for a different fibre or control-point count is
// repacked here). Leaves KK = inverse stiffness, L, ABC, S of the returned
// iterate in ws, the fibres' EPS/STRESS of its plane and the control
// points' EPS in m. A singular section reports "Singular matrix." through
// msgs and returns a non-finite value.
double CALC_LOAD_FRACTION_TYPE1(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY,
                                double K_P, double K_MX, double K_MY, Messages& msgs);

// SKL = S·KK·L over entries 1..N.
double CALC_SKL(int N, const Matrix3& KK, const Vector3& S, const Vector3& L);
// LKL = L·KK·L over entries 1..N.
double CALC_LKL(int N, const Matrix3& KK, const Vector3& L);
// ABC2 = ABC + KKᵀ·(LAMDA·LL − SS) over entries 1..3.
void CALC_KLS(const Matrix3& KK, double LAMDA, const Vector3& LL, const Vector3& SS, const Vector3& ABC,
              Vector3& ABC2);

}  // namespace nuv
