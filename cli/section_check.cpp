/*
 * Carries a section through one member check: combinations, analysis set-up, then the check
 * itself. All steps work on the model and messages inside the returned SectionCheck.
 */
#include "section_check.h"

#include "args.h"
#include "load_options.h"
#include "section_argument.h"

namespace nuv::cli {

SectionCheck run_section_check(const std::string& section, const CheckSettings& settings) {
    return run_section_check(section, load_section_argument(section), settings);
}

SectionCheck run_section_check(const std::string& section, Model m, const CheckSettings& settings,
                               Progress* progress) {
    SectionCheck run{std::move(m), {}, {}};
    if (settings.loads) import_loads(run.m, *settings.loads, settings.units, run.messages);
    // Counted after the import, which replaces the section's own combinations. The refusal names
    // the load file when one was given, else the section.
    if (run.m.NFORCE == 0) throw UserError(settings.loads.value_or(section) + ": " + kNoCombinationsMessage);
    AnalysisWorkingSet ws = prepare_analysis(run.m, settings.analysis, run.messages, progress);
    run.outcome = *check_member(run.m, ws, settings.minima, run.messages, progress, settings.jobs);
    return run;
}

}  // namespace nuv::cli
