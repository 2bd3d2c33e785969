/*
 * Joins each command's name and summary with its usage text and run function in a single table.
 * The usage functions are called while the table is built, whereas the run functions are only
 * stored. A new command needs its pair declared in commands.h and a row here.
 */
#include "cli.h"
#include "commands.h"

namespace nuv::cli {

const std::vector<Command>& commands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. That first call puts together the usage text of every listed command, whichever one
    // is run.
    static const std::vector<Command> table = {
        {"materials", "print the material library", materials_usage(), run_materials},
        {"build", "build a section with a section builder", build_usage(), run_build},
        {"bars", "edit the bars of a section", bars_usage(), run_bars},
        {"set", "change the grades and the mesh size a section file keeps", set_usage(), run_set},
        {"mesh", "mesh a section and print its properties", mesh_usage(), run_mesh},
        {"pm", "print the P-M curve of a section", pm_usage(), run_pm},
        {"mm", "print the Myy-Mzz curve of a section", mm_usage(), run_mm},
        {"mphi", "print the moment-curvature curve of a section", mphi_usage(), run_mphi},
        {"pmm", "print the PMM surface of a section", pmm_usage(), run_pmm},
        {"check", "check a section against load combinations", check_usage(), run_check},
        {"check-all", "check many sections at once, one summary row each", check_all_usage(), run_check_all},
        {"export", "write a section for XTRACT, OpenSees or as a DXF drawing", export_usage(), run_export},
        {"import", "read a section from a DXF drawing", import_usage(), run_import},
        {"report", "write a printed report (PDF) or its text", report_usage(), run_report},
        {"tables", "write the data tables of a section as a workbook or CSV", tables_usage(), run_tables},
        {"sample-loads", "write the sample load file", sample_loads_usage(), run_sample_loads},
    };
    return table;
}

}  // namespace nuv::cli
