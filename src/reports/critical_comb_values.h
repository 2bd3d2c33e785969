#pragma once
// The critical combination of the last member check as the windows and the
// command line show it.

#include <optional>
#include <string>

#include "loads/member_check.h"
#include "model/model.h"

namespace nuv {

// The six values that the "Critical Load Comb" group and the analysis
// window's "Load Checking" group show for combination CRIT_COMB.
struct CriticalCombValues {
    std::string index;          // "%D"
    std::string name;           // "%s"
    std::string load_fraction;  // "%0.3f"
    std::string P;              // "%0.3f", compression negative as stored
    std::string MX;             // "%0.3f"
    std::string MY;             // "%0.3f"
};

// Nothing when no check has named a combination of the current list.
std::optional<CriticalCombValues> critical_comb_values(const SectionData& m,
                                                       const std::optional<MemberCheckOutcome>& check);

}  // namespace nuv
