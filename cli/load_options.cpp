#include "load_options.h"

#include <sstream>

#include "cli.h"
#include "common/fields.h"
#include "loads/sample_load_file.h"

namespace nuv::cli {

UnitSystem unit_system(const std::string& text) {
    if (text == kUnitSystemNames[0]) return UnitSystem::NewtonMillimetre;
    if (text == kUnitSystemNames[1]) return UnitSystem::KilonewtonMetre;
    throw UsageError("--units must be N,mm or kN,m, not '" + text + "'");
}

void import_loads(Model& m, const std::string& loads, UnitSystem units) {
    if (loads == "sample") {
        std::istringstream sample{std::string(COLFORCE())};
        LOAD_FORCE_CSV_FILE(m, read_lines(sample), units);
        return;
    }
    try {
        import_force_csv_file(m, loads, units);
    } catch (const LineError& e) {
        throw UserError(loads + ": " + e.what());
    }
}

}  // namespace nuv::cli
