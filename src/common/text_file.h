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

// The lines of a text: CR, LF and CR LF each end one; the end of the
// text ends a last line that has characters.
TextLines split_lines(const std::string& bytes);
TextLines read_lines(std::istream& in);
void write_lines(std::ostream& out, const TextLines& lines);

// No file this program reads is larger.
inline constexpr long long kMaxReadBytes = 256LL * 1024 * 1024;

// Throws FileError when the file cannot be read, is not a regular file (a
// folder, a device, a FIFO: refused before it is opened, so nothing blocks)
// or is larger than kMaxReadBytes. The path is an input of the open output
// transaction (common/file_output.h).
TextLines read_text_file(const std::string& path);

// Writes `bytes` in place of `path` so that a failed write never leaves a
// truncated file and never replaces what is not a regular file
// (common/file_output.h); within an output transaction the write is staged
// until it commits. Throws FileError.
void write_file_atomically(const std::string& path, const std::string& bytes);

// The lines joined with CR LF after each.
std::string join_lines(const TextLines& lines);

void write_text_file(const std::string& path, const TextLines& lines);

}  // namespace nuv
