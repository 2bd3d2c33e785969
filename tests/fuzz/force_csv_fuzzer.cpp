// The load CSV reader on any bytes, in both unit systems: a refused file
// leaves the model as it was, and a file it takes saves to text that reads
// back (in the stored kN, kN·m) to the same text.

#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"
#include "model_dump.h"

using namespace nuv;

namespace {

void read_in(const Model& base, const std::string& base_dump, const TextLines& lines, UnitSystem units) {
    Model m = base;
    try {
        LOAD_FORCE_CSV_FILE(m, lines, units);
    } catch (const UserError&) {
        fuzz::check_unchanged(m, base, base_dump, "a refused load file changed the model");
        return;
    }
    fuzz::check(m.NFORCE >= 0 && m.FORCE.size() == static_cast<size_t>(m.NFORCE) + 1,
                "the combinations do not match their count");

    // Every value read is finite and so is its unit conversion.
    const TextLines saved = SAVE_FORCE_CSV_FILE(m, std::nullopt);
    Model fresh;
    LOAD_FORCE_CSV_FILE(fresh, saved, UnitSystem::KilonewtonMetre);
    const TextLines again = SAVE_FORCE_CSV_FILE(fresh, std::nullopt);
    fuzz::check(again == saved, "a saved load file read back saves differently", join_lines(saved),
                join_lines(again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Model base = fuzz::full_model();
    static const std::string base_dump = fuzz::dump_model(base);

    const TextLines lines = fuzz::lines_of(data, size);
    read_in(base, base_dump, lines, UnitSystem::KilonewtonMetre);
    read_in(base, base_dump, lines, UnitSystem::NewtonMillimetre);
    return 0;
}
