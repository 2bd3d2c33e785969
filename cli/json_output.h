#pragma once
// The --json form of the analysis commands: one document per run with the
// numbers at full precision, the units in the keys, the settings used, the
// solver's convergence and the mesh's area check.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/interaction_curves.h"
#include "analysis/moment_curvature.h"
#include "analysis/pmm_surface.h"
#include "analysis_options.h"
#include "cli.h"
#include "loads/member_check.h"
#include "model/model.h"
#include "output.h"
#include "platform/messages.h"

namespace nuv::cli {

using Json = nlohmann::ordered_json;

inline constexpr const char* kJsonHelp = "  --json          print one JSON document instead of the text\n";

// The document's head: the command, the section argument and the settings
// of the meshed section (mesh size, grades by name); with the analysis
// options also the step counts and the solver.
Json json_document(const CommandContext& ctx, const std::string& section, const Model& m);
Json json_document(const CommandContext& ctx, const std::string& section, const Model& m,
                   const AnalysisOptions& options);

// The meshed section: areas, ratios, counts and the area check.
Json mesh_json(const Model& m);

Json pm_json(const PmCurve& curve);
Json mm_json(const MmCurve& curve);
Json m_phi_json(const MPhiCurve& curve);
Json pmm_json(const PmmSurface& surface);
// The combinations with their load fractions and convergence, and the
// critical one.
Json check_json(const Model& m, const MemberCheckOutcome& outcome);

// Adds "converged" (no line about an unconverged solve) and "warnings" (the
// distinct messages, then the convergence lines), writes the document with
// two-space indents (or hands it to ctx.document) and reports the warnings as the text form does.
void emit_json(CommandContext& ctx, const OutputOptions& options, Json document, const RecordingMessages& messages,
               const std::vector<std::string>& unconverged = {});

}  // namespace nuv::cli
