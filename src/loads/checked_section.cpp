/*
 * Passes a section and its check's load fractions, indexed from 1, to the section-file writer.
 */
#include "loads/checked_section.h"

#include "model/section_file.h"

namespace nuv {

TextLines checked_section_lines(const SectionData& s, const MemberCheckOutcome& check) {
    return SAVE_NUV_SEC_DATA(s, true, &check.LOAD_FRACTION);
}

}  // namespace nuv
