/*
 * Turns one section into data tables, as a workbook or a CSV file. run_tables takes the options
 * and checks the output name first, then loads the section, imports any load combinations,
 * prepares the analysis and runs the curve to failure where a table needs it. TableRun then builds
 * each table on demand from the shared results and gathers messages and convergence notes. These
 * are reported only after the output has been written.
 */
#include <filesystem>

#include "analysis_options.h"
#include "args.h"
#include "commands.h"
#include "exchange/data_tables.h"
#include "exchange/show_table.h"
#include "exchange/table_csv.h"
#include "exchange/table_workbook.h"
#include "exchange/xlsx_spreadsheet.h"
#include "failure_curve_options.h"
#include "load_options.h"
#include "reports/convergence_notes.h"
#include "section_argument.h"

namespace nuv::cli {

namespace {

enum class TableFile { kCsv, kWorkbook };

// The extension is compared exactly: a.b.xlsx is a workbook, while OUT.CSV is refused, and so is a
// bare .csv, which counts as a name without extension.
TableFile table_file(const std::optional<std::string>& path) {
    if (!path) throw UsageError("option -o OUT.xlsx or -o OUT.csv is required");
    const std::string ext = std::filesystem::path(*path).extension().string();
    if (ext == ".csv") return TableFile::kCsv;
    if (ext == ".xlsx") return TableFile::kWorkbook;
    throw UsageError("the output file must end with .xlsx or .csv, not '" + *path + "'");
}

int table_index(const std::string& name) {
    if (const std::optional<int> index = table_index_of_sheet(name)) return *index;
    throw UsageError("unknown table '" + name + "' (nuvsec tables --list names them)");
}

// Builds the tables of one run; a result table whose curve holds a point
// that is not a number is refused, and the unconverged points of every run
// are kept for the warnings.
class TableRun {
public:
    // The model, working set and results are held by reference and must outlive this object; the
    // typed inputs are its own.
    TableRun(Model& m, AnalysisWorkingSet& ws, AnalysisResults& results, TableInputs typed)
        : m_(m), ws_(ws), results_(results), typed_(std::move(typed)) {}

    // The index must be that of a node with a sheet name, because a null sheet cannot become a
    // string and -1 lies outside kTableNodes.
    DataTable operator()(int index) {
        DataTable table = SHOW_TABLE(index, m_, ws_, results_, typed_, messages);
        const std::string sheet = kTableNodes[index].sheet;
        std::vector<int> unconverged;
        // SHOW_TABLE has to run before this, since the curve in the results is dereferenced here.
        // The P-M tables share results_.pm, so its unconverged points are read now, before a later
        // table can replace the curve. The range test relies on the P-M table constants being
        // consecutive.
        if (index == kMxMyCurveTable) unconverged = finite_curve(*results_.mm).unconverged;
        else if (index >= kPmxCurveTable && index <= kPmAngleCurveTable) unconverged = finite_curve(*results_.pm).unconverged;
        for (const std::string& line : unconverged_point_lines(unconverged, "point"))
            notes.push_back(sheet + ": " + line);
        return table;
    }

    RecordingMessages messages;
    std::vector<std::string> notes;

private:
    Model& m_;
    AnalysisWorkingSet& ws_;
    AnalysisResults& results_;
    TableInputs typed_;
};

// Nodes without a sheet are skipped, so they have no name to list.
std::string table_names() {
    std::string names;
    for (const TableNode& node : kTableNodes)
        if (node.sheet != nullptr) names += std::string(node.sheet) + "\n";
    return names;
}

}  // namespace

std::string tables_usage() {
    return std::string("Usage: nuvsec tables SECTION [--loads FILE|sample] [--units N,mm|kN,m] [--angle A]\n"
                       "                     [--axial N] [--table NAME] [M-Phi to failure options]\n"
                       "                     [analysis options] -o OUT.xlsx|OUT.csv\n"
                       "       nuvsec tables --list\n\n"
                       "Meshes the section and writes its data tables: with -o OUT.xlsx a workbook with\n"
                       "one worksheet per table (only the --table one when given), with -o OUT.csv the\n"
                       "table --table names. The curve tables run their analysis: P_Mx_Curve at 0\n"
                       "degrees, P_My_Curve at 90, P_Ma_Curve at the moment angle A (default 45) and\n"
                       "Mx_My_Curve at the axial force N in kN (default 1000); M_Phi_Failure (its\n"
                       "points) and M_Phi_Failure_Values (first yield, Mn, phi_y, phi_u, the\n"
                       "ductility, the limiting event and the laws) run the moment-curvature curve to\n"
                       "failure under the confined laws at N, as mphi --laws confined does. --list\n"
                       "prints the table names.\n\n"
                       "  --loads L       load combinations to check and tabulate with their load\n"
                       "                  fractions (a CSV file or \"sample\"); without it the\n"
                       "                  fractions of combinations never checked are left blank\n"
                       "M-Phi to failure options:\n"
                       "  --axis x|y      bending axis (default x), or --mphi-angle A in degrees\n"
                       "  --sign +|-      positive (default) or negative moment\n"
                       "  --steps N       equal curvature steps to phi_u (default 20)\n") +
           kFailureLawOptionsHelp + kLoadOptionsHelp +
           kAnalysisOptionsHelp + kSectionHelp;
}

int run_tables(CommandContext& ctx) {
    // Handled before the other options, so the list needs neither a section nor -o; leftover
    // arguments are still refused.
    if (take_flag(ctx.args, "--list")) {
        refuse_leftovers(ctx.args);
        ctx.out << table_names();
        return kExitOk;
    }
    const std::optional<std::string> out = take_output_option(ctx.args).file;
    const AnalysisOptions analysis = take_analysis_options(ctx.args);
    const std::optional<std::string> loads = take_option(ctx.args, "--loads");
    const LoadOptions load_options = take_load_options(ctx.args);
    TableInputs typed;
    typed.moment_angle = take_real_text_option(ctx.args, "--angle").value_or(typed.moment_angle);
    // Must come before take_failure_curve_args, which takes --axial too. In the other order this
    // value would keep its default, and the copy below would overwrite the typed force with it.
    typed.axial_force = take_real_text_option(ctx.args, "--axial").value_or(typed.axial_force);
    FailureCurveArgs failure = take_failure_curve_args(ctx.args, "--mphi-angle");
    // One --axial thus serves both Mx_My_Curve and the curve to failure.
    failure.typed.axial_force = typed.axial_force;
    const std::optional<std::string> table = take_option(ctx.args, "--table");
    const int index = table ? table_index(*table) : -1;  // -1: every table
    const bool runs_to_failure = index < 0 || index == kFailureCurveTable || index == kFailureValuesTable;
    // Converted even when the chosen table needs no curve to failure, so a text that does not
    // convert stops the run before the section is loaded.
    const FailureCurveSettings failure_settings = failure_curve_settings(failure);
    const TableFile file = table_file(out);
    // This also ensures that index is not -1 in the CSV branch below.
    if (file == TableFile::kCsv && !table) throw UsageError("a CSV file holds one table: give --table NAME");
    Model m = load_section_argument(take_section_argument(ctx.args));
    RecordingMessages mesh_messages;
    if (loads) import_loads(m, *loads, load_options.units, mesh_messages);
    if (loads && m.NFORCE == 0) throw UserError(*loads + ": " + kNoCombinationsMessage);
    AnalysisWorkingSet ws = prepare_analysis(m, analysis, mesh_messages);
    // The loading table shows the load fractions of these combinations.
    if (loads) ctx.results.check = check_member(m, ws, load_options.minima, mesh_messages, nullptr);
    // The curve is stored in ctx.results, the object TableRun passes to SHOW_TABLE, so it has to
    // be there before the tables are built. finite_curve is called for its check alone; its return
    // value is not used.
    if (runs_to_failure) finite_curve(ctx.results.m_phi_failure.emplace(run_failure_curve(m, failure_settings)));
    // Handed to export_all_tables by std::ref, because a copy would gather messages and notes that
    // the warnings below never see.
    TableRun run(m, ws, ctx.results, typed);
    if (file == TableFile::kCsv) {
        write_table_csv(run(index), *out);
    } else {
        XlsxSpreadsheet workbook(*out, nullptr);
        if (table) export_selected_table(workbook, index, run(index));
        else export_all_tables(workbook, std::ref(run));
    }
    report_warnings(ctx, mesh_messages);
    report_warnings(ctx, run.messages, run.notes);
    return kExitOk;
}

}  // namespace nuv::cli
