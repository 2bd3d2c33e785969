#pragma once
// What the programs say about solves that did not reach R < 1e-4: the
// command line one line per combination or curve point, the desktop program
// one message naming them all. The numbers shown for them stay those of the
// iterate the solver returned.

#include <optional>
#include <string>
#include <vector>

#include "analysis/pmm_surface.h"
#include "loads/member_check.h"
#include "model/model.h"

namespace nuv {

// One line per unconverged combination of the outcome, naming it.
std::vector<std::string> unconverged_combination_lines(const Model& m, const MemberCheckOutcome& outcome);

// One line per unconverged point; `point` names them ("point", "step").
std::vector<std::string> unconverged_point_lines(const std::vector<int>& points, const std::string& point);

// The PMM surface's unconverged points, one line each, with their curve.
std::vector<std::string> unconverged_surface_lines(const PmmSurface& surface);

// What most often keeps an M-Phi step from converging.
inline constexpr const char* kMPhiLikelyCause =
    "The likely cause: the axial force is close to what the section can carry, or the strain steps pass the "
    "ultimate strain of its materials.";

// One message naming the unconverged combinations (the first few, then how
// many more), or nothing.
std::optional<std::string> unconverged_combinations_message(const Model& m, const MemberCheckOutcome& outcome);

// One message naming the unconverged points of a curve as at most a few
// ranges ("3-17, 25, 40-2000"), then how many more, or nothing; `points`
// names them in the plural ("points", "steps"), `likely_cause`, when given,
// ends it.
std::optional<std::string> unconverged_points_message(const std::vector<int>& indices, const std::string& points,
                                                      const std::string& likely_cause = "");

}  // namespace nuv
