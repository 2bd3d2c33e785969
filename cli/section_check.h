#pragma once
// One member check of a section as "check" and "check-all" run it: the
// section loaded, its combinations (from a load file or kept in it), the
// mesh and the load fractions.

#include <optional>
#include <string>

#include "analysis_options.h"
#include "loads/force_table.h"
#include "loads/member_check.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv::cli {

struct CheckSettings {
    AnalysisOptions analysis;
    CheckMinima minima;
    std::optional<std::string> loads;  // else the combinations kept in the section
    UnitSystem units = UnitSystem::NewtonMillimetre;
    int jobs = 0;  // threads of the member check, 0: one per core
};

struct SectionCheck {
    Model m;
    RecordingMessages messages;
    MemberCheckOutcome outcome;
};

// Throws UserError for a section or load file that cannot be read, no
// combinations to check, or a refused mesh or analysis. Shares nothing
// between calls, so several may run at once.
SectionCheck run_section_check(const std::string& section, const CheckSettings& settings);

// The same for the section `m` that SECTION names, already loaded.
SectionCheck run_section_check(const std::string& section, Model m, const CheckSettings& settings,
                               Progress* progress = nullptr);

}  // namespace nuv::cli
