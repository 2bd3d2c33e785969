#pragma once
// What the analysis commands share: meshing the section with the mesh and
// step-count options, and the warnings raised during a run.

#include <optional>
#include <string>
#include <vector>

#include "analysis/curve_values.h"
#include "analysis/load_fraction.h"
#include "analysis/working_set.h"
#include "cli.h"
#include "common/progress.h"
#include "common/text_file.h"
#include "grade_options.h"
#include "output.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv::cli {

inline constexpr const char* kMeshSizeOption = "--mesh-size";

struct AnalysisOptions {
    std::optional<std::string> mesh;  // --mesh-size S, else the size stored in the section
    std::optional<Mesher> mesher;     // --mesher, else the mesher stored in the section
    std::optional<int> pm_steps;      // --steps-pm
    std::optional<int> mm_steps;      // --steps-mm
    SolverKind solver = SolverKind::kFast;  // --solver
    GradeOptions grades;              // --concrete, --cover, --rebar, --steel
};

// The --mesher option of every command that meshes.
inline const std::string kMesherHelp =
    "  --mesher M      grid (the grid mesher) or conforming (triangles that keep\n"
    "                  every polygon edge, so each material keeps its exact area)\n"
    "                  (default: the mesher stored in the section, grid unless set)\n";

// The mesh size has one name on every command; `alias` is the older
// spelling the command still takes.
std::string mesh_size_help(const std::string& alias);

inline const std::string kAnalysisOptionsHelp =
    mesh_size_help("--mesh") + kMesherHelp +
    std::string(
        "  --steps-pm N    P-M Analysis Axial Force Num of Steps (default 30)\n"
        "  --steps-mm N    Myy-Mzz Analysis Angle Num of Steps (default 24)\n"
        "  --solver S      fast (default): every state is ultimate, the most compressed\n"
        "                  point at the strain limit (steel alone: the smaller extreme),\n"
        "                  or the tension capacity or squash load; or plain: the\n"
        "                  constant-stiffness iteration as written (at most 1000 passes,\n"
        "                  the last iterate), which may stop on a plane with nothing\n"
        "                  compressed (steel alone: nothing stretched), short of the surface\n") +
    kGradeOptionsHelp;

AnalysisOptions take_analysis_options(std::vector<std::string>& args);

// Removes "--mesh-size S" or its older spelling `alias`; both at once is a
// UsageError.
std::optional<std::string> take_mesh_size_option(std::vector<std::string>& args, const std::string& alias);

// Removes "--mesher grid|conforming"; any other value is a UsageError.
std::optional<Mesher> take_mesher_option(std::vector<std::string>& args);

// Meshes the section at the given size, else at the size stored in it, with
// the given mesher, else the one stored in it; a size that is not a number
// is reported with the option's name (kMeshSizeOption); a section that
// gives no fibre is refused. Fibre kinds that miss their polygons' area go
// to `messages` as a warning.
void mesh_at(Model& m, const std::optional<std::string>& size, const std::optional<Mesher>& mesher,
             Messages& messages, Progress* progress = nullptr);

// Sets the step counts and the chosen grades, then meshes the section at
// the given mesh size and mesher or the ones stored in it (the progress's
// phase "meshing", then "solving" from 0 % for the analysis to come). Returns the working set of
// the run, with the solver chosen.
AnalysisWorkingSet prepare_analysis(Model& m, const AnalysisOptions& options, Messages& messages,
                                    Progress* progress = nullptr);

// The curve of a run, refused (AnalysisRefused) when a solve left a point
// that is not a number: such a table must not pass for a result.
template <typename Curve>
const Curve& finite_curve(const Curve& curve) {
    if (!curve.finite()) throw AnalysisRefused(kNonFiniteCurveMessage);
    return curve;
}

// Prints every distinct message of the run to the error stream as a
// warning, then each line about a solve that did not converge.
void report_warnings(CommandContext& ctx, const RecordingMessages& messages,
                     const std::vector<std::string>& unconverged = {});

// Prints the warnings of a section that is possible but unlikely (bars
// outside the section, overlapping bars, a rebar ratio above 8 %).
void report_section_warnings(CommandContext& ctx, const Model& m);

// Emits the result text of an analysis, then its warnings.
void emit_result(CommandContext& ctx, const OutputOptions& options, const TextLines& lines,
                 const RecordingMessages& messages, const std::vector<std::string>& unconverged = {});

}  // namespace nuv::cli
