#pragma once
// Text files handled as lists of lines: read whole (CR LF, LF or CR ends a
// line), written with CR LF, and replaced atomically on disk.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "common/user_error.h"

namespace nuv {

using TextLines = std::vector<std::string>;

// A file that cannot be opened, read or written; the message names it.
class FileError : public UserError {
public:
    using UserError::UserError;
};

TextLines read_lines(std::istream& in);
void write_lines(std::ostream& out, const TextLines& lines);

// Throws FileError when the file cannot be read.
TextLines read_text_file(const std::string& path);

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so a failed write never leaves a truncated file. Throws FileError.
void write_file_atomically(const std::string& path, const std::string& bytes);

// The lines joined with CR LF after each.
std::string join_lines(const TextLines& lines);

void write_text_file(const std::string& path, const TextLines& lines);

}  // namespace nuv
