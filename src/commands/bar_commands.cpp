#include "commands/bar_commands.h"

#include "common/format.h"
#include "model/rebar_edits.h"
#include "model/section_file.h"
#include "model/section_values.h"

namespace nuv {

void assign_rebar_diameter_command(Model& m, double db) {
    check_bar_diameter(m, db, "Rebar Diameter (mm)");
    assign_rebar_diameter(m, db);
}

int add_line_rebars_command(Model& m, int n, double db) {
    check_bar_diameter(m, db, "Rebar Diameter(mm)");
    // Every bar is a fibre and a line of the file: a count typed by mistake
    // would take all the memory there is.
    if (static_cast<long long>(m.NBAR) + n > kMaxSectionFileCount)
        throw ImpossibleValue("Number of New Rebars " + format_int(n) + " would give the section more than " +
                              format_int(kMaxSectionFileCount) + " bars, more than a section file holds");
    return add_line_rebars(m, n, db);
}

}  // namespace nuv
