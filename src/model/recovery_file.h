#pragma once
// The recovery file the desktop program keeps while a section has unsaved
// changes: the name of the file the section belongs to, then the section
// file's lines with every real exact. A crash leaves it behind.

#include <string>

#include "common/text_file.h"
#include "model/model.h"

namespace nuv {

struct Recovery {
    std::string original_path;  // empty for a section never saved
    TextLines section;          // lines for LOAD_NUV_SEC_DATA
};

// Replaces the file atomically. FileError when it cannot be written; a value
// that is not finite is refused as Save Section refuses it.
void write_recovery_file(const std::string& path, const Model& m, const std::string& original_path);
// FileError when it cannot be read or does not start as a recovery file.
Recovery read_recovery_file(const std::string& path);

}  // namespace nuv
