#include "analysis/working_set.h"
#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "json_output.h"
#include "load_options.h"
#include "common/format.h"
#include "loads/force_table.h"
#include "loads/member_check.h"
#include "model/section_file.h"
#include "reports/critical_comb_values.h"
#include "reports/convergence_notes.h"
#include "output.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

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
               "                    [--min-my V] [--save-into OUT.sec] [analysis options] [-o FILE]\n\n"
               "Imports the load combinations (replacing those of the section), meshes the\n"
               "section, gives every combination its load fraction and prints the load table\n"
               "(\"No,LoadComb,P,Mx,My,Load_Fraction,\") and the critical combination, the\n"
               "one with the smallest load fraction. LOADS may be the word \"sample\" for the\n"
               "sample load file; without LOADS the combinations kept in the section are checked.\n\n"
               "  --units U       unit system of the load file: N,mm (default) or kN,m\n"
               "  --min-p V       P_min[kN] for the iteration (default 1000)\n"
               "  --min-mx V      Min Mxx[kNm] (default 1000)\n"
               "  --min-my V      Min Myy[kNm] (default 1000)\n"
               "  --save-into F   also write the section file F with the checked combinations\n"
               "                  (each with its load fraction) and the grades used\n") +
           kJsonHelp + kAnalysisOptionsHelp + kSectionHelp;
}

int run_check(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const std::optional<std::string> units_text = take_option(ctx.args, "--units");
    const std::optional<std::string> save_into = take_option(ctx.args, "--save-into");
    const bool json = take_flag(ctx.args, "--json");
    CheckMinima minima;
    minima.K_P = take_real_option(ctx.args, "--min-p").value_or(minima.K_P);
    minima.K_MX = take_real_option(ctx.args, "--min-mx").value_or(minima.K_MX);
    minima.K_MY = take_real_option(ctx.args, "--min-my").value_or(minima.K_MY);
    refuse_unknown_options(ctx.args);
    const std::string section = take_positional(ctx.args, "SECTION");
    const std::optional<std::string> loads =
        ctx.args.empty() ? std::nullopt : std::optional<std::string>(take_positional(ctx.args, "LOADS.csv"));
    refuse_leftovers(ctx.args);
    if (units_text && !loads) throw UsageError("--units applies to a LOADS file only");
    const UnitSystem units = unit_system(units_text.value_or(kUnitSystemNames[0]));

    Model m = load_section_argument(section);
    if (loads) import_loads(m, *loads, units);
    if (m.NFORCE == 0) throw UserError(loads.value_or(section) + ": " + kNoCombinationsMessage);
    RecordingMessages messages;
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages);
    ctx.results.check = check_member(m, ws, minima, messages, nullptr);
    if (save_into) write_text_file(*save_into, SAVE_NUV_SEC_DATA(m, true));
    const std::vector<std::string> unconverged = unconverged_combination_lines(m, *ctx.results.check);
    if (json) {
        Json doc = json_document(ctx, section, m, analysis);
        doc["mesh"] = mesh_json(m);
        doc["check"] = check_json(m, *ctx.results.check);
        emit_json(ctx, options, doc, messages, unconverged);
        return kExitOk;
    }
    const std::optional<CriticalCombValues> critical = critical_comb_values(m);
    std::string text = lines_text(SAVE_FORCE_CSV_FILE(m));
    if (critical) text += "\n" + critical_text(*critical);
    emit_output(ctx, options, text);
    report_warnings(ctx, messages, unconverged);
    return kExitOk;
}

}  // namespace nuv::cli
