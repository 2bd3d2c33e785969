/*
 * Puts one header line with the original path before the section file's lines, and takes it off
 * again on reading. Only the header's prefix is checked here; the section lines are handed on
 * unparsed.
 */
#include "model/recovery_file.h"

#include "model/section_file.h"

namespace nuv {

namespace {
const std::string kHeader = "RECOVERED FILE,";
}  // namespace

void write_recovery_file(const std::string& path, const Model& m, const std::string& original_path) {
    TextLines lines = SAVE_NUV_SEC_DATA(m, true);
    lines.insert(lines.begin(), kHeader + original_path);
    write_text_file(path, lines);
}

Recovery read_recovery_file(const std::string& path) {
    TextLines lines = read_text_file(path);
    if (lines.empty() || lines.front().rfind(kHeader, 0) != 0)
        throw FileError("'" + path + "' is not a recovery file of this program.");
    Recovery recovery{lines.front().substr(kHeader.size()), {}};
    recovery.section.assign(lines.begin() + 1, lines.end());
    return recovery;
}

}  // namespace nuv
