#include <algorithm>
#include <chrono>
#include <filesystem>

#include "args.h"
#include "commands.h"
#include "common/format.h"
#include "common/ordered_jobs.h"
#include "load_options.h"
#include "output.h"
#include "section_check.h"

namespace nuv::cli {

namespace {

// The sections named: files as given, and the .sec files of each folder by
// name.
std::vector<std::string> section_paths(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    for (const std::string& a : args) {
        if (!std::filesystem::is_directory(a)) {
            paths.push_back(a);
            continue;
        }
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(a))
            if (entry.is_regular_file() && entry.path().extension() == ".sec") found.push_back(entry.path().string());
        std::sort(found.begin(), found.end());
        paths.insert(paths.end(), found.begin(), found.end());
    }
    return paths;
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

struct Row {
    std::string fields;  // the summary row without the line end
    std::vector<std::string> warnings;
    bool failed = false;
};

Row check_row(const std::string& section, const CheckSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return format_fixed(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3);
    };
    Row row;
    try {
        const SectionCheck run = run_section_check(section, settings);
        const TFORCE& critical = run.m.FORCE[run.outcome.CRIT_COMB];
        const size_t unconverged = run.outcome.unconverged.size() + run.outcome.failed.size();
        row.fields = csv_field(section) + "," + format_int(run.m.NFORCE) + "," + format_int(run.outcome.CRIT_COMB) +
                     "," + csv_field(critical.COMB_NAME) + "," + format_fixed(critical.LOAD_FRACTION, 3) + "," +
                     (unconverged == 0 ? "yes" : "no (" + format_int(static_cast<long long>(unconverged)) + ")") + "," +
                     seconds() + ",";
        row.warnings = run.messages.distinct();
    } catch (const std::exception& e) {
        row.fields = csv_field(section) + ",,,,,," + seconds() + "," + csv_field(e.what());
        row.failed = true;
    }
    return row;
}

}  // namespace

std::string check_all_usage() {
    return std::string(
               "Usage: nuvsec check-all DIR|FILE... [--loads F] [--units N,mm|kN,m] [--jobs N]\n"
               "                        [--min-p V] [--min-mx V] [--min-my V] [analysis options] [-o FILE]\n\n"
               "Checks every section (the .sec files of each DIR, by name, and each FILE) as\n"
               "\"nuvsec check\" does, against the load file F (or \"sample\") or else the\n"
               "combinations each section keeps, on N worker threads (default: the number of\n"
               "cores), and writes one summary row per section in the order given:\n"
               "\"Section,Combinations,Critical Comb,Comb Name,Load Fraction,Converged,Time(s),Error\".\n"
               "A section that cannot be checked gives a row with its error and the others go\n"
               "on; the status is then 1.\n\n") +
           kAnalysisOptionsHelp;
}

int run_check_all(CommandContext& ctx) {
    const OutputOptions options = take_output_option(ctx.args);
    CheckSettings settings;
    settings.analysis = take_analysis_options(ctx.args);
    settings.loads = take_option(ctx.args, "--loads");
    const std::optional<std::string> units_text = take_option(ctx.args, "--units");
    const int jobs = take_jobs_option(ctx.args);
    // The sections share the threads; each section's check runs on one.
    settings.jobs = 1;
    settings.minima = take_check_minima(ctx.args);
    refuse_unknown_options(ctx.args);
    if (ctx.args.empty()) throw UsageError("missing DIR or FILE");
    if (units_text && !settings.loads) throw UsageError("--units applies to --loads only");
    settings.units = unit_system(units_text.value_or(kUnitSystemNames[0]));
    const std::vector<std::string> sections = section_paths(ctx.args);
    if (sections.empty()) throw UserError("no .sec file to check");

    const std::vector<Row> rows = run_ordered_jobs<Row>(static_cast<int>(sections.size()), jobs, [&](int i) {
        return check_row(sections[static_cast<size_t>(i)], settings);
    });
    std::string text = "Section,Combinations,Critical Comb,Comb Name,Load Fraction,Converged,Time(s),Error\n";
    bool failed = false;
    for (const Row& row : rows) {
        text += row.fields + "\n";
        failed = failed || row.failed;
    }
    emit_output(ctx, options, text);
    for (size_t i = 0; i < rows.size(); ++i) {
        for (const std::string& w : rows[i].warnings)
            ctx.err << "nuvsec check-all: " << sections[i] << ": warning: " << w << "\n";
        if (rows[i].failed) ctx.err << "nuvsec check-all: " << sections[i] << ": not checked\n";
    }
    return failed ? kExitInputError : kExitOk;
}

}  // namespace nuv::cli
