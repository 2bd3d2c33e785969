#include "section_check.h"

#include "args.h"
#include "load_options.h"
#include "section_argument.h"

namespace nuv::cli {

SectionCheck run_section_check(const std::string& section, const CheckSettings& settings) {
    SectionCheck run{load_section_argument(section), {}, {}};
    if (settings.loads) import_loads(run.m, *settings.loads, settings.units, run.messages);
    if (run.m.NFORCE == 0) throw UserError(settings.loads.value_or(section) + ": " + kNoCombinationsMessage);
    AnalysisWorkingSet ws = prepare_analysis(run.m, settings.analysis, run.messages);
    run.outcome = *check_member(run.m, ws, settings.minima, run.messages, nullptr, settings.jobs);
    return run;
}

}  // namespace nuv::cli
