#pragma once
// "General Setting ": the step counts of the interaction analyses and the
// design code that labels plots and reports.

#include <string>

#include "model/model.h"

namespace nuv {

inline constexpr int kMinPmSteps = 2;
inline constexpr int kMinMmSteps = 1;

// The captions of the boxes, named in refusals.
inline constexpr const char* kPmStepsCaption = "P-M Analysis Axial Force Num of Steps";
inline constexpr const char* kMmStepsCaption = "Myy-Mzz Analysis Angle Num of Steps";

// The design codes by DESIGN_CODE.
inline constexpr const char* kDesignCodeNames[] = {"HK-COP-2013", "BS-8110"};
inline constexpr int kDesignCodeCount = 2;

struct GeneralSetting {
    int PM_STEPS = 30;
    int MM_STEPS = 24;
    int DESIGN_CODE = 0;
};

// Reads the typed step counts; throws ConversionError for a text that is no
// integer and UserError naming the box for a count below its minimum, or a
// design code that is none of the list.
GeneralSetting read_general_setting(const std::string& pm_steps, const std::string& mm_steps, int design_code);

void apply_general_setting(Model& m, const GeneralSetting& s);

}  // namespace nuv
