/*
 * Reads section text or load lines into a local Model and hands the finished model to the private
 * constructor, which shares it as const. Adding loads therefore yields a new snapshot, and writing
 * serialises the held model.
 */
#include "section_snapshot.h"

#include <sstream>

#include "common/fields.h"
#include "common/file_output.h"
#include "load_options.h"
#include "loads/force_table.h"
#include "model/section_file.h"
#include "section_argument.h"

namespace nuv::python {

SectionSnapshot SectionSnapshot::open(const std::string& section) {
    return SectionSnapshot(cli::load_section_argument(section));
}

SectionSnapshot SectionSnapshot::from_text(const std::string& text) {
    std::istringstream in(text);
    Model m;
    LOAD_NUV_SEC_DATA(m, read_lines(in));
    return SectionSnapshot(std::move(m));
}

std::string SectionSnapshot::text() const { return cli::lines_text(SAVE_NUV_SEC_DATA(*model_)); }

SectionSnapshot SectionSnapshot::with_loads(const std::vector<std::string>& lines, const std::string& units,
                                            const std::string& label) const {
    // Loading works on a full copy because the held model is const; a refused load discards the
    // copy and leaves this snapshot as it was.
    Model m = *model_;
    try {
        LOAD_FORCE_CSV_FILE(m, lines, cli::unit_system(units));
    } catch (const FileRefused& e) {
        throw UserError(label + ": " + e.what());
    }
    return SectionSnapshot(std::move(m));
}

void SectionSnapshot::save(const std::string& path, bool force) const {
    try {
        StagedFile(path, join_lines(SAVE_NUV_SEC_DATA(*model_)), OutputRules{force}).commit();
    } catch (const ReadOnlyOutput& e) {
        // Rethrown under the same type, so a handler for ReadOnlyOutput still matches.
        throw ReadOnlyOutput(std::string(e.what()) + " (force=True replaces it)");
    }
}

}  // namespace nuv::python
