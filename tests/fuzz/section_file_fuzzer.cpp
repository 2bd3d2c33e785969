// The section-file reader on any bytes: a refused file leaves the model as
// it was, and a file it takes saves to text that reads back to the same text.

#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"
#include "model/section_file.h"
#include "model_dump.h"

using namespace nuv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Model base = fuzz::full_model();
    static const std::string base_dump = fuzz::dump_model(base);

    const TextLines lines = fuzz::lines_of(data, size);
    Model m = base;
    try {
        LOAD_NUV_SEC_DATA(m, lines);
    } catch (const UserError&) {
        fuzz::check_unchanged(m, base, base_dump, "a refused section file changed the model");
        return 0;
    }

    // Everything read is finite, so it all can be written.
    const TextLines saved = SAVE_NUV_SEC_DATA(m);
    Model fresh;
    LOAD_NUV_SEC_DATA(fresh, saved);
    const TextLines again = SAVE_NUV_SEC_DATA(fresh);
    fuzz::check(again == saved, "a saved section file read back saves differently", join_lines(saved),
                join_lines(again));
    return 0;
}
