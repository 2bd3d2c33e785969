/*
 * Runs the analyses that one kind of report needs and writes the report as text or as printed PDF
 * pages. run_report works in stages: it takes the options, opens the section, imports and checks
 * loads where needed, prepares the lines and results for the chosen kind, and only then opens the
 * output. The kind therefore drives two switches, one that computes and one that prints, and the
 * second relies on what the first left in figure, tables, lines and ctx.results.
 */
#include <algorithm>
#include <cctype>

#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "failure_curve_options.h"
#include "load_options.h"
#include "loads/member_check.h"
#include "output.h"
#include "reports/failure_curve_report.h"
#include "reports/failure_curve_text.h"
#include "reports/load_report.h"
#include "reports/printed_reports.h"
#include "reports/result_tables.h"
#include "reports/section_texts.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

// A new kind needs a name in report_kind and a case in both switches of run_report, one to prepare
// it and one to print it.
enum class ReportKind { kFigure, kText, kSection, kLoads, kMPhi };

ReportKind report_kind(const std::string& text) {
    if (text == "figure") return ReportKind::kFigure;
    if (text == "text") return ReportKind::kText;
    if (text == "section") return ReportKind::kSection;
    if (text == "loads") return ReportKind::kLoads;
    if (text == "mphi") return ReportKind::kMPhi;
    throw UsageError("--kind must be figure, text, section, loads or mphi, not '" + text + "'");
}

// An output file ending in ".txt" gets the report's text; any other gets
// the printed pages.
bool wants_text(const OutputOptions& options) {
    // No file means standard text output, so a false result also guarantees that options.file
    // holds a name, which the PDF branch relies on.
    if (!options.file) return true;
    const std::string& name = *options.file;
    // Without this test the subtraction below would wrap around for a name such as "a", and substr
    // would throw.
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // Lower-casing makes "OUT.TXT" count as text. The unsigned char parameter matters because
    // tolower is undefined for negative values other than EOF, which a plain char can hold in
    // non-ASCII names.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".txt";
}

// Puts one blank line between tables and none before the first or after the last non-empty one.
// The test looks at the lines gathered so far, so an empty table at the front adds nothing.
TextLines joined_tables(const TextReport& tables) {
    TextLines lines;
    for (const TextLines& table : tables.REPORT_LIST) {
        if (!lines.empty()) lines.emplace_back();
        lines.insert(lines.end(), table.begin(), table.end());
    }
    return lines;
}

}  // namespace

std::string report_usage() {
    return std::string(
               "Usage: nuvsec report SECTION --kind figure|text|section|loads|mphi [--angle A]\n"
               "                     [--axial N] [--loads FILE|sample] [load options]\n"
               "                     [analysis options] -o OUT.pdf|OUT.txt\n\n"
               "Meshes the section, runs what the report needs and writes it: as printed\n"
               "pages (PDF, landscape A4 at 1200 dpi) or, for an output name ending in\n"
               "\".txt\" or without -o, as its text.\n\n"
               "  figure   title block, section drawing, data sheet and the P-M curves at\n"
               "           0, 90 and A degrees and the Myy-Mzz curve at N kN; its text is\n"
               "           the section data sheet\n"
               "  text     the four result tables of those curves\n"
               "  section  the section summary\n"
               "  loads    the load combinations with their load fractions (needs\n"
               "           combinations: --loads, or those stored in the section)\n"
               "  mphi     the moment-curvature run to failure under the confined laws:\n"
               "           the laws, first yield, Mn, phi_y, phi_u, the ductility, the\n"
               "           limiting event and the points with their strains; it takes the\n"
               "           options of mphi --laws confined (--axial, --steps, --axis or\n"
               "           --angle as the bending axis, --sign and the law options)\n\n"
               "  --angle A       Moment Angle in degrees (default 45); for mphi the bending\n"
               "                  axis angle (default 0, about X)\n"
               "  --axial N       Axial Force (kN) of the Myy-Mzz curve (default 1000)\n"
               "  --loads F       load file to check (replacing those of the section), or\n"
               "                  \"sample\"; the figure then marks every combination and\n"
               "                  the critical one\n") +
           kLoadOptionsHelp + kAnalysisOptionsHelp + kSectionHelp;
}

int run_report(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const std::optional<std::string> kind_text = take_option(ctx.args, "--kind");
    if (!kind_text) throw UsageError("option --kind is needed: figure, text, section, loads or mphi");
    const ReportKind kind = report_kind(*kind_text);
    // The run to failure reads --angle and --axial as mphi does.
    std::optional<FailureCurveSettings> failure;
    // This must precede the two reads below. For mphi, --angle is the bending axis with default 0,
    // not the moment angle with default 45; once taken here, it is gone from the list and inputs
    // keeps its own defaults.
    if (kind == ReportKind::kMPhi) failure = failure_curve_settings(take_failure_curve_args(ctx.args, "--angle"));
    ReportInputs inputs;
    // The typed boxes are checked before anything runs.
    inputs.moment_angle = take_real_text_option(ctx.args, "--angle").value_or(inputs.moment_angle);
    inputs.axial_force = take_real_text_option(ctx.args, "--axial").value_or(inputs.axial_force);
    const std::optional<std::string> loads = take_option(ctx.args, "--loads");
    const LoadOptions load_options = take_load_options(ctx.args);
    const std::string section = take_section_argument(ctx.args);
    Model m = load_section_argument(section);
    const bool text = wants_text(options);
    // Checked ahead of the meshing and the analysis, so that a build without PDF output refuses at
    // once instead of after a long run.
    if (!text && !ctx.open_pdf) throw UserError("PDF output is not available in this build of nuvsec.");

    RecordingMessages messages;
    if (loads) import_loads(m, *loads, load_options.units, messages);
    // Combinations are required when --loads was given, whatever the kind, and for the loads
    // report even without it, where those stored in the section count. The message starts with the
    // load file only if one was named.
    if ((loads || kind == ReportKind::kLoads) && m.NFORCE == 0)
        throw UserError((loads ? *loads + ": " : std::string()) + kNoCombinationsMessage);
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, messages);
    // The member check needs the prepared working set, so it follows prepare_analysis. The marks
    // are switched on only here, once there is a check result for the figure to show.
    if (loads || kind == ReportKind::kLoads) {
        ctx.results.check = check_member(m, ws, load_options.minima, messages, nullptr);
        inputs.marks = {true, true};
    }

    // Every run and every text is made before the output is opened.
    std::optional<FigureReport> figure;
    std::optional<TextReport> tables;
    TextLines lines;
    switch (kind) {
        case ReportKind::kFigure:
            figure = prepare_figure_report(m, ws, inputs, messages, ctx.results);
            // Refusing a non-finite curve here, before the PDF is opened, leaves no half-made
            // report behind.
            if (!figure->finite()) throw AnalysisRefused(kNonFiniteCurveMessage);
            // As text, the figure report is its data sheet alone; the drawing and the curves
            // appear only in the PDF.
            lines = figure->data_sheet;
            break;
        case ReportKind::kText:
            tables = prepare_text_report(m, ws, inputs, messages, ctx.results);
            if (!tables->finite) throw AnalysisRefused(kNonFiniteCurveMessage);
            lines = joined_tables(*tables);
            break;
        case ReportKind::kSection: lines = GEN_SECTION_SUMMARY(m); break;
        case ReportKind::kLoads: lines = force_report_lines(m, ctx.results.check); break;
        case ReportKind::kMPhi:
            // failure was filled above for exactly this kind, so it holds a value here.
            ctx.results.m_phi_failure = run_failure_curve(m, *failure);
            lines = failure_curve_text(finite_curve(*ctx.results.m_phi_failure));
            break;
    }
    if (text) {
        emit_output(ctx, options, lines_text(lines));
    } else {
        // The job lives to the end of this block and is destroyed before the warnings are
        // reported.
        const std::unique_ptr<PrintJob> job = ctx.open_pdf(*options.file);
        job->set_title(report_title(section, *kind_text));
        // Same kind as in the first switch, so the optional that a case dereferences was filled
        // there. The mphi case prints the curve that finite_curve has already passed.
        switch (kind) {
            case ReportKind::kFigure: print_figure_report(*job, m, *figure); break;
            case ReportKind::kText: print_text_report(*job, *tables); break;
            case ReportKind::kSection: print_section_summary(*job, lines); break;
            case ReportKind::kLoads: PRINT_OUT_REPORT(*job, lines); break;
            case ReportKind::kMPhi: print_failure_curve_report(*job, *ctx.results.m_phi_failure); break;
        }
    }
    // Reached for text and PDF alike, since neither form of the report is handed the messages when
    // it is written.
    report_warnings(ctx, messages);
    return kExitOk;
}

}  // namespace nuv::cli
