#pragma once
// The section data sheet and the section summary: fixed-width text lines
// that the printed reports set in a monospaced font.

#include "common/text_file.h"
#include "common/user_error.h"
#include "loads/member_check.h"
#include "model/model.h"

namespace nuv {

// A report that cannot be made from the model as it stands; the message is
// ready to show.
class ReportRefused : public UserError {
public:
    using UserError::UserError;
};

// Materials of the four grade choices, the section's counts, areas and
// ratios, and the critical load combination when `check` named one of the
// current list. Refuses (ReportRefused) a grade choice without a table entry.
TextLines GEN_SECTION_DATA_TEXT(const Model& m, const std::optional<MemberCheckOutcome>& check);

// The grade names and mesh size, then numbered coordinates of the outline
// (from 0), each core polyline, the bars (from 1, with diameters), each
// steel polygon and each opening. Refuses a grade choice without an entry.
TextLines GEN_SECTION_SUMMARY(const Model& m);

}  // namespace nuv
