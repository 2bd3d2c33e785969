/*
 * Checks many sections in parallel and writes one CSV summary row for each. Folders and files are
 * first turned into a flat list of entries, and a folder entry that cannot be read stays in it
 * with a reason. Each entry becomes a row on a worker thread, where errors are caught, so one bad
 * section does not stop the rest. Rows and entries share the same index, which lets the warnings
 * be printed against the right path after the table.
 */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "args.h"
#include "commands.h"
#include "common/file_output.h"
#include "common/format.h"
#include "common/ordered_jobs.h"
#include "load_options.h"
#include "output.h"
#include "section_check.h"

namespace nuv::cli {

namespace {

// One section to check, or an entry of a folder that cannot be one.
struct SectionEntry {
    std::string path;
    std::string refusal;  // why it is not checked; empty to check it
};

// Why a folder entry named *.sec is no section file to read, or "".
std::string entry_refusal(const std::filesystem::directory_entry& entry) {
    // The error_code overload reports a failure instead of throwing, which would end the whole
    // run. status follows symbolic links, so a link to a regular file passes and a dangling one is
    // seen as not found.
    std::error_code ec;
    const std::filesystem::file_status status = entry.status(ec);
    if ((ec && ec.value() == ENOENT) || status.type() == std::filesystem::file_type::not_found)
        return "not read: a symbolic link to nothing";
    if (ec) return "not read: " + file_failure_reason(ec.value(), entry.path().string());
    if (std::filesystem::is_directory(status)) return "not read: it is a folder";
    if (!std::filesystem::is_regular_file(status)) return "not read: it is not a regular file";
    return "";
}

// The sections named: files as given, and the .sec entries of each folder
// by name; an entry that cannot be read keeps its place with the reason.
std::vector<SectionEntry> section_entries(const std::vector<std::string>& args) {
    std::vector<SectionEntry> entries;
    for (const std::string& a : args) {
        std::error_code ec;
        // A path that does not exist also counts as no folder and goes in as given; the attempt to
        // read it then puts the error in its own row.
        if (!std::filesystem::is_directory(a, ec)) {
            entries.push_back({a, ""});
            continue;
        }
        std::vector<SectionEntry> found;
        std::filesystem::directory_iterator it(a, ec), end;
        if (ec) {
            entries.push_back({a, "folder not read: " + file_failure_reason(ec.value(), a)});
            continue;
        }
        // A failed increment ends the iteration and leaves ec set, so the entries found up to then
        // are kept and the check after the loop adds one for the folder itself.
        for (; it != end; it.increment(ec)) {
            if (ec) break;
            if (it->path().extension() != ".sec") continue;
            found.push_back({it->path().string(), entry_refusal(*it)});
        }
        if (ec) found.push_back({a, "folder not read to its end: " + file_failure_reason(ec.value(), a)});
        // The iteration order of a folder is unspecified, so sorting makes the output repeatable.
        // The order is by characters: S10.sec comes before S2.sec. Each folder is sorted by
        // itself, which keeps the order of the arguments.
        std::sort(found.begin(), found.end(), [](const SectionEntry& x, const SectionEntry& y) { return x.path < y.path; });
        entries.insert(entries.end(), found.begin(), found.end());
    }
    return entries;
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string csv_field(const std::string& text) {
    // The text C1, max comes out as "C1, max" and a"b as "a""b"; text without these characters
    // passes unchanged.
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

Row check_row(const SectionEntry& entry, const CheckSettings& settings) {
    const std::string& section = entry.path;
    // Seven commas separate the eight columns; a refused entry fills only the first and the last,
    // and has no time since nothing ran.
    if (!entry.refusal.empty()) return {csv_field(section) + ",,,,,,," + csv_field(entry.refusal), {}, true};
    // A steady clock is not moved by changes to the system time, so the duration cannot come out
    // negative.
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return format_fixed(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3);
    };
    Row row;
    // An exception must not leave the job: caught here, it becomes an error row with the time
    // spent.
    try {
        const SectionCheck run = run_section_check(section, settings);
        const TFORCE& critical = run.m.FORCE[run.outcome.CRIT_COMB];
        // Both lists count as not converged: two unconverged and one failed combination give "no
        // (3)".
        const size_t unconverged = run.outcome.unconverged.size() + run.outcome.failed.size();
        row.fields = csv_field(section) + "," + format_int(run.m.NFORCE) + "," + format_int(run.outcome.CRIT_COMB) +
                     "," + csv_field(critical.COMB_NAME) + "," + format_fixed(run.outcome.fraction(run.outcome.CRIT_COMB), 3) + "," +
                     (unconverged == 0 ? "yes" : "no (" + format_int(static_cast<long long>(unconverged)) + ")") + "," +
                     seconds() + ",";
        // Kept in the row and printed after all jobs are done, so that workers do not mix their
        // lines on the error stream.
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
               "on; the status is then 1. So does an entry of a folder named *.sec that cannot\n"
               "be read (a folder, a link to nothing or one that loops).\n\n") +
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
    const std::vector<SectionEntry> sections = section_entries(ctx.args);
    // Reached only when every argument is a folder without .sec entries, since a file or an
    // unreadable folder does add an entry.
    if (sections.empty()) throw UserError("no .sec file to check");

    // The jobs share sections and settings by reference and only read them. The result has to be
    // in index order, as the loop over the warnings below pairs rows[i] with sections[i].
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
            ctx.err << "nuvsec check-all: " << sections[i].path << ": warning: " << w << "\n";
        if (rows[i].failed) ctx.err << "nuvsec check-all: " << sections[i].path << ": not checked\n";
    }
    return failed ? kExitInputError : kExitOk;
}

}  // namespace nuv::cli
