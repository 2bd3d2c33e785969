#pragma once
// The section file of a checked section, as "check --save-into" keeps it.

#include "common/text_file.h"
#include "loads/member_check.h"
#include "model/model.h"

namespace nuv {

// Every real exact, so that checking the file again repeats the check, and
// each combination's "FORCE" line with its load fraction from `check`.
TextLines checked_section_lines(const SectionData& s, const MemberCheckOutcome& check);

}  // namespace nuv
