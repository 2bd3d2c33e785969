#pragma once
// The six read-only boxes that show the critical load combination, as the
// load dialog's "Critical Load Comb" group and the analysis window's "Load
// Checking" group lay them out (the two label their boxes a little
// differently).

#include <QGridLayout>
#include <QLineEdit>
#include <array>

#include "reports/critical_comb_values.h"

namespace nuv {

class CriticalCombBoxes {
public:
    // Labels and object names of the index, name and load-fraction boxes;
    // the last three are "Axial Force P[kN]", "Moment Mxx[kNm]" and
    // "Moment Myy[kNm]" in both places.
    struct Captions {
        const char* index_label;
        const char* index_name;
        const char* fraction_label;
        const char* fraction_name;
    };

    // Adds the labelled boxes to `grid` from `first_row` on.
    CriticalCombBoxes(QGridLayout* grid, int first_row, const Captions& captions);

    void fill(const CriticalCombValues& values);

private:
    std::array<QLineEdit*, 6> boxes_{};
};

}  // namespace nuv
