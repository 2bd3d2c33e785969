/*
 * Turns the command line's unit system, minimum magnitudes and load argument into values for a
 * member check. The take_ functions remove what they read from args and fall back to defaults;
 * import_loads then fills the model, reading the numbers in the unit system chosen there.
 */
#include "load_options.h"

#include <sstream>

#include "args.h"
#include "cli.h"
#include "commands/analysis_inputs.h"
#include "common/fields.h"
#include "loads/sample_load_file.h"

namespace nuv::cli {

UnitSystem unit_system(const std::string& text) {
    if (text == kUnitSystemNames[0]) return UnitSystem::NewtonMillimetre;
    if (text == kUnitSystemNames[1]) return UnitSystem::KilonewtonMetre;
    throw UsageError("--units must be N,mm or kN,m, not '" + text + "'");
}

CheckMinima take_check_minima(std::vector<std::string>& args) {
    CheckMinima minima;
    // An absent option keeps the value CheckMinima was built with, so check_check_minima sees
    // defaults and given values alike.
    minima.K_P = take_real_option(args, "--min-p").value_or(minima.K_P);
    minima.K_MX = take_real_option(args, "--min-mx").value_or(minima.K_MX);
    minima.K_MY = take_real_option(args, "--min-my").value_or(minima.K_MY);
    check_check_minima(minima);
    return minima;
}

LoadOptions take_load_options(std::vector<std::string>& args) {
    LoadOptions options;
    options.units = unit_system(take_option(args, "--units").value_or(kUnitSystemNames[0]));
    options.minima = take_check_minima(args);
    return options;
}

void import_loads(Model& m, const std::string& loads, UnitSystem units, Messages& notes) {
    if (loads == "sample") {
        // The sample is text in memory, so this branch opens no file and adds nothing to notes.
        std::istringstream sample{std::string(COLFORCE())};
        LOAD_FORCE_CSV_FILE(m, read_lines(sample), units);
        return;
    }
    try {
        for (const std::string& note : import_force_csv_file(m, loads, units)) notes.message(loads + ": " + note);
    } catch (const FileRefused& e) {
        // Only FileRefused is turned into a UserError with the file's name in front; other
        // exceptions pass unchanged.
        throw UserError(loads + ": " + e.what());
    }
}

}  // namespace nuv::cli
