/*
 * Checks one section against its load combinations and prints either a load table with the
 * critical combination or a JSON document. The arguments are gathered into one settings object,
 * run_section_check does the work, and its outcome is read together with the checked model for the
 * output. Saving the section with --save-into comes before the choice of output, so it happens
 * with both forms.
 */
#include "analysis/working_set.h"
#include "analysis_options.h"
#include "args.h"
#include "json_output.h"
#include "load_options.h"
#include "commands.h"
#include "common/format.h"
#include "loads/checked_section.h"
#include "loads/force_table.h"
#include "loads/member_check.h"
#include "reports/critical_comb_values.h"
#include "reports/convergence_notes.h"
#include "output.h"
#include "section_argument.h"
#include "section_check.h"

namespace nuv::cli {

namespace {

// Captions are padded to 20 characters so that the values line up; the longest, "Critical Load
// Comb", has 18, which leaves two blanks. A longer caption needs a larger width.
std::string critical_text(const CriticalCombValues& c) {
    const auto line = [](const std::string& caption, const std::string& value) {
        return LEFT_JUSTIFY(caption, 20) + value + "\n";
    };
    return line("Critical Load Comb", c.index) + line("Comb Name", c.name) + line("Min Load Fraction", c.load_fraction) +
           line("Axial Force P[kN]", c.P) + line("Moment Mxx[kNm]", c.MX) + line("Moment Myy[kNm]", c.MY);
}

}  // namespace

std::string check_usage() {
    return std::string(
               "Usage: nuvsec check SECTION [LOADS.csv] [--units N,mm|kN,m] [--min-p V] [--min-mx V]\n"
               "                    [--min-my V] [--save-into OUT.sec] [--jobs N] [--json] [analysis options]\n"
               "                    [-o FILE]\n\n"
               "Imports the load combinations (replacing those of the section), meshes the\n"
               "section, gives every combination its load fraction and prints the load table\n"
               "(\"No,LoadComb,P,Mx,My,Load_Fraction,\") and the critical combination, the\n"
               "one with the smallest load fraction. LOADS may be the word \"sample\" for the\n"
               "sample load file; without LOADS the combinations kept in the section are checked.\n"
               "With --json the combinations' P_kN is as in the table, negative in compression.\n\n") +
           kLoadOptionsHelp +
           "  --save-into F   also write the section file F with the checked combinations\n"
           "                  (each with its load fraction) and the grades used\n"
           "  --jobs N        solve the combinations on N threads (default: the number of\n"
           "                  cores); the load fractions do not depend on N\n" +
           kJsonHelp + kAnalysisOptionsHelp + kSectionHelp;
}

int run_check(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    CheckSettings settings;
    settings.analysis = take_analysis_options(ctx.args);
    const std::optional<std::string> units_text = take_option(ctx.args, "--units");
    const std::optional<std::string> save_into = take_output_file_option(ctx.args, "--save-into");
    const bool json = take_flag(ctx.args, "--json");
    settings.minima = take_check_minima(ctx.args);
    settings.jobs = take_jobs_option(ctx.args);
    refuse_unknown_options(ctx.args);
    const std::string section = take_positional(ctx.args, "SECTION");
    // The second positional is optional: without it settings.loads stays empty and the section's
    // own combinations are checked.
    if (!ctx.args.empty()) settings.loads = take_positional(ctx.args, "LOADS.csv");
    refuse_leftovers(ctx.args);
    // Units describe the numbers of a load file, so they are refused when no file is named.
    if (units_text && !settings.loads) throw UsageError("--units applies to a LOADS file only");
    // Without --units the first name in kUnitSystemNames is used, so the order of that array
    // matters.
    settings.units = unit_system(units_text.value_or(kUnitSystemNames[0]));

    SectionCheck run = run_section_check(section, open_section_argument(ctx, section), settings, ctx.progress);
    // m refers into run, which has to stay alive for as long as m is read.
    const Model& m = run.m;
    ctx.results.check = run.outcome;
    if (save_into) write_section_file(*save_into, checked_section_lines(m, run.outcome));
    const std::vector<std::string> unconverged = unconverged_combination_lines(m, run.outcome);
    if (json) {
        Json doc = json_document(ctx, section, m, settings.analysis);
        doc["mesh"] = mesh_json(m);
        doc["check"] = check_json(m, run.outcome);
        // The JSON branch hands the messages and unconverged lines to emit_json, the text branch
        // gives them to report_warnings; the return below keeps the two apart.
        emit_json(ctx, options, doc, run.messages, unconverged);
        return kExitOk;
    }
    // Empty when there is no critical combination to show; the text is then the load table alone.
    const std::optional<CriticalCombValues> critical = critical_comb_values(m, ctx.results.check);
    std::string text = lines_text(SAVE_FORCE_CSV_FILE(m, ctx.results.check));
    if (critical) text += "\n" + critical_text(*critical);
    emit_output(ctx, options, text);
    report_warnings(ctx, run.messages, unconverged);
    return kExitOk;
}

}  // namespace nuv::cli
