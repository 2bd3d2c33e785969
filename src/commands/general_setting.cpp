/*
 * Reads typed step counts and a design code into a GeneralSetting and copies one into the model as
 * a separate step, so a refused value throws before the model is touched.
 */
#include "commands/general_setting.h"

#include "common/format.h"
#include "common/parse.h"

namespace nuv {

namespace {

int read_steps(const std::string& text, int minimum, const char* caption) {
    const int steps = parse_int(text);
    if (steps < minimum) throw UserError(std::string(caption) + " must be at least " + format_int(minimum));
    return steps;
}

}  // namespace

GeneralSetting read_general_setting(const std::string& pm_steps, const std::string& mm_steps, int design_code) {
    GeneralSetting s;
    s.PM_STEPS = read_steps(pm_steps, kMinPmSteps, kPmStepsCaption);
    s.MM_STEPS = read_steps(mm_steps, kMinMmSteps, kMmStepsCaption);
    // The code is a position in kDesignCodeNames: with kDesignCodeCount at 2, 0 and 1 pass and 2
    // is refused.
    if (design_code < 0 || design_code >= kDesignCodeCount) throw UserError("there is no design code " + format_int(design_code));
    s.DESIGN_CODE = design_code;
    return s;
}

void apply_general_setting(Model& m, const GeneralSetting& s) {
    m.PM_STEPS = s.PM_STEPS;
    m.MM_STEPS = s.MM_STEPS;
    m.DESIGN_CODE = s.DESIGN_CODE;
}

}  // namespace nuv
