// The DXF import on any bytes: a refused drawing leaves the model as it was;
// a drawing it takes exports to a file whose import exports the same text
// again once the coordinates sit on the written three decimals.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "common/format.h"
#include "exchange/dxf_reader.h"
#include "exchange/dxf_writer.h"
#include "fuzz_checks.h"
#include "model_dump.h"

using namespace nuv;

namespace {

// The export of the drawing after one more import.
TextLines reexported(const TextLines& drawing) {
    Model m;
    IMPORT_DXF(m, drawing);
    return dxf_file_lines(m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Model base = fuzz::full_model();
    static const std::string base_dump = fuzz::dump_model(base);

    Model m = base;
    try {
        IMPORT_DXF(m, fuzz::lines_of(data, size));
    } catch (const std::runtime_error&) {
        fuzz::check_unchanged(m, base, base_dump, "a refused DXF file changed the model");
        return 0;
    }

    TextLines first;
    try {
        first = dxf_file_lines(m);
    } catch (const NonFiniteValue&) {
        return 0;  // a radius beyond single precision: refused, not written
    }
    const TextLines second = reexported(first);
    const TextLines third = reexported(second);
    fuzz::check(third == second, "an exported drawing read back exports differently", join_lines(second),
                join_lines(third));
    return 0;
}
